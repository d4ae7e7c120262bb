// The shader fixture over a fresh display state with the screen device and one full-window
// view, for entity shaders driven as drawing code drives them.
#pragma once

#include <epoxy/gl.h>

#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/gldev.h"
#include "disp/coords.h"
#include "reset_globals.h"
#include "shader_gl_fixture.h"

namespace shadertest {

class EntityGlTest : public ShaderGlTest {
protected:
    void SetUp() override {
        ShaderGlTest::SetUp();
        if (IsSkipped()) return;
        const i32 level = LgDisplayLevel;
        disptest::resetGlobals();
        LgDisplayLevel = level;
        QmGLResetStates();
        diSetDspDev(0);
        fullView(64, 64, 4.0f);
    }
    QmDispPubVars* pub() const { return QmDispPubVars::get(); }

    // One visible view over a window of w x h pixels, parallel, looking down -z at the origin.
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
    GLuint programInUse() const {
        GLint p = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &p);
        return static_cast<GLuint>(p);
    }
    std::vector<float> uniformF(const char* name, size_t n) const {
        std::vector<float> v(n, -99.0f);
        const GLuint p = programInUse();
        const GLint loc = glGetUniformLocation(p, name);
        if (loc >= 0) glGetUniformfv(p, loc, v.data());
        return v;
    }
    int uniformI(const char* name) const {
        int v = -99;
        const GLuint p = programInUse();
        const GLint loc = glGetUniformLocation(p, name);
        if (loc >= 0) glGetUniformiv(p, loc, &v);
        return v;
    }
};

}  // namespace shadertest
