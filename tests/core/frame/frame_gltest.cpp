// The frame and the view borders on a real GL context: the cached GL state a frame starts
// from, and the depth test around a border.
#include "disp/colors.h"
#include "disp/devices.h"
#include "disp/echo.h"
#include "gl_fixture.h"
#include "norx_gl.h"
#include "tables_fixture.h"

namespace {

class FrameGl : public disptest::GlTest {
protected:
    void SetUp() override {
        disptest::GlTest::SetUp();
        ASSERT_TRUE(resetTablesState());
        diSetDspDev(kDspDevScreen);
        rec::install<0>(QmDispPubVars::get()->dev.dev);
    }
    void TearDown() override {
        rec::onCall() = nullptr;
        disptest::GlTest::TearDown();
    }
};

int gBlendBefore = -1;
GLboolean gBlendAfter = GL_TRUE;
i32 sceneDisablesBlend(i32) {
    gBlendBefore = QmGLBlend(0);
    gBlendAfter = glIsEnabled(GL_BLEND);
    return 0;
}

TEST_F(FrameGl, FrameStartsFromWhatGlReallyHolds) {
    QmGLBlend(0);
    glEnable(GL_BLEND);   // changed behind the cache, as host code may do
    diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(sceneDisablesBlend), 0, 0);
    diDrawWorld();
    EXPECT_EQ(gBlendBefore, 1);
    EXPECT_EQ(gBlendAfter, GL_FALSE);
}

GLboolean gDepthWhileDrawing = GL_TRUE;
void seeDepth(const rec::Call& c) {
    if (c.slot == "devPolylineDev") gDepthWhileDrawing = glIsEnabled(GL_DEPTH_TEST);
}

TEST_F(FrameGl, BorderIsDrawnWithoutDepthTestAndTheTestComesBack) {
    DviewRec& v = QmDispPubVars::get()->win->views[1];
    v.border = 1;
    v.left = 0;
    v.right = 30;
    v.top = 0;
    v.bottom = 30;
    QmGLDepthTest(1);
    rec::onCall() = seeDepth;
    EXPECT_EQ(diDrawVuBorder(1, 1), 0);
    EXPECT_EQ(gDepthWhileDrawing, GL_FALSE);
    EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_TRUE);
    EXPECT_EQ(rec::last().polyline.size(), 10u);
}

}  // namespace
