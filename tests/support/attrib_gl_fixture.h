// The headless GL fixture over a fresh display state whose window record matches the context.
#pragma once

#include "attrib_fixture.h"
#include "disp/coords.h"
#include "disp/glscreen.h"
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
    DviewRec* fullView(int w, int h, float extent) {
        DwinRec* win = pub()->win;
        win->width = w;
        win->height = h;
        win->y = 0;
        win->rowOffset = 0;
        win->pixelAspect = 1.0f;
        DviewRec* v = &win->views[0];
        v->visible = 1;
        v->perspective = 0;
        v->clipMode = 0;
        v->orient = {1, {0, 0, 0}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
        v->extent = extent;
        v->front = extent;
        v->back = -extent;
        v->eye = 2 * extent;
        v->left = 0;
        v->right = static_cast<float>(w - 1);
        v->top = 0;
        v->bottom = static_cast<float>(h - 1);
        v->width = static_cast<float>(w);
        v->height = static_cast<float>(h);
        pub()->curVu = v;
        return v;
    }

    // Rebuilds the pipe and lets the screen set the view up.
    void applyView() {
        diViewSetPipe();
        diGLDevViewSetup();
    }

    disptest::ErrorLog log_;
};

inline void glMatrix(GLenum which, double* m) { glGetDoublev(which, m); }

}  // namespace attribtest
