// Picking and measuring as a host does it, on a live context: a small scene drawn by the
// host's pick-traversal callback, picked in every mode through the pick device, and the
// same scene measured through the extents device.
#include <algorithm>
#include <string>
#include <vector>

#include "disp.h"
#include "disp/devices.h"
#include "disp/coords.h"
#include "gl_fixture.h"

namespace {

// View 0 spans the 400 x 400 window with extent 200: world (x, y) is device
// (200 + 2x, 200 - 2y).
const Dline3Rec kA{{}, -50, 50, 0, -10, 50, 0};  // device (100, 100)-(180, 100)
const float kSquare[15] = {10, -10, 0, 40, -10, 0, 40, -40, 0, 10, -40, 0, 10, -10, 0};
const Dpline3Rec kB{{}, 1, 5, {10, -40, 0}, {40, -10, 0}, kSquare, nullptr};  // 220..280 square
const float kTri[9] = {-60, -60, 0, -20, -60, 0, -40, -20, 0};            // (80, 320) .. (120, 240)
const u32 kTriIndex[3] = {0, 1, 2};
const Dline3Rec kE{{}, 75, -75, 0, 95, -95, 0};  // device (350, 350)-(390, 390)

DtriSet triangleD() {
    DtriSet s{};
    s.kind = 1;
    s.count = 1;
    s.vertCount = 3;
    s.index = kTriIndex;
    s.lo[0] = -60, s.lo[1] = -60;
    s.hi[0] = -20, s.hi[1] = -20;
    s.verts = kTri;
    return s;
}

struct Scene {
    std::string picked;
    i32 seenView = -1;
    u8 seenSkip = 1;
    bool seenIdentity = false;
};
Scene scene;

// Draws each entity of the scene and notes those the pick device counted as hit.
i32 drawScene(i32 view, intptr_t, intptr_t) {
    QmDispPubVars* pv = QmDispPubVars::get();
    scene.seenView = view;
    scene.seenSkip = pv->pass.skipEntities;
    scene.seenIdentity = pv->mat.obj.ident != 0;
    const DspEntTable& e = pv->dev.ent;
    DpointRec c{{}, 0, 0};
    const DtriSet d = triangleD();
    auto draw = [&](char id, auto fn) {
        const i32 before = pv->pick.hits;
        pv->pick.hit = 0;
        fn();
        if (pv->pick.hits != before) scene.picked += id;
    };
    draw('A', [&] { e.entLine3(0, &kA); });
    draw('B', [&] { e.entPline3(0, &kB); });
    draw('C', [&] { e.entPoint(&c); });
    draw('D', [&] { e.entTriSet3(0, 0, &d); });
    draw('E', [&] { e.entLine3(0, &kE); });
    return static_cast<i32>(scene.picked.size());
}

class PickScene : public disptest::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        QmDispPubVars* pv = QmDispPubVars::get();
        DwinRec* w = pv->win;
        ASSERT_NE(w, nullptr);
        w->width = w->height = 400;
        w->active = 0;
        diInitVuWin(w, 0, 200.0);
        w->views[0].visible = 1;
        pv->curVu = &w->views[0];
        pv->app.appPickTrav = drawScene;
        pv->faceDispMode = kFaceModeShadedDepth;
        diPickPolyLog(0, nullptr);
    }
    void TearDown() override {
        diPickPolyLog(0, nullptr);
        diSetDspDev(kDspDevScreen);
        GlTest::TearDown();
    }

    // One pick as a host makes it: area and mode set, state cleared, device 1 around the traversal.
    std::string pick(i32 mode) {
        QmDispPubVars* pv = QmDispPubVars::get();
        pv->pick.mode = mode;
        pv->pick.hit = pv->pick.tests = pv->pick.hits = 0;
        scene = Scene{};
        EXPECT_EQ(diSetDspDev(kDspDevPick), 0);
        const i32 r = diPickActVu();
        EXPECT_EQ(r, i32(scene.picked.size()));
        diSetDspDev(kDspDevScreen);
        return scene.picked;
    }
    static void area(float x0, float y0, float x1, float y1) {
        const float a[2] = {x0, y0}, b[2] = {x1, y1};
        diSetPickArea(a, b);
    }
};

TEST_F(PickScene, TouchPicksWhatTheRectangleMeets) {
    area(135, 95, 145, 105);
    EXPECT_EQ(pick(kPickTouch), "A");
    area(90, 90, 290, 290);
    EXPECT_EQ(pick(kPickTouch), "ABCD");
}

TEST_F(PickScene, EveryModeOverOneRectangle) {
    area(290, 290, 90, 90);  // corners in either order
    // Points follow their own rule in modes inside and outside: a point inside the area
    // is an outside pick, and the other way round.
    EXPECT_EQ(pick(kPickInside), "AB");
    EXPECT_EQ(pick(kPickOutside), "CE");
    EXPECT_EQ(pick(kPickCrossing), "D");
    EXPECT_EQ(pick(kPickNotInside), "DE");
}

TEST_F(PickScene, FencePick) {
    const float fence[4][2] = {{210, 210}, {290, 210}, {290, 290}, {210, 290}};
    diPickPolyLog(0, nullptr);
    for (const auto& v : fence) diPickPolyLog(1, v);
    ASSERT_EQ(diPickPolyLog(2, nullptr), 0);
    area(0, 0, 1, 1);  // out of force while the fence is set
    EXPECT_EQ(pick(kPickInside), "BC") << "the point lies outside the fence";
    EXPECT_EQ(pick(kPickTouch), "B");
    diPickPolyLog(0, nullptr);
    EXPECT_EQ(pick(kPickTouch), "");
}

TEST_F(PickScene, TraversalStartsFromACleanState) {
    QmDispPubVars* pv = QmDispPubVars::get();
    _Dmatrix3 m = LgIdentMat;
    m.ident = 0;
    m.m[0][3] = 1000;  // would move the whole scene out of the area
    pv->mat.obj = m;
    pv->pass.skipEntities = 1;
    area(135, 95, 145, 105);
    EXPECT_EQ(pick(kPickTouch), "A");
    EXPECT_EQ(scene.seenView, 0);
    EXPECT_EQ(scene.seenSkip, 0);
    EXPECT_TRUE(scene.seenIdentity);
    EXPECT_EQ(pv->pass.skipEntities, 0);
}

TEST_F(PickScene, PickVariantStopsAtTheFirstPrimitive) {
    QmDispPubVars* pv = QmDispPubVars::get();
    ASSERT_EQ(diSetDspDev(kDspDevPickVar), 0);
    DspEntTable& e = pv->dev.ent;
    EXPECT_EQ(e.entLine3(0, &kE), 1);
    EXPECT_EQ(e.entPline3(0, &kB), 1);
    diSetDspDev(kDspDevScreen);
}

TEST_F(PickScene, ExtentsOfTheScene) {
    QmDispPubVars* pv = QmDispPubVars::get();
    ASSERT_EQ(diSetDspDev(kDspDevExtent), 0);
    pv->pick.ext = DspExtRect{};
    pv->mat.obj = LgIdentMat;
    DspSetMat();
    scene = Scene{};
    drawScene(0, 0, 0);
    diSetDspDev(kDspDevScreen);
    const DspExtRect& x = pv->pick.ext;
    EXPECT_FLOAT_EQ(x.xmin, 80);
    EXPECT_FLOAT_EQ(x.xmax, 390);
    EXPECT_FLOAT_EQ(x.ymin, 100);
    EXPECT_FLOAT_EQ(x.ymax, 390);
}

}  // namespace
