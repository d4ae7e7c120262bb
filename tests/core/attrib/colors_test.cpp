/*
 * Checks the built-in colour table, the colour setters, palette lookup, the axis code and colour
 * of a direction, the rainbow scale and the copying of a whole table. Three tables are kept apart:
 * the built-in one, the configured LgEnvDsp, and the active one that the setters change and
 * diInqColor copies out. The direction cases run as parameters of one test, with an object matrix
 * and an optional frame as further inputs.
 */
#include <cmath>
#include <cstring>

#include "attrib_fixture.h"
#include "disp/colors.h"

namespace {
using attribtest::AttribTest;

bool same(const _Dcolor& a, const _Dcolor& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class Colors : public AttribTest {};

TEST_F(Colors, BuiltInTableHoldsTheNamedEntries) {
    const DcolorEnv& t = dspBuiltInColors();
    EXPECT_EQ(t.gradient, 0);
    EXPECT_EQ(t.paletteCount, 16);
    struct Entry {
        int i;
        _Dcolor c;
    };
    // The samples lie on both sides of the palette limit: 0 to 15 are within paletteCount, the
    // others above it, where LuGetEnvColor already refuses 16.
    const Entry entries[] = {{0, {0, 0, 0}},        {3, {160, 96, 0}},     {15, {255, 255, 255}},
                             {19, {102, 0, 153}},   {25, {0, 0, 0}},       {32, {55, 19, 119}},
                             {33, {55, 19, 119}},   {35, {255, 255, 0}},   {38, {255, 0, 0}},
                             {39, {255, 160, 255}}, {40, {0, 255, 255}},   {42, {4, 6, 3}},
                             {43, {55, 19, 119}},   {45, {0, 0, 0}},       {47, {0, 0, 0}}};
    for (const Entry& e : entries) EXPECT_TRUE(same(t.colors[e.i], e.c)) << "entry " << e.i;
}

TEST_F(Colors, SettersChangeOnlyTheActiveTable) {
    // The channels differ within a colour and neighbouring setters get different colours, so a
    // swapped channel or a wrong slot shows up.
    const _Dcolor red = {200, 1, 2}, green = {3, 201, 4}, blue = {5, 6, 202};
    diSetEntColor(&red);
    diSetBgColor(&green);
    diSetHiColor(&blue);
    diSetLoColor(&red);
    diSetBorderColor(&green, &blue);
    DcolorEnv out;
    EXPECT_EQ(diInqColor(&out), 0);
    EXPECT_TRUE(same(out.colors[kClrEntity], red));
    EXPECT_TRUE(same(out.colors[kClrBackground], green));
    EXPECT_TRUE(same(out.colors[kClrHighlight], blue));
    EXPECT_TRUE(same(out.colors[kClrLowlight], red));
    EXPECT_TRUE(same(out.colors[kClrBorder1], green));
    EXPECT_TRUE(same(out.colors[kClrBorder2], blue));
    EXPECT_TRUE(same(LgEnvDsp.colors[kClrBackground], {55, 19, 119})) << "the configured table stays";
}

TEST_F(Colors, EnvColorReadsThePaletteOnly) {
    u32 r = 9, g = 9, b = 9;
    EXPECT_EQ(LuGetEnvColor(3, &r, &g, &b), 0);
    EXPECT_EQ(r, 160u);
    EXPECT_EQ(g, 96u);
    EXPECT_EQ(b, 0u);
    // Set back to a nonzero value, so the zeros checked below must come from the failing call
    // itself.
    r = g = b = 9;
    EXPECT_EQ(LuGetEnvColor(16, &r, &g, &b), 1);
    EXPECT_EQ(r + g + b, 0u) << "outputs are zeroed even on failure";
}

// One direction with its expected axis code: 1 for y, 2 for x, 8 for z and 4 for a direction along
// none of them. The sign does not matter, as {-1, 0, 0} gives 2.
struct DirCase {
    const char* name;
    double d[3];
    bool withFrame;
    double frameAngle;   // rotation of the frame about z, degrees
    double objAngle;     // rotation of the object matrix about z, degrees
    i32 code;
    _Dcolor color;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name where it
// would otherwise dump the bytes of the struct.
void PrintTo(const DirCase& c, std::ostream* os) { *os << c.name; }


// Applied to a column vector, the matrix takes {1, 0, 0} to {c, s, 0}, so 90 degrees turns x into
// y; objectTurnsDir relies on that. The fourth column stays zero. The ident flag is set for an
// angle of exactly 0 and no other.
_Dmatrix3 rotZ(double deg) {
    const double a = deg * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    _Dmatrix3 m = {0, {0, 0, 0}, {{c, -s, 0, 0}, {s, c, 0, 0}, {0, 0, 1, 0}}};
    if (deg == 0.0) m.ident = 1;
    return m;
}

class DirColor : public AttribTest, public ::testing::WithParamInterface<DirCase> {};

TEST_P(DirColor, GivesTheAxisCodeAndColour) {
    const DirCase& c = GetParam();
    pub()->mat.obj = rotZ(c.objAngle);
    const _Dmatrix3 frame = rotZ(c.frameAngle);
    // No case expects -1 or {1, 2, 3}, so an output that the call leaves unwritten fails the test.
    i32 code = -1;
    _Dcolor col = {1, 2, 3};
    EXPECT_EQ(diDirColor(c.d, c.withFrame ? &frame : nullptr, &code, &col), 0);
    EXPECT_EQ(code, c.code);
    EXPECT_TRUE(same(col, c.color)) << int(col.r) << "," << int(col.g) << "," << int(col.b);
}

// With a frame, a direction of length 0.5 still counts as x. A frame turned by 45 degrees keeps
// code 2 but dulls the red from {255, 0, 0} to {120, 30, 30}.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirColor,
    ::testing::Values(DirCase{"y", {0, 1, 0}, false, 0, 0, 1, {0, 255, 0}},
                      DirCase{"minusX", {-1, 0, 0}, false, 0, 0, 2, {255, 0, 0}},
                      DirCase{"z", {0, 0, -1}, false, 0, 0, 8, {0, 0, 255}},
                      DirCase{"oblique", {0.6, 0.8, 0}, false, 0, 0, 4, {160, 96, 0}},
                      DirCase{"frameY", {0, 1, 0}, true, 0, 0, 1, {0, 255, 0}},
                      DirCase{"frameShortX", {0.5, 0, 0}, true, 0, 0, 2, {255, 0, 0}},
                      DirCase{"frameOblique", {0.6, 0.8, 0}, true, 0, 0, 4, {160, 96, 0}},
                      DirCase{"turnedFrameDark", {1, 0, 0}, true, 45, 0, 2, {120, 30, 30}},
                      DirCase{"objectTurnsDir", {1, 0, 0}, true, 0, 90, 1, {0, 255, 0}}),
    [](const ::testing::TestParamInfo<DirCase>& i) { return std::string(i.param.name); });

TEST(Rainbow, EndsMiddleAndBlend) {
    struct Case {
        double t;
        _Dcolor c;
    };
    // Values outside 0 to 1 take the colour of the nearer end. The last case falls between two
    // plain colours and pins down the blend and its rounding.
    const Case cases[] = {{-1.0, {255, 0, 0}},  {0.0, {255, 0, 0}},   {0.5, {0, 255, 0}},
                          {1.0, {150, 0, 255}}, {2.0, {150, 0, 255}}, {1.0 / 12, {254, 76, 0}}};
    for (const Case& c : cases) {
        const _Dcolor got = diRainbowColor(c.t);
        EXPECT_TRUE(same(got, c.c)) << "t=" << c.t << " gave " << int(got.r) << "," << int(got.g) << ","
                                    << int(got.b);
    }
}

TEST(ColorInit, CopiesTheWholeTable) {
    // This test has no fixture to restore the global table, so it saves the table here and puts it
    // back at the end.
    const DcolorEnv saved = LgColorEnv;
    DcolorEnv t{};
    t.gradient = 1;
    t.paletteCount = 16;
    // A high entry is filled as well, so a copy that stops after the palette would be noticed.
    t.colors[47] = {1, 2, 3};
    EXPECT_EQ(diColorInit(&t), 0);
    EXPECT_EQ(std::memcmp(&LgColorEnv, &t, sizeof t), 0);
    LgColorEnv = saved;
}

}  // namespace
