/*
 * Pins the values that ShdrMetalData returns for the name of a metal, alone or followed by a space
 * and a finish. One parameterised body compares seven names field by field, and two plain tests
 * loop over names that must be refused and over every pairing of metal and finish. The lookup
 * hands out a reference, and asking again for the same name must give the same address.
 */
#include <gtest/gtest.h>

#include "LU/LuException.h"
#include "disp/shaders.h"

namespace {

// Holds only the fields that vary between the rows; the body checks f1, f2, f3, f5 and f8 against
// constants. base0 is compared with f11 and second1 with f15.
struct MetalCase {
    const char* name;
    float f4, f6, f7, f9, f10;
    float base0, second1;
};

class Metals : public ::testing::TestWithParam<MetalCase> {};

TEST_P(Metals, HoldTheirFinishAndMetalValues) {
    const MetalCase& c = GetParam();
    const _DfaceAt& a = ShdrMetalData(c.name);
    EXPECT_EQ(a.f1, 0);
    EXPECT_FLOAT_EQ(a.f2, 0.7f);
    EXPECT_EQ(a.f3, 0);
    EXPECT_FLOAT_EQ(a.f4, c.f4);
    EXPECT_EQ(a.f5, 0);
    EXPECT_FLOAT_EQ(a.f6, c.f6);
    EXPECT_FLOAT_EQ(a.f7, c.f7);
    EXPECT_FLOAT_EQ(a.f8, 10.0f);
    EXPECT_FLOAT_EQ(a.f9, c.f9);
    EXPECT_FLOAT_EQ(a.f10, c.f10);
    EXPECT_FLOAT_EQ(a.f11, c.base0);
    EXPECT_FLOAT_EQ(a.f15, c.second1);
}

// Rows of one metal share f7, base0 and second1 while the finish moves the others: "Steel
// Polished" and "Steel Cast" both have 2.5, but f6 is 50 against 20 and f9 is 0.1 against 0.4.
INSTANTIATE_TEST_SUITE_P(Table, Metals,
                         ::testing::Values(MetalCase{"Gold", 1, 20, 0.47f, 0.35f, 0, 0.949f, 0.752f},
                                           MetalCase{"Gold Matte", 1, 0, 0.47f, 0.35f, 0, 0.949f, 0.752f},
                                           MetalCase{"Steel Polished", 1, 50, 2.5f, 0.1f, 0, 0.576f, 0.981f},
                                           MetalCase{"Steel Cast", 1, 20, 2.5f, 0.4f, 0.01f, 0.576f, 0.981f},
                                           MetalCase{"Copper Brushed", 0.2f, 20, 1.1f, 0.25f, 0.05f, 0.855f, 0.632f},
                                           MetalCase{"Aluminum", 1, 20, 1.44f, 0.35f, 0, 0.902f, 1},
                                           MetalCase{"Titanium Matte", 1, 0, 2.16f, 0.25f, 0, 0.733f, 0.974f}));

TEST(MetalNames, AreExactAndUnknownOnesThrow) {
    // Each name misses by one thing: the case of the metal, a trailing space, the case of the
    // finish, no text, an unknown metal.
    for (const char* bad : {"gold", "Gold ", "Gold matte", "", "Brass"}) {
        try {
            ShdrMetalData(bad);
            // Reached only if nothing was thrown; the loop still goes on to the other names.
            ADD_FAILURE() << bad;
        } catch (const LU::LuException& e) {
            EXPECT_STREQ(e.what(), "Unknown material");
            EXPECT_EQ(e.source(), "src/lib/shaders/materials/ShdrMetalData");
            EXPECT_EQ(e.line(), 29);
        }
    }
}

TEST(MetalNames, AllFortyFiveExistAndStayPut) {
    int n = 0;
    for (const char* metal : {"Aluminum", "Bronze", "Copper", "Gold", "Nickel", "Platinum", "Silver", "Steel", "Titanium"})
        for (const char* finish : {"", " Brushed", " Cast", " Matte", " Polished"}) {
            // The key is a temporary that is gone after this statement, so the address kept must
            // not depend on it.
            const _DfaceAt* a = &ShdrMetalData(std::string(metal) + finish);
            EXPECT_EQ(a, &ShdrMetalData(std::string(metal) + finish)) << "the reference stays valid";
            ++n;
        }
    // Nine metals times five finishes, the empty one being the bare metal name. A missing name
    // would throw before this line.
    EXPECT_EQ(n, 45);
}

}  // namespace
