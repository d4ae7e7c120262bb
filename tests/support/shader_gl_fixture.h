// A headless context whose GL level the shader layer sees as the library would choose it,
// with the display state's lights off. TearDown stops the shader layer (programs, modules,
// the noise texture) before the context goes, since its caches are process-wide.
#pragma once

#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "PkDi/GLSLProgram.h"
#include "PkDi/GLSLShader.h"
#include "disp/QmDispVars.h"
#include "disp/globals.h"
#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "gl_fixture.h"
#include "norx_gl.h"

namespace shadertest {

inline int contextLevel() {
    const int v = epoxy_gl_version();
    return v >= 32 ? 32 : v >= 21 ? 21 : v >= 20 ? 20 : 15;
}

inline std::string shaderLog(GLuint program) {
    GLint n = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &n);
    std::string s(static_cast<size_t>(n > 0 ? n : 1), '\0');
    glGetProgramInfoLog(program, n, nullptr, s.data());
    return s;
}

class ShaderGlTest : public disptest::GlTest {
protected:
    void SetUp() override {
        disptest::GlTest::SetUp();
        savedLevel_ = LgDisplayLevel;
        savedPixel_ = LgVisualEnv.sw[kVisPixelLighting];
        LgDisplayLevel = contextLevel();
        if (LgDisplayLevel < 20) GTEST_SKIP() << "no GLSL below GL 2.0";
        pixelLighting(false);
        for (DlightRec& L : QmDispPubVars::get()->lights) L = DlightRec{};
    }
    void TearDown() override {
        if (LgDisplayLevel >= 20) {
            diShdrDelAllShaders();
            diShdrNoise3DDel();
            diShdrOff();
        }
        for (DlightRec& L : QmDispPubVars::get()->lights) L = DlightRec{};
        LgDisplayLevel = savedLevel_;
        LgVisualEnv.sw[kVisPixelLighting] = savedPixel_;
        disptest::GlTest::TearDown();
    }
    static void pixelLighting(bool on) { LgVisualEnv.sw[kVisPixelLighting] = on ? 1 : 0; }

    // One vertex with its normal, fed where the level's vertex stages read them.
    static void vertex(float x, float y, float z, float nx, float ny, float nz) {
        if (LgDisplayLevel > 20) {
            glVertexAttrib3f(1, nx, ny, nz);
            glVertexAttrib3f(0, x, y, z);
        } else {
            glNormal3f(nx, ny, nz);
            glVertex3f(x, y, z);
        }
    }
    // A square of side 2 s at depth z facing +z.
    static void quad(float s, float z = 0.0f) {
        glBegin(GL_QUADS);
        vertex(-s, -s, z, 0, 0, 1);
        vertex(s, -s, z, 0, 0, 1);
        vertex(s, s, z, 0, 0, 1);
        vertex(-s, s, z, 0, 0, 1);
        glEnd();
    }

    i32 savedLevel_ = 0;
    u8 savedPixel_ = 0;
};

}  // namespace shadertest
