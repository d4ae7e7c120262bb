// Constraint count labels on the screen: their colour goes to the device before the text.
#include <vector>

#include "disp/colors.h"
#include "disp/config.h"
#include "disp/devices.h"
#include "disp/dr.h"
#include "screen_fixture.h"

namespace {

// Kept outside the fixture because the device slot takes a plain function pointer, which can carry
// no state of its own.
std::vector<DwireAt> attribs;
i32 keepAttrib(const DwireAt* a) {
    attribs.push_back(*a);
    return 0;
}

class CnsLabels : public screentest::ScreenGl {
protected:
    // The recorder goes in after the base set-up and the list is emptied last, so a test counts
    // only the attributes its own calls send. The icon flag is global and the tests change it, so
    // its value is kept for TearDown.
    void SetUp() override {
        ScreenGl::SetUp();
        diSetDspSpace(1);
        pub->pass.passKind = 2;
        pub->dev.dev.devSetAttrib = keepAttrib;
        attribs.clear();
        saved_ = LgDispTransIcon;
    }
    void TearDown() override {
        LgDispTransIcon = saved_;
        pub->pass = DspPassVars{};
        ScreenGl::TearDown();
    }
    static DcnsRec symbol(i32 count) {
        DcnsRec r{};
        r.count = count;
        r.placement = 4;
        r.iconWidth = r.iconHeight = 8;
        r.at = DwireAt{0, 255, 255, 255, 0, 1};
        return r;
    }
    i32 saved_ = 0;
};

TEST_F(CnsLabels, ACountShowsOnlyWhileTranslucentIconsAreOn) {
    LgDispTransIcon = 1;
    // The flag is on here, so the missing label is due to the count alone.
    DcnsRec r = symbol(0);
    EXPECT_EQ(drCns2(&r), 0);
    EXPECT_TRUE(attribs.empty());   // a count of 0 has no label
    r = symbol(3);
    EXPECT_EQ(drCns2(&r), 0);
    ASSERT_EQ(attribs.size(), 1u);
    EXPECT_EQ(attribs[0].red, LgColorEnv.colors[16].r);   // colour index 16
    // The record still has its count of 3, so now the flag alone accounts for the empty list.
    LgDispTransIcon = 0;
    attribs.clear();
    EXPECT_EQ(drCns2(&r), 0);
    EXPECT_TRUE(attribs.empty());
}

TEST_F(CnsLabels, PlainSymbolsLabelInTheNearestPaletteColour) {
    LgDispTransIcon = 1;
    DcnsRec r = symbol(2);
    r.plain = 1;   // white attributes: entry 15
    EXPECT_EQ(drCns2(&r), 0);
    ASSERT_EQ(attribs.size(), 1u);
    EXPECT_EQ(attribs[0].red, LgColorEnv.colors[15].r);
    EXPECT_EQ(attribs[0].green, LgColorEnv.colors[15].g);
}

}  // namespace
