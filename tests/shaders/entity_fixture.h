// The shader fixture over a fresh display state with the screen device and one full-window
// view, for entity shaders driven as drawing code drives them.
#pragma once

#include <epoxy/gl.h>

#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/glscreen.h"
#include "disp/coords.h"
#include "full_view.h"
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
    // The face in its own colour, without a light: full emission, no specular, opaque.
    void unlitFace(const _Dcolorf& colour) {
        DspFaceVars& f = pub()->face;
        f.front = colour;
        f.diffuse = 1.0f;
        f.specular = 0.0f;
        f.emission = 1.0f;
        f.transparency = 0.0f;
    }

    // One visible view over a window of w x h pixels, parallel, looking down -z at the origin.
    DviewRec* fullView(int w, int h, float extent) { return disptest::fullView(pub(), w, h, extent); }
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
