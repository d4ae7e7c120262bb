/*
 * Checks how diRegLstyleDef turns a text of small numbers into a 16-bit stipple pattern and a
 * repeat factor. Each row either registers a style and reads it back, or is refused with a single
 * log entry while a style seeded beforehand keeps its values.
 */
#include <string>

#include "attrib_fixture.h"
#include "disp/glscreen.h"
#include "gl/state/line_styles_gl.h"

namespace {
using attribtest::AttribTest;

struct StyleCase {
    const char* name;
    // Handed over as a C string without a length, so a zero byte would end it.
    std::string text;   // repeat factor, then run lengths
    u32 index;
    i32 result;
    i32 error;          // 0: none
    uint16_t pattern;
    i32 factor;
};
void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }


class LineStyles : public AttribTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(LineStyles, RegisterPatternOrRefuse) {
    const StyleCase& c = GetParam();
    diRegLstyleDef(3, "\x07\x01");   // a known entry that a refusal must leave alone
    // Drops whatever the seeding logged, so that the exact counts below belong to the tested call
    // alone.
    log_.clear();
    EXPECT_EQ(diRegLstyleDef(c.index, c.text.c_str()), c.result);
    if (c.error) {
        EXPECT_EQ(log_.count(c.error, "Disp"), 1);
        EXPECT_EQ(log_.entries().size(), 1u);
        EXPECT_EQ(dspStipplePattern(3), 0xFFFF);
        EXPECT_EQ(dspStippleFactor(3), 7);
    } else {
        EXPECT_TRUE(log_.empty());
        EXPECT_EQ(dspStipplePattern(c.index), c.pattern) << std::hex << dspStipplePattern(c.index);
        EXPECT_EQ(LnStipplePtrn[c.index], c.pattern);
        EXPECT_EQ(dspStippleFactor(c.index), c.factor);
    }
}

std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s.push_back(static_cast<char>(v));
    return s;
}

// Runs alternate on and off from bit 0 and repeat until 16 bits are filled: 6, 3, 1, 6 sets bits 0
// to 5 and bit 9, which is 0x023F. Runs of 3 and 3 add up to 6, which does not divide 16, so they
// are refused; 20 and -4 add up to 16 and are refused all the same. The longest text accepted is a
// factor and 16 runs.
INSTANTIATE_TEST_SUITE_P(
    Table, LineStyles,
    ::testing::Values(StyleCase{"Runs4444", bytes({1, 4, 4, 4, 4}), 3, 0, 0, 0x0F0F, 1},
                      StyleCase{"Runs11Factor2", bytes({2, 1, 1}), 3, 0, 0, 0x5555, 2},
                      StyleCase{"Continuous", bytes({1, 1}), 0, 0, 0, 0xFFFF, 1},
                      StyleCase{"Runs22", bytes({3, 2, 2}), 15, 0, 0, 0x3333, 3},
                      StyleCase{"Runs88", bytes({1, 8, 8}), 4, 0, 0, 0x00FF, 1},
                      StyleCase{"OneDot", bytes({1, 1, 15}), 4, 0, 0, 0x0001, 1},
                      StyleCase{"DashDot", bytes({1, 6, 3, 1, 6}), 4, 0, 0, 0x023F, 1},
                      StyleCase{"Runs33", bytes({1, 3, 3}), 4, 1, 191, 0, 0},
                      StyleCase{"FactorOnly", bytes({1}), 4, 1, 191, 0, 0},
                      StyleCase{"NegativeRun", bytes({1, 20, -4}), 4, 1, 191, 0, 0},
                      StyleCase{"Index16", bytes({1, 1}), 16, 1, 160, 0, 0},
                      StyleCase{"Text18", std::string(18, '\x01'), 4, 1, 143, 0, 0},
                      StyleCase{"Text17", bytes({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 4, 0,
                                0, 0x5555, 1}),
    [](const ::testing::TestParamInfo<StyleCase>& i) { return std::string(i.param.name); });

}  // namespace
