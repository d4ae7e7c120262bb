// The library started on a window as a host starts it, drawing a frame through its
// scene-drawing callback.
#include <gtest/gtest.h>

#include "disp.h"
#include "disp/colors.h"
#include "disp/frame.h"
#include "disp/gllevel.h"
#include "disp/lights.h"
#include "disp/module.h"
#include "disp/passes.h"
#include "gl_fixture.h"

namespace {
using disptest::GlTest;
using disptest::rgba;

// A square facing the viewer, from (-8, -8) to (8, 8), as one face tessellation.
const float kVerts[12] = {-8, -8, 0, 8, -8, 0, 8, 8, 0, -8, 8, 0};
const float kNormals[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
const u32 kIndex[6] = {0, 1, 2, 0, 2, 3};
int gFrames = 0;

i32 scene(i32) {
    ++gFrames;
    QmDispPubVars* pub = QmDispPubVars::get();
    const _Dcolor& bg = LgColorEnv.colors[kClrBackground];
    pub->dev.dev.devClearView(0, 1, 0, &bg.r, nullptr);
    diDrawSetupFaceOpaque();
    DtriSet face{};
    face.at.diffuse = 100;
    face.at.front = {255, 64, 0};
    face.kind = 1;
    face.count = 2;
    face.vertCount = 4;
    face.index = kIndex;
    face.lo[0] = face.lo[1] = -8;
    face.hi[0] = face.hi[1] = 8;
    face.verts = kVerts;
    face.normals = kNormals;
    pub->dev.ent.entTriSet3(0, 0, &face);
    return 0;
}

class HostFrame : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        level_ = LgDisplayLevelConfig;
        LgDisplayLevelConfig = 15;
        HDC dc = gl_.dc();
        ASSERT_EQ(LuDispInit(0, &dc), 0);
        diWinResize(0, 0, 64, 64);
        diSetVuExt(32);  // two pixels a unit
        diResetLites();
    }
    void TearDown() override {
        LuDispExit();
        LgDisplayLevelConfig = level_;
        GlTest::TearDown();
    }
    i32 level_ = 0;
};

TEST_F(HostFrame, SceneCallbackDrawsAShadedFaceWhereItProjects) {
    const _Dcolor paper = {10, 20, 30};
    diSetBgColor(&paper);
    gFrames = 0;
    diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(scene), 0, 0);
    EXPECT_EQ(diDrawWorld(), 0);
    EXPECT_EQ(gFrames, 1);
    const disptest::Rgba centre = pixel(32, 32);
    EXPECT_GT(centre.r, 100) << centre;
    EXPECT_GT(centre.r, centre.b + 60) << "lit in its own colour: " << centre;
    EXPECT_EQ(pixel(32 + 18, 32), rgba(10, 20, 30)) << "beyond x = 8 the background shows";
    EXPECT_EQ(pixel(2, 62), rgba(10, 20, 30));
    EXPECT_NE(pixel(32 + 14, 32 - 14), rgba(10, 20, 30)) << "the corner (7, -7) is inside";
}

}  // namespace
