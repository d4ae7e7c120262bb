/*
 * Checks view set-up on a live GL context by reading back matrices, viewport and scissor, and by
 * looking at projected points and drawn pixels. Most tests take a view from fullView, change some
 * of its fields, call applyView and compare the outcome with values worked out by hand. The
 * letterbox tests put recorders in place of two device entries and judge the quads, and the view
 * in force at each call, instead of pixels. The later groups go through the port, definition and
 * resize entries with extreme numbers, and match drawn points with the pixels diWldToDev gives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "attrib_gl_fixture.h"
#include "disp/glcontext.h"
#include "gl/context/gl_dev_state.h"
#include "disp/passes.h"
#include "disp/views.h"
#include "screen_fixture.h"
#include "test_env.h"
#include "white_light.h"

namespace {
using attribtest::AttribGlTest;
using attribtest::glMatrix;

// Normalised device coordinates of a world point under the GL matrices in force.
struct Ndc {
    double x, y, z;
};
// Uses the matrices in force at the moment of the call, so the view must be applied or loaded
// first. GL returns matrices column by column, which is why row r of column k is element 4 * k +
// r. A point in the plane of a perspective eye has c[3] = 0 and gives no usable result.
Ndc project(double x, double y, double z) {
    double mv[16], p[16];
    glMatrix(GL_MODELVIEW_MATRIX, mv);
    glMatrix(GL_PROJECTION_MATRIX, p);
    const double in[4] = {x, y, z, 1};
    double e[4], c[4];
    for (int r = 0; r < 4; ++r) e[r] = mv[r] * in[0] + mv[4 + r] * in[1] + mv[8 + r] * in[2] + mv[12 + r] * in[3];
    for (int r = 0; r < 4; ++r) c[r] = p[r] * e[0] + p[4 + r] * e[1] + p[8 + r] * e[2] + p[12 + r] * e[3];
    return {c[0] / c[3], c[1] / c[3], c[2] / c[3]};
}

// Red alone is enough to tell lit from unlit, because the square is drawn in white on black.
int litPixels(const std::vector<disptest::Rgba>& px) {
    int n = 0;
    for (const auto& p : px) n += p.r > 128;
    return n;
}

// The square lies in the plane z = 0, where the parallel and the perspective view must agree in
// size. It uses the current matrices and changes the current colour.
void drawSquare(double half) {
    glColor3ub(255, 255, 255);
    glBegin(GL_QUADS);
    glVertex3d(-half, -half, 0);
    glVertex3d(half, -half, 0);
    glVertex3d(half, half, 0);
    glVertex3d(-half, half, 0);
    glEnd();
}

class ViewSetup : public AttribGlTest {};

TEST_F(ViewSetup, PerspectiveAndParallelShowTheSameSizeAtZeroDepth) {
    DviewRec* v = fullView(64, 64, 10.0f);
    // With the eye 20 away and half the extent being 5, x = 2.5 at zero depth gives 2.5 * (20 / 5)
    // / 20 = 0.5 in perspective and 2.5 / 5 = 0.5 in parallel.
    v->eye = 20.0f;
    v->front = 10.0f;
    v->back = -10.0f;
    std::vector<Ndc> persp, par;
    std::vector<int> lit;
    // Perspective runs first, so lit[0] belongs to it and lit[1] to the parallel view.
    for (u8 perspective : {1, 0}) {
        v->perspective = perspective;
        applyView();
        double p[16];
        glMatrix(GL_PROJECTION_MATRIX, p);
        if (perspective) {
            EXPECT_NEAR(p[0], 20.0 / 5.0, 1e-6) << "eye / half width";
            EXPECT_NEAR(p[5], 20.0 / 5.0, 1e-6);
            // This element puts minus the eye-space z into w, which makes the later division
            // shrink distant points. The parallel matrix keeps w at 1 through p[15] instead.
            EXPECT_NEAR(p[11], -1.0, 1e-12);
        } else {
            EXPECT_NEAR(p[0], 1.0 / 5.0, 1e-6);
            EXPECT_NEAR(p[15], 1.0, 1e-12);
        }
        auto& out = perspective ? persp : par;
        for (double x : {-5.0, -2.5, 0.0, 2.5, 5.0}) out.push_back(project(x, x / 2, 0.0));
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // A half side of 2.5 reaches from -0.5 to 0.5 of the device range, which is 32 of the 64
        // pixels each way.
        drawSquare(2.5);
        lit.push_back(litPixels(pixels()));
    }
    for (size_t i = 0; i < persp.size(); ++i) {
        EXPECT_NEAR(persp[i].x, par[i].x, 1e-6);
        EXPECT_NEAR(persp[i].y, par[i].y, 1e-6);
    }
    EXPECT_NEAR(par[4].x, 1.0, 1e-6) << "the extent spans the window";
    EXPECT_EQ(lit[0], 32 * 32);
    EXPECT_EQ(lit[1], 32 * 32);
}

// The extent of 10 is laid over the 40 rows, so y = 5 reaches the top edge. The 80 columns then
// span 20 units, and x = 5 is only half way to the right edge.
TEST_F(ViewSetup, ExtentSpansTheShorterSide) {
    // The context gets its new size before the view is made, so that window and view agree on 80
    // by 40.
    makeCurrent(80, 40);
    DviewRec* v = fullView(80, 40, 10.0f);
    applyView();
    const Ndc right = project(5.0, 0, 0), top = project(0, 5.0, 0);
    EXPECT_NEAR(top.y, 1.0, 1e-6);
    EXPECT_NEAR(right.x, 0.5, 1e-6);
    (void)v;
}

TEST_F(ViewSetup, ViewportCountsRowsUpFromTheWindowBottom) {
    DviewRec* v = fullView(64, 64, 10.0f);
    v->left = 10;
    // Both end rows belong to the view: rows 30 to 40 make a height of 40 - 30 + 1 = 11.
    v->width = 20;
    v->top = 30;
    v->bottom = 40;
    v->height = 11;
    applyView();
    GLint vp[4], sc[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[0], 10);
    // The record counts rows down from the top and GL counts them up from the bottom, so the
    // lowest row, 40, becomes 64 - 1 - 40 = 23.
    EXPECT_EQ(vp[1], 64 - 1 - 40);
    EXPECT_EQ(vp[2], 20);
    EXPECT_EQ(vp[3], 11);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    glGetIntegerv(GL_SCISSOR_BOX, sc);
    // The scissor box must match the viewport in all four numbers, as the viewport alone does not
    // keep glClear inside the view.
    EXPECT_EQ(std::memcmp(vp, sc, sizeof vp), 0);

    // The scissor test is still on from the smaller view, so this also shows that the set-up
    // switches it off and does not merely leave it alone.
    fullView(64, 64, 10.0f);
    applyView();
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST)) << "a view filling the window needs no scissor";
}

TEST_F(ViewSetup, InvisibleViewChangesNothing) {
    DviewRec* v = fullView(64, 64, 10.0f);
    v->visible = 0;
    // An odd viewport serves as a marker: if the set-up touched it for the hidden view, these
    // numbers would be gone.
    glViewport(1, 2, 3, 4);
    QmGLResetStates();
    EXPECT_EQ(diGLDevViewSetup(), 0);
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[0], 1);
    EXPECT_EQ(vp[3], 4);
}

// Depth of the front and back planes with clipping on: -1 and +1, whatever their placement.
TEST_F(ViewSetup, ClippedParallelViewMapsFrontAndBackToTheDepthRange) {
    struct Planes {
        float front, back, eye;
    };
    // The first set is symmetric about zero depth, the second is not, and the third has both
    // planes in front of zero. A mapping that took zero depth as the middle would pass only the
    // first.
    for (const Planes& pl : {Planes{10, -10, 20}, Planes{2, -8, 5}, Planes{30, 10, 31}}) {
        DviewRec* v = fullView(64, 64, 10.0f);
        v->clipMode = 1;
        v->front = pl.front;
        v->back = pl.back;
        v->eye = pl.eye;
        applyView();
        EXPECT_NEAR(project(0, 0, pl.front).z, -1.0, 1e-6) << pl.front << " " << pl.back;
        EXPECT_NEAR(project(0, 0, pl.back).z, 1.0, 1e-6) << pl.front << " " << pl.back;
        EXPECT_NEAR(project(5, 0, 0).x, 1.0, 1e-6);

        // With clipping off the depth range no longer follows the planes but reaches ten extents
        // to each side of zero, here from 100 to -100. Switching it on again must bring the plane
        // mapping back without another applyView.
        diClipPlaneMode(0);
        const double e = v->extent;
        EXPECT_NEAR(project(0, 0, 10 * e).z, -1.0, 1e-6);
        EXPECT_NEAR(project(0, 0, -10 * e).z, 1.0, 1e-6);
        diClipPlaneMode(1);
        EXPECT_NEAR(project(0, 0, pl.front).z, -1.0, 1e-6);
        EXPECT_NEAR(project(0, 0, pl.back).z, 1.0, 1e-6);
        // Changing the projection needs another matrix mode for a while. Callers go on with
        // model-view calls, so that mode has to be current again on return.
        GLint mode;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW);
    }
}

// The projection is compared byte for byte, so even a reload with slightly different rounding
// would be noticed.
TEST_F(ViewSetup, ClipPlaneModeLeavesPerspectiveViews) {
    DviewRec* v = fullView(64, 64, 10.0f);
    v->perspective = 1;
    applyView();
    double before[16], after[16];
    glMatrix(GL_PROJECTION_MATRIX, before);
    diClipPlaneMode(0);
    glMatrix(GL_PROJECTION_MATRIX, after);
    EXPECT_EQ(std::memcmp(before, after, sizeof before), 0);
}

TEST_F(ViewSetup, ViewMatrixIsFrozenUnderTheIdentityObjectMatrix) {
    DviewRec* v = fullView(64, 64, 10.0f);
    applyView();
    EXPECT_EQ(diGLDevState().matFrozen, 1);
    pub()->proj.pipe.m[0][3] = 3.0;   // a changed pipe is not loaded while frozen
    diGLDevLoadViewMatrix();
    double mv[16];
    glMatrix(GL_MODELVIEW_MATRIX, mv);
    // Row 0, column 3 of the pipe is the x translation, which GL keeps in element 12. It still
    // holds the value from before the change.
    EXPECT_EQ(mv[12], 0.0);
    // Popping ends the freeze, and only then does a reload pick up the 3 stored in the pipe above.
    diGLDevPopMatrices();
    EXPECT_EQ(diGLDevState().matFrozen, 0);
    diGLDevReloadViewMatrix();
    glMatrix(GL_MODELVIEW_MATRIX, mv);
    EXPECT_EQ(mv[12], 3.0);

    // The clip mode takes effect at the next matrix load, with no applyView in between. The eye
    // distance is then taken off the z translation, giving 1 - eye in element 14.
    v->clipMode = 1;
    diGLDevPopMatrices();
    pub()->proj.pipe.m[2][3] = 1.0;
    diGLDevLoadViewMatrix();
    glMatrix(GL_MODELVIEW_MATRIX, mv);
    EXPECT_EQ(mv[14], 1.0 - v->eye) << "the eye sits at the origin of eye space";

    // The freeze is lifted first, so that it cannot be the reason why the 7 stored below stays out
    // of GL.
    diGLDevPopMatrices();
    pub()->solidDrawing = 1;
    pub()->proj.pipe.m[0][3] = 7.0;
    diGLDevLoadViewMatrix();
    glMatrix(GL_MODELVIEW_MATRIX, mv);
    EXPECT_EQ(mv[12], 3.0) << "a solid keeps its own matrix";
    EXPECT_EQ(diDevNoop(), 0);
}

TEST_F(ViewSetup, NonIdentityObjectMatrixIsLoadedEveryTime) {
    fullView(64, 64, 10.0f);
    // The flag has to be cleared before applyView, since the load made there is what would freeze
    // the matrix.
    pub()->mat.obj.ident = 0;
    applyView();
    EXPECT_EQ(diGLDevState().matFrozen, 0);
    pub()->proj.pipe.m[1][3] = 4.0;
    diGLDevLoadViewMatrix();
    double mv[16];
    glMatrix(GL_MODELVIEW_MATRIX, mv);
    EXPECT_EQ(mv[13], 4.0);
}

TEST_F(ViewSetup, WorldLightsFollowTheViewInShadedModes) {
    DviewRec* v = fullView(64, 64, 10.0f);
    const DlightRec L = disptest::whiteLight(-1.0f, 0.0f, 0.0f);   // shines along -x
    pub()->lights[0] = L;
    // A view turned 90 degrees about y: the world x axis points towards the viewer.
    v->orient.ident = 0;
    v->orient.m[0][0] = 0;
    v->orient.m[0][2] = 1;
    v->orient.m[2][0] = -1;
    v->orient.m[2][2] = 0;
    // GL transforms a light position by the model-view current when the light is given and keeps
    // the result, so a later view change does not move it. Mode 4 must leave that stored position
    // as it is, while mode 1 must send the light again.
    for (i32 mode : {4, 1}) {
        diGLDevSetLight(0, &L);   // given under the identity model-view
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        pub()->faceDispMode = mode;
        applyView();
        float pos[4];
        glGetLightfv(GL_LIGHT0, GL_POSITION, pos);
        if (mode == 1) {
            EXPECT_NEAR(pos[2], 1.0f, 1e-6) << "set again under the new view";
            EXPECT_NEAR(pos[0], 0.0f, 1e-6);
        } else {
            EXPECT_NEAR(pos[0], 1.0f, 1e-6) << "left as given";
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Letterbox

struct QuadCall {
    // All three are copies taken during the call, because the view in use is put back before the
    // caller gets control again.
    DtexQuadRec rec;
    DviewRec view;
    i32 passCode;
};
// The recorders get no context argument, so they leave their results in globals, which SetUp
// empties for each test.
std::vector<QuadCall> gQuads;
std::vector<DviewRec> gViews;

// Reads the current view through its pointer, so a view must be in force when a quad is drawn. The
// zero it returns stands for success.
i32 recordQuad(const DtexQuadRec* q) {
    gQuads.push_back({*q, *QmDispPubVars::get()->curVu, QmDispPubVars::get()->pass.passCode});
    return 0;
}
i32 recordView() {
    gViews.push_back(*QmDispPubVars::get()->curVu);
    return 0;
}

class Letterbox : public AttribGlTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so nothing it does to the entries can replace the
        // recorders.
        AttribGlTest::SetUp();
        gQuads.clear();
        gViews.clear();
        pub()->dev.ent.entTextureQuad2 = recordQuad;
        pub()->dev.dev.devSetView = recordView;
    }
};

TEST_F(Letterbox, WideImageGivesBandsAtBottomAndTop) {
    DviewRec* v = fullView(800, 600, 10.0f);
    const DviewRec before = *v;
    pub()->imageWidth = 1600;
    pub()->imageHeight = 1000;
    diImageFrameDisp();
    ASSERT_EQ(gQuads.size(), 2u);
    const DtexQuadRec& a = gQuads[0].rec;
    const DtexQuadRec& b = gQuads[1].rec;
    EXPECT_EQ(a.x, 0.0f);
    EXPECT_EQ(a.y, 0.0f);
    EXPECT_EQ(b.x, 0.0f);
    // At full width the image is 800 * 1000 / 1600 = 500 rows high. Each band is (600 - 500) / 2 +
    // 1 = 51 rows, and the upper one starts at 600 - 51 = 549.
    EXPECT_EQ(b.y, 549.0f);
    for (const QuadCall& q : gQuads) {
        EXPECT_EQ(q.rec.width, 800.0);
        EXPECT_EQ(q.rec.height, 51.0);
        EXPECT_EQ(q.rec.z, -1.0f);
        EXPECT_EQ(q.rec.opacity, 0.75f);
        EXPECT_EQ(q.rec.image, nullptr);
        EXPECT_EQ(q.rec.at.red + q.rec.at.green + q.rec.at.blue, 0);
        EXPECT_EQ(q.rec.at.width, 1);
        EXPECT_EQ(q.passCode, 2) << "drawn in the transparent facet pass";
        // An extent equal to the shorter side, with a scale of 1, makes one unit equal one pixel,
        // so the quads can be given in pixels.
        EXPECT_EQ(q.view.extent, 600.0f) << "a pixel view";
        EXPECT_EQ(q.view.sx, 1.0f);
        EXPECT_EQ(q.view.bottom, 600.0f);
        EXPECT_EQ(q.view.orient.ident, 1);
    }
    // The view is set twice, once to the pixel view before the bands and once to the caller's view
    // after them. Both the record and the device must end up with the original.
    ASSERT_EQ(gViews.size(), 2u);
    EXPECT_EQ(gViews[0].extent, 600.0f);
    EXPECT_EQ(std::memcmp(&gViews[1], &before, sizeof before), 0) << "the view is given back";
    EXPECT_EQ(std::memcmp(v, &before, sizeof before), 0);
}

TEST_F(Letterbox, TallImageGivesBandsLeftAndRight) {
    fullView(800, 600, 10.0f);
    pub()->imageWidth = 600;
    pub()->imageHeight = 900;
    diImageFrameDisp();
    ASSERT_EQ(gQuads.size(), 2u);
    // b = (800 - 600/900 * 600) / 2 + 1 = 201
    EXPECT_EQ(gQuads[0].rec.width, 201.0);
    EXPECT_EQ(gQuads[0].rec.height, 600.0);
    // The right band ends at the window edge: 800 - 201 = 599.
    EXPECT_EQ(gQuads[1].rec.x, 599.0f);
    EXPECT_EQ(gQuads[1].rec.y, 0.0f);
}

TEST_F(Letterbox, NothingWhenTheBandsComeOutEmpty) {
    fullView(800, 600, 10.0f);
    struct Size {
        i32 w, h;
    };
    // Smaller than the window in both directions with the other band direction chosen, and
    // image sizes that give no shape at all.
    for (const Size& s : {Size{1000, 790}, Size{690, 500}, Size{0, 500}, Size{500, 0}, Size{-4, 9}}) {
        pub()->imageWidth = s.w;
        pub()->imageHeight = s.h;
        diImageFrameDisp();
        EXPECT_TRUE(gQuads.empty()) << s.w << "x" << s.h;
        EXPECT_TRUE(gViews.empty());
    }
}

// The view set-up with numbers a host should not send: refused where they are stored, and
// never converted or summed past what an int holds.
using screentest::ScreenGl;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

class ViewSetupBadNumbers : public ScreenGl {};

TEST_F(ViewSetupBadNumbers, NonFiniteViewportsAreRefusedWithError103) {
    struct Case {
        const char* name;
        std::function<i32()> call;
    };
    // A comparison with NaN is false, so a range test can let one through depending on how it is
    // written. The cases therefore mix NaN with good numbers as well as using it throughout.
    const Case cases[] = {
        {"port NaN x and y", [] { return diSetVuPort(0, kNaN, 0, 1, kNaN); }},
        {"port NaN everywhere", [] { return diSetVuPort(0, kNaN, kNaN, kNaN, kNaN); }},
        {"port infinite", [] { return diSetVuPort(0, 0, -INFINITY, INFINITY, 1); }},
        {"definition NaN xmin",
         [] {
             // Starting from the stored record leaves xmin as the only bad value, so the refusal
             // can only come from it.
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
        // Each case has its own log, so the single line counted below belongs to this call.
        disptest::ErrorLog log;
        const DviewRec before = pub->win->views[0];
        EXPECT_EQ(c.call(), 1) << c.name;
        EXPECT_EQ(log.count(103, "Disp"), 1) << c.name;
        EXPECT_EQ(pub->win->views[0].left, before.left) << c.name;
        EXPECT_EQ(pub->win->views[0].width, before.width) << c.name;
        EXPECT_FALSE(std::isnan(pub->win->views[0].xmin)) << c.name;
        GLint vp[4];
        glGetIntegerv(GL_VIEWPORT, vp);
        // The viewport in GL must also be the old one, which shows that nothing was set up before
        // the refusal.
        EXPECT_EQ(vp[2], kSize) << c.name;
    }
}

TEST_F(ViewSetupBadNumbers, ExtremeWindowSizesSetUpWithoutOverflow) {
    struct Case {
        const char* name;
        i32 x, y, width, height;
    };
    // Adding position and size, or taking 1 from INT_MIN, goes past an int, and signed overflow is
    // undefined in C++. The call must still return 0 and leave a viewport that is not negative.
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
    // An ordinary size afterwards must give the ordinary viewport, so the extreme ones leave
    // nothing behind.
    EXPECT_EQ(diWinResize(0, 0, kSize, kSize), 0);
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], kSize);
    EXPECT_EQ(vp[3], kSize);
}

// With a context the largest side is the context's largest viewport: a window wider is held
// to it with one line, and the view's viewport is what the window keeps.
TEST_F(ViewSetupBadNumbers, WindowSidesAreHeldToTheLargestViewport) {
    GLint dims[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
    // One limit serves both sides, so it is the smaller of the two GL reports.
    const i32 side = std::min(dims[0], dims[1]);
    ASSERT_GT(side, 0);
    // INT_MAX is far past the limit and side + 1 just past it. Exactly the limit is tried after
    // the loop and must log nothing.
    for (const i32 asked : {INT_MAX, side + 1}) {
        disptest::ErrorLog log;
        EXPECT_EQ(diWinResize(0, 0, asked, 8), 0) << asked;
        EXPECT_EQ(log.count(103, "Disp"), 1) << asked;
        EXPECT_EQ(log.entries().size(), 1u) << asked;
        EXPECT_EQ(pub->win->width, side) << asked;
        EXPECT_EQ(pub->win->views[0].width, static_cast<float>(side)) << asked;
    }
    disptest::ErrorLog log;
    EXPECT_EQ(diWinResize(0, 0, side, 8), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(diWinResize(0, 0, kSize, kSize), 0);
}

class TallView : public ScreenGl {};

// A view taller than wide, as the layouts of two side-by-side views make: points drawn at
// world positions light the pixels diWldToDev names.
TEST_F(TallView, PointsLandWhereWorldToDeviceSaysTheyAre) {
    // Half the width and all of the height of the 64-pixel window, so 32 by 64.
    ASSERT_EQ(diSetVuPortWin(pub->win, 0, 0, 0, 0.5, 1), 0);
    const DviewRec& v = pub->win->views[0];
    ASSERT_EQ(v.width, 32.0f);
    ASSERT_EQ(v.height, 64.0f);
    pub->dev.dev.devSetView();
    DspSetMat();
    QmGLColor(uint8_t(255), uint8_t(255), uint8_t(255));
    // One unit a pixel: positions on pixel centres, away from the ambiguous pixel edges.
    const float world[][3] = {{0.5f, 0.5f, 0}, {5.5f, 20.5f, 0}, {-7.5f, -25.5f, 0}, {6.5f, -12.5f, 0}, {-3.5f, 28.5f, 0}};
    for (const auto& w : world) {
        glClear(GL_COLOR_BUFFER_BIT);
        diGLDevPoints3(1, w, nullptr);
        i32 dev[2];
        ASSERT_EQ(diWldToDev(w, dev), 0);
        const auto px = pixels();
        int lit = 0, litX = -1, litRow = -1;
        // The pixel rows start at the bottom while device rows count from the top, hence kSize - 1
        // - y. The position found is only meaningful when exactly one pixel is lit, which is
        // asserted before it is compared.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (px[size_t(y * kSize + x)].r > 128) ++lit, litX = x, litRow = kSize - 1 - y;
        ASSERT_EQ(lit, 1) << w[0] << ", " << w[1];
        EXPECT_EQ(litX, dev[0]) << w[0] << ", " << w[1];
        EXPECT_EQ(litRow, dev[1]) << w[0] << ", " << w[1];
    }
}

}  // namespace
