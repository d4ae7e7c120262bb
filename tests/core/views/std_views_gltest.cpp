// View operations that measure the drawing run a frame on the extents device, so they need
// a context.
#include "gl_fixture.h"

#include <cmath>
#include <cstring>

#include "disp/QmDispVars.h"
#include "disp/camera.h"
#include "disp/coords.h"
#include "disp/stdviews.h"
#include "disp/views.h"
#include "disp/zoom.h"
#include "box_model.h"
#include "host_hooks.h"

using echotest::host;

namespace {

int frames = 0;
i32 countFrame(i32) {
    ++frames;
    return 0;
}

class ViewOps : public disptest::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        echotest::freshState();
        hooks.install();
        pv = QmDispPubVars::get();
        v = pv->curVu;
        pv->app.appDrawWorld = countFrame;
        frames = 0;
    }
    void TearDown() override {
        disptest::resetGlobals();
        GlTest::TearDown();
    }
    bool unchanged(const DviewRec& before) const { return std::memcmp(&before, v, sizeof before) == 0; }
    echotest::ScopedHost hooks;
    QmDispPubVars* pv = nullptr;
    DviewRec* v = nullptr;
};

TEST_F(ViewOps, ZoomAllWithNothingDrawn) {
    const DviewRec before = *v;
    EXPECT_EQ(diZoomAllUtil(), 0);
    EXPECT_EQ(frames, 1);   // measured once
    EXPECT_TRUE(unchanged(before));
    EXPECT_EQ(pv->dev.devCode, 0);   // the screen is selected again
}

TEST_F(ViewOps, ZoomAllFallsBackOnTheModelLimits) {
    host().zoomMode = 2;
    const float lim[6] = {0, 10, 0, 5, 0, 0};
    std::copy(lim, lim + 6, host().limits);
    EXPECT_EQ(diZoomAllUtil(), 0);
    EXPECT_FLOAT_EQ(v->extent, 10.5f);
    EXPECT_EQ(pv->lim.stored.xmax, 10);
}

// A host that answers the model-limits query with an empty box leaves the view alone.
TEST_F(ViewOps, ZoomAllIgnoresEmptyModelLimits) {
    host().zoomMode = 2;
    const DviewRec before = *v;
    EXPECT_EQ(diZoomAllUtil(), 0);
    EXPECT_TRUE(unchanged(before));
    host().limits[0] = 0, host().limits[1] = 10;   // x only
    EXPECT_EQ(diZoomAllUtil(), 0);
    EXPECT_TRUE(unchanged(before));
}

TEST_F(ViewOps, ZoomModeThreeAlwaysMeasures) {
    host().zoomMode = 3;
    pv->lim.stored = {0, 10, 0, 5, 0, 0};
    const DviewRec before = *v;
    EXPECT_EQ(diZoomAllUtil(), 0);
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(unchanged(before));   // nothing was drawn
    // The measuring frame stored what it drew, nothing, so the limits are gone too.
    EXPECT_EQ(pv->lim.stored.xmin, 1e12f);
    host().zoomMode = 0;
    EXPECT_EQ(diZoomAllUtil(), 0);
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(unchanged(before));
}

i32 drawBox(i32) {
    ++frames;
    echotest::drawBoxEdges();
    return 0;
}

// The drawing is measured on the extents device: the fitted view shows every corner, and
// the box fills the shorter side of the viewport but for the zoom margin.
TEST_F(ViewOps, ZoomAllFitsTheMeasuredDrawing) {
    pv->app.appDrawWorld = drawBox;
    host().zoomMode = 3;
    diGetStdVuMat(6, &v->orient);
    diSetVuConv(v);
    EXPECT_EQ(diZoomAllUtil(), 0);
    EXPECT_EQ(frames, 1);
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    for (int k = 0; k < 8; ++k) {
        const float c[3] = {k & 1 ? 10.0f : 0.0f, k & 2 ? 20.0f : 0.0f, k & 4 ? 30.0f : 0.0f};
        float d[2];
        diWldToRdev(c, d);
        for (int a = 0; a < 2; ++a) lo[a] = std::fmin(lo[a], d[a]), hi[a] = std::fmax(hi[a], d[a]);
    }
    EXPECT_GE(lo[0], v->left);
    EXPECT_LE(hi[0], v->right);
    EXPECT_GE(lo[1], v->top);
    EXPECT_LE(hi[1], v->bottom);
    const float span = std::fmax(hi[0] - lo[0], hi[1] - lo[1]);
    EXPECT_NEAR(span, std::fmin(v->width, v->height) / 1.05f, 1.5f);
    // The measured corners replace the world limits.
    EXPECT_LT(pv->lim.stored.xmin, 1e11f);
    EXPECT_EQ(pv->dev.devCode, 0);
}

TEST_F(ViewOps, ZoomAllPushesAndRedraws) {
    pv->lim.stored = {0, 10, 0, 5, 0, 0};
    EXPECT_EQ(diZoomAll(0), 0);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(QmDispPriVars::get()->hist[0].top, 1);
    EXPECT_FLOAT_EQ(QmDispPriVars::get()->hist[0].entries[0].extent, 200);   // the view before
    pv->lim.stored = {0, 20, 0, 5, 0, 0};
    EXPECT_EQ(diZoomAll(1), 0);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(host().viewModified, 0);
    pv->hostRedraw = 1;
    pv->lim.stored = {0, 40, 0, 5, 0, 0};
    EXPECT_EQ(diZoomAll(1), 0);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(host().viewModified, 1);
    EXPECT_EQ(QmDispPriVars::get()->hist[0].top, 3);
}

// Perspective on places the eye from the drawing's extents; nothing drawn: from the extent.
TEST_F(ViewOps, ToggleProjectionTwice) {
    EXPECT_EQ(diTogVuProj(), 0);
    EXPECT_EQ(v->perspective, 1);
    EXPECT_EQ(frames, 1);
    EXPECT_FLOAT_EQ(v->eye, 204);   // the extent 200, lifted above the front plane 200
    EXPECT_LT(v->back, v->front);
    EXPECT_EQ(host().viewModified, 1);
    EXPECT_EQ(diTogVuProj(), 0);
    EXPECT_EQ(v->perspective, 0);
    EXPECT_FLOAT_EQ(v->eye, 204);
    EXPECT_EQ(frames, 1);
}

TEST_F(ViewOps, LimitsChoiceOfView) {
    struct Case {
        i32 mode, number, chosen;
    };
    const Case cases[] = {{2, 0, 2}, {3, 0, 7}, {0, 4, 4}, {1, 9, 9}};
    for (const Case& c : cases) {
        pv->lim.stored = {0, 1, 0, 1, 0, 1};
        EXPECT_EQ(diVuLimits(c.mode, c.number, 50), 0);
        _Dmatrix3 want;
        diGetStdVuMat(c.chosen, &want);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(v->orient.m[r][k], want.m[r][k], 1e-15) << c.mode;
        EXPECT_FLOAT_EQ(v->extent, 50);      // nothing drawn: the extent given stays
        EXPECT_EQ(pv->lim.stored.xmin, 1e12f);   // the limits were emptied
    }
    EXPECT_EQ(frames, 4);
}

}  // namespace
