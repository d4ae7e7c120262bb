// The library started on a window as a host starts it, drawing a frame through its
// scene-drawing callback.
#include <gtest/gtest.h>

#include <cstdlib>

#include "disp.h"
#include "disp/colors.h"
#include "disp/frame.h"
#include "disp/gllevel.h"
#include "disp/lights.h"
#include "disp/module.h"
#include "disp/passes.h"
#include "disp/vbo_set.h"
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

// The host closes its window, and with it the library's context, before it stops the
// library: every GL object of the library died with the context.
class ClosedWindow : public GlTest {
protected:
    // The library started on the window with a frame drawn (programs and buffers made) and
    // every off-screen store filled once.
    void startAndFill() {
        HDC dc = gl_.dc();
        ASSERT_EQ(LuDispInit(0, &dc), 0);
        diWinResize(0, 0, 64, 64);
        diSetVuExt(32);
        diResetLites();
        diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(scene), 0, 0);
        ASSERT_EQ(diDrawWorld(), 0);
        diColorPickStart(0);
        diColorPickEnd();
        diRTEBaseSaveStart();
        diRTEBaseSaveEnd(0);
        diImageBufferInit(64, 64);
        const i32 set = diVBOSet_New();
        const float line[6] = {-5, -5, 0, 5, 5, 0};
        const DwireAt at = {0, 255, 255, 255, 0, 1};
        diVBOSet_AddEdge(set, &at, 2, line);
        diVBOSet_LoadData(set);
    }
};

// In a process of its own: a GL entry called for the first time without a context is fatal
// to the loader, so only a fresh process shows whether the stop reaches GL.
TEST_F(ClosedWindow, StoppingAfterTheHostClosedItsWindowCallsNoGl) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            startAndFill();
            gl_.close();
            std::exit(LuDispExit() == 0 ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ClosedWindow, TheLibraryStartsAgainOnANewWindowAndDraws) {
    startAndFill();
    gl_.close();
    EXPECT_EQ(LuDispExit(), 0);
    makeCurrent(64, 64);
    HDC dc = gl_.dc();
    ASSERT_EQ(LuDispInit(0, &dc), 0);
    diWinResize(0, 0, 64, 64);
    diSetVuExt(32);
    diResetLites();
    const _Dcolor paper = {10, 20, 30};
    diSetBgColor(&paper);
    diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(scene), 0, 0);
    EXPECT_EQ(diDrawWorld(), 0);
    EXPECT_GT(pixel(32, 32).r, 100) << pixel(32, 32);
    EXPECT_EQ(pixel(2, 62), rgba(10, 20, 30));
    EXPECT_EQ(LuDispExit(), 0);
}

}  // namespace
