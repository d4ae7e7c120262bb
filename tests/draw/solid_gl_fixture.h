// The screen fixture at 200 x 200 pixels whose view shows object x and y from -10 to 10 (10
// pixels a unit), depth test on as the facet passes have it, the fixed-function face
// attributes, rectangle textures as Mesa offers them at level 15, and the texture context of
// the window's rendering context.
#pragma once
#include <epoxy/gl.h>

#include "disp/callbacks.h"
#include "disp/devices.h"
#include "disp/passes.h"
#include "disp/texture.h"
#include "disp/vbo.h"
#include "platform/platform.h"
#include "screen_fixture.h"

namespace solidtest {

class SolidGl : public screentest::ScreenGl {
protected:
    static constexpr int kSize = 200;
    static constexpr double kAcross = 20.0;

    SolidGl() : ScreenGl(kSize, kAcross) {}

    void SetUp() override {
        ScreenGl::SetUp();
        diSetDspSpace(1);   // the direct set, as the screen device draws with it
        type_ = LgGLTextureType;
        rect_ = LgGLRectTexture;
        LgGLRectTexture = 1;
        LgGLTextureType = GL_TEXTURE_RECTANGLE_ARB;
        LgDspUtil.setAtFace = ddSetAt_Face;
        // Solids hide their own back.
        QmGLDepthTest(1);
        diTxtrCtxDelAll(1);
        diTxtrCtxSet(static_cast<u32>(PfCurrentContextSerial()), 1);
        pub->pass.passKind = 3;
        pub->pass.passCode = 3;
    }

    void TearDown() override {
        diTxtrDisable();
        diTxtrCtxDelAll(1);
        LgGLTextureType = type_;
        LgGLRectTexture = rect_;
        ScreenGl::TearDown();
    }

    // One directional white light shining from dir (towards the origin), no ambient light.
    static void light(float x, float y, float z) {
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        const GLfloat dir[4] = {x, y, z, 0}, white[4] = {1, 1, 1, 1}, none[4] = {0, 0, 0, 1};
        glLightfv(GL_LIGHT0, GL_POSITION, dir);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
        glLightfv(GL_LIGHT0, GL_SPECULAR, none);
        glLightfv(GL_LIGHT0, GL_AMBIENT, none);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
        glPopMatrix();
        QmGLLight(0, 1);
        QmGLLighting(1);
    }

    // The pixel that shows object point (x, y).
    disptest::Rgba at(double x, double y) const {
        return disptest::readPixel(static_cast<int>(kSize / 2 + 10 * x), static_cast<int>(kSize / 2 + 10 * y));
    }

private:
    i32 type_ = 0, rect_ = 0;
};

}  // namespace solidtest
