// The retained scene drawn on the screen and read back.
#include <gtest/gtest.h>

#include "PkDi/Module.h"
#include "PkDi/SceneManager.h"
#include "disp/glcontext.h"
#include "disp/gllevel.h"
#include "disp/scene.h"
#include "entity_fixture.h"
#include "tri_set.h"

namespace {

using shadertest::EntityGlTest;

class SceneRender : public EntityGlTest {
protected:
    void SetUp() override {
        EntityGlTest::SetUp();
        if (IsSkipped()) return;
        // The buffer switch and the attribute set-up of the context's level, as the start sets them.
        diGLVersionParse(&LgGLVerNum);
        diDispCardGLLevelInit();
        ASSERT_EQ(LgDisplayLevel, shadertest::contextLevel());
        diModExit();
        ASSERT_TRUE(diModInit());
        applyView();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
    }
    void TearDown() override {
        if (!IsSkipped()) diModExit();
        EntityGlTest::TearDown();
    }
};

// Where buffers are on (GL 21 and up) a triangle set of the scene is drawn from its face buffer,
// which holds the square as it was when the node was made.
TEST_F(SceneRender, ATriangleSetIsDrawnThroughItsFaceBuffer) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    unlitFace({0, 1, 0});
    // The square from 0 to 2 in x and y: pixels 32 to 63 at the view's 16 pixels a unit.
    float pos[12] = {0, 0, 0, 2, 0, 0, 0, 2, 0, 2, 2, 0};
    const float nrm[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    const i32 runs[5] = {4, 0, 1, 2, 3};
    const DtriSet r = disptest::faceRecord(1, 4, runs, pos, nrm);
    const int id = diAddTriSet(0, &r);
    ASSERT_NE(id, 0);
    const auto* node = static_cast<const PkDi::TriSet*>(PkDi::Module::sceneMan().node(id));
    ASSERT_NE(node->buffer(), nullptr);
    pos[3] = -2;   // the caller's arrays are its own once the node is made
    LgDspSetup.setupFace();   // as the face passes set the arrays up
    diRenderNode(id);
    LgDspSetup.setupWire();
    diShdrOff();
    EXPECT_EQ(pixel(40, 40), disptest::rgba(0, 255, 0)) << "the square";
    EXPECT_EQ(pixel(62, 34), disptest::rgba(0, 255, 0)) << "its corner at x 2 as made";
    EXPECT_EQ(pixel(20, 40), disptest::rgba(0, 0, 0));
    EXPECT_EQ(pixel(40, 20), disptest::rgba(0, 0, 0));
    EXPECT_EQ(diRemoveNode(id), 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
