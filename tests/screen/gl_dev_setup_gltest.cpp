// The screen's view set-up with numbers a host should not send: refused where they are
// stored, and never converted or summed past what an int holds.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "disp/glcontext.h"
#include "disp/views.h"
#include "screen_fixture.h"
#include "test_env.h"

namespace {
using screentest::ScreenGl;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

class ViewSetupBadNumbers : public ScreenGl {};

TEST_F(ViewSetupBadNumbers, NonFiniteViewportsAreRefusedWithError103) {
    struct Case {
        const char* name;
        std::function<i32()> call;
    };
    const Case cases[] = {
        {"port NaN x and y", [] { return diSetVuPort(0, kNaN, 0, 1, kNaN); }},
        {"port NaN everywhere", [] { return diSetVuPort(0, kNaN, kNaN, kNaN, kNaN); }},
        {"port infinite", [] { return diSetVuPort(0, 0, -INFINITY, INFINITY, 1); }},
        {"definition NaN xmin",
         [] {
             DviewRec r = QmDispPubVars::get()->win->views[0];
             r.xmin = NAN;
             return diSetVuDef(0, &r);
         }},
        {"definition NaN ymax",
         [] {
             DviewRec r = QmDispPubVars::get()->win->views[0];
             r.ymax = NAN;
             return diSetVuDef(0, &r);
         }},
    };
    for (const Case& c : cases) {
        disptest::ErrorLog log;
        const DviewRec before = pub->win->views[0];
        EXPECT_EQ(c.call(), 1) << c.name;
        EXPECT_EQ(log.count(103, "Disp"), 1) << c.name;
        EXPECT_EQ(pub->win->views[0].left, before.left) << c.name;
        EXPECT_EQ(pub->win->views[0].width, before.width) << c.name;
        EXPECT_FALSE(std::isnan(pub->win->views[0].xmin)) << c.name;
        GLint vp[4];
        glGetIntegerv(GL_VIEWPORT, vp);
        EXPECT_EQ(vp[2], kSize) << c.name;
    }
}

TEST_F(ViewSetupBadNumbers, ExtremeWindowSizesSetUpWithoutOverflow) {
    struct Case {
        const char* name;
        i32 x, y, width, height;
    };
    const Case cases[] = {
        {"INT_MIN size", 0, 0, INT_MIN, INT_MIN},
        {"INT_MAX size", 0, 0, INT_MAX, INT_MAX},
        {"INT_MAX position and size", INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {"INT_MIN position", INT_MIN, INT_MIN, kSize, kSize},
        {"zero size", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(diWinResize(c.x, c.y, c.width, c.height), 0) << c.name;
        GLint vp[4];
        glGetIntegerv(GL_VIEWPORT, vp);
        EXPECT_GE(vp[2], 0) << c.name;
        EXPECT_GE(vp[3], 0) << c.name;
    }
    EXPECT_EQ(diWinResize(0, 0, kSize, kSize), 0);
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], kSize);
    EXPECT_EQ(vp[3], kSize);
}

}  // namespace
