// The headless GL fixture over a fresh display state whose window record matches the context.
#pragma once

#include "attrib_fixture.h"
#include "disp/coords.h"
#include "disp/gldev.h"
#include "full_view.h"
#include "gl_fixture.h"
#include "norx_gl.h"

namespace attribtest {

class AttribGlTest : public disptest::GlTest {
protected:
    void SetUp() override {
        disptest::GlTest::SetUp();
        resetDisplayState();
        QmDispPubVars::get()->dev.dev.devSetLight = recordLight;
        LgDspUtil = {diLighting_GL_15, nullptr};
        log_.clear();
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
