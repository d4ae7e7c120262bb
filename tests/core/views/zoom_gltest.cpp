// Zoom all on the screen for real: the model is measured on the extents device, then a frame
// draws it and the lit pixels show how it fills the window.
#include "gl_fixture.h"

#include <algorithm>

#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/frame.h"
#include "disp/glcontext.h"
#include "disp/stdviews.h"
#include "disp/views.h"
#include "disp/zoom.h"
#include "box_model.h"
#include "host_hooks.h"

namespace {

i32 drawBox(i32) {
    echotest::drawBoxEdges();
    return 0;
}

class ZoomRender : public disptest::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        makeCurrent(kW, kH);
        disptest::resetGlobals();
        hooks.install();
        QmDispPubVars* pv = QmDispPubVars::get();
        HDC dc = gl_.dc();
        ASSERT_EQ(diGLDevStateInit(&dc, kW, kH), 0);
        pv->win->width = kW;
        pv->win->height = kH;
        diResetVuPort();
        diSetDspDev(kDspDevScreen);
        pv->app.appDrawWorld = drawBox;
    }
    void TearDown() override {
        diGLStringsFree();
        disptest::resetGlobals();
        GlTest::TearDown();
    }
    static constexpr int kW = 160, kH = 120;
    echotest::ScopedHost hooks;
};

// Whatever the orientation, the model ends up wholly inside the window and fills its
// tighter side but for the 5 % margin.
TEST_F(ZoomRender, ZoomAllFramesTheDrawnModel) {
    echotest::host().zoomMode = 3;
    for (i32 number : {0, 2, 6, 7, 16}) {
        diSetStdVu(0, number, 0);
        ASSERT_EQ(diZoomAll(0), 0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        diDrawWorld();
        glFinish();
        int x0 = kW, x1 = -1, y0 = kH, y1 = -1;
        const auto px = pixels();
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (px[size_t(y) * kW + x].r > 128) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        ASSERT_GE(x1, 0) << number << ": nothing drawn";
        EXPECT_GT(x0, 0) << number;
        EXPECT_LT(x1, kW - 1) << number;
        EXPECT_GT(y0, 0) << number;
        EXPECT_LT(y1, kH - 1) << number;
        const double fill = std::max((x1 - x0 + 1) / double(kW), (y1 - y0 + 1) / double(kH));
        EXPECT_NEAR(fill, 1 / 1.05, 0.025) << number;
    }
}

}  // namespace
