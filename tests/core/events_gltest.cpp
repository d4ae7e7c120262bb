/*
 * Clears a real window through diClearScreen and reads pixels back, to see that the sheet colour
 * wins while sheetBg is set and the ordinary background is used otherwise.
 */
#include <gtest/gtest.h>

#include "disp/colors.h"
#include "disp/events.h"
#include "screen_fixture.h"

namespace {

using disptest::rgba;
using ScreenClear = screentest::ScreenGl;

TEST_F(ScreenClear, ClearScreenFillsTheWindowWithItsBackground) {
    LgColorEnv.gradient = 1;   // asked for, but the sheet background is plain
    LgColorEnv.colors[kClrBackground] = _Dcolor{10, 20, 30};
    LgColorEnv.colors[kClrSheetBg] = _Dcolor{200, 150, 100};
    pub->lim.sheetBg = 1;
    EXPECT_EQ(diClearScreen(0), 0);
    EXPECT_EQ(pixel(0, 0), rgba(200, 150, 100));
    EXPECT_EQ(pixel(kSize - 1, kSize - 1), rgba(200, 150, 100));
    // Without a sheet background the gradient would apply, so it is switched off.
    LgColorEnv.gradient = 0;
    pub->lim.sheetBg = 0;
    EXPECT_EQ(diClearScreen(0), 0);
    EXPECT_EQ(pixel(kSize / 2, kSize / 2), rgba(10, 20, 30));
}

}  // namespace
