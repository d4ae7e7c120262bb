// A 200 x 200 window whose only view shows object x and y from -10 to 10 (10 pixels a unit,
// origin at the centre), the screen device installed at GL level 15, one white light along
// +z, and the texture context of the window's rendering context.
#pragma once
#include <epoxy/gl.h>

#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/devices.h"
#include "disp/glscreen.h"
#include "disp/gllevel.h"
#include "disp/glstate.h"
#include "disp/passes.h"
#include "disp/texture.h"
#include "disp/vbo.h"
#include "disp/views.h"
#include "disp/callbacks.h"
#include "gl_fixture.h"
#include "norx_gl.h"
#include "platform/platform.h"

namespace solidtest {

class SolidGl : public disptest::GlTest {
protected:
    static constexpr int kSize = 200;
    static constexpr double kAcross = 20.0;

    void SetUp() override {
        GlTest::SetUp();
        makeCurrent(kSize, kSize);
        level_ = LgDisplayLevel;
        vbo_ = LgVBODisp;
        type_ = LgGLTextureType;
        rect_ = LgGLRectTexture;
        LgDisplayLevel = 15;
        LgVBODisp = 0;
        LgGLRectTexture = 1;
        LgGLTextureType = GL_TEXTURE_RECTANGLE_ARB;
        pub = QmDispPubVars::get();
        pub->appInit();
        QmDispPriVars::get()->appInit();
        DwinRec* w = pub->win;
        w->width = kSize;
        w->height = kSize;
        diInitVuWin(w, 0, kAcross);
        w->views[0].visible = 1;
        pub->curVu = &w->views[0];
        diSetDspDev(0);
        diGLDevInstall();
        pub->dev.devCode = 0;
        pub->dev.dev.devSetView();
        DspSetMat();
        QmGLResetStates();
        QmGLCullFace(0);
        // Solids hide their own back: depth test on, as the facet passes have it.
        QmGLDepthTest(1);
        util_ = LgDspUtil;
        LgDspUtil.setAtFace = ddSetAt_Face;
        QmGLClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        diTxtrCtxDelAll(1);
        diTxtrCtxSet(static_cast<u32>(PfCurrentContextSerial()), 1);
        pub->pass.passKind = 3;
        pub->pass.passCode = 3;
    }

    void TearDown() override {
        diTxtrDisable();
        diTxtrCtxDelAll(1);
        LgDisplayLevel = level_;
        LgVBODisp = vbo_;
        LgDspUtil = util_;
        LgGLTextureType = type_;
        LgGLRectTexture = rect_;
        GlTest::TearDown();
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

    QmDispPubVars* pub = nullptr;

private:
    i32 level_ = 0, vbo_ = 0, type_ = 0, rect_ = 0;
    DspUtilTable util_{};
};

}  // namespace solidtest
