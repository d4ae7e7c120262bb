// The headless GL fixture over a fresh display state whose window record matches the context.
#pragma once

#include "attrib_fixture.h"
#include "disp/coords.h"
#include "disp/glscreen.h"
#include "full_view.h"
#include "gl_fixture.h"
#include "norx_gl.h"

namespace attribtest {

class AttribGlTest : public disptest::GlTest {
protected:
    void SetUp() override {
        disptest::GlTest::SetUp();
        resetDisplayState();
        recordLights(QmDispPubVars::get()->dev.dev);
        LgDspUtil = {diLighting_GL_15, nullptr};
        log_.clear();
    }
    void TearDown() override {
        rec::reset();
        disptest::GlTest::TearDown();
    }
    QmDispPubVars* pub() const { return QmDispPubVars::get(); }

    // One visible view filling a window of w x h pixels, parallel, looking down -z at the origin.
    DviewRec* fullView(int w, int h, float extent) { return disptest::fullView(pub(), w, h, extent); }

    // Rebuilds the pipe and lets the screen set the view up.
    void applyView() {
        diViewSetPipe();
        diGLDevViewSetup();
    }

    disptest::ErrorLog log_;
};

inline void glMatrix(GLenum which, double* m) { glGetDoublev(which, m); }

}  // namespace attribtest
