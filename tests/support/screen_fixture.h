// The screen fixture of the GL tests: by default a 64 x 64 window whose only view shows object
// x and y from -16 to 16 (2 pixels a unit, origin at the centre), with the screen device
// installed over freshly reset globals at the fixed-function level.
#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/coords.h"
#include "disp/glscreen.h"
#include "disp/gllevel.h"
#include "disp/glstate.h"
#include "disp/views.h"
#include "gl_fixture.h"
#include "reset_globals.h"
#include "norx_gl.h"

namespace screentest {

class ScreenGl : public disptest::GlTest {
protected:
    static constexpr int kSize = 64;

    // A window of size x size pixels whose view 0 shows `across` object units from side to side.
    explicit ScreenGl(int size = kSize, double across = kSize / 2.0) : size_(size), across_(across) {}

    void SetUp() override {
        GlTest::SetUp();
        if (size_ != gl_.width()) makeCurrent(size_, size_);
        // The immediate-mode paths at the fixed-function level, whatever ran before.
        level_ = LgDisplayLevel;
        vbo_ = LgVBODisp;
        disptest::resetGlobals();
        LgDisplayLevel = 15;
        LgVBODisp = 0;
        pub = QmDispPubVars::get();
        DwinRec* w = pub->win;
        w->width = size_;
        w->height = size_;
        diInitVuWin(w, 0, across_);
        w->views[0].visible = 1;
        pub->curVu = &w->views[0];
        diGLDevInstall();
        pub->dev.devCode = kDspDevScreen;
        pub->dev.dev.devSetView();
        DspSetMat();
        QmGLResetStates();
        QmGLLighting(0);
        QmGLCullFace(0);
        QmGLDepthTest(0);
        QmGLClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void TearDown() override {
        disptest::resetGlobals();
        LgDisplayLevel = level_;
        LgVBODisp = vbo_;
        GlTest::TearDown();
    }

    // The pixel that shows object point (x, y) in the 64 x 64 window.
    disptest::Rgba at(double x, double y) const {
        return disptest::readPixel(static_cast<int>(kSize / 2 + 2 * x), static_cast<int>(kSize / 2 + 2 * y));
    }

    QmDispPubVars* pub = nullptr;

private:
    int size_;
    double across_;
    i32 level_ = 0, vbo_ = 0;
};

// Collects what GL draws in feedback mode (window coordinates, 3D with colour).
class Feedback {
public:
    Feedback() : buf_(1 << 16) {
        glFeedbackBuffer(static_cast<GLsizei>(buf_.size()), GL_3D_COLOR, buf_.data());
        glRenderMode(GL_FEEDBACK);
    }
    struct Prim {
        GLenum kind;                     // GL_POINT_TOKEN, GL_LINE_TOKEN, GL_POLYGON_TOKEN ...
        std::vector<std::vector<float>>  vertices;   // x, y, z, r, g, b, a each
    };
    // Ends feedback and decodes the buffer.
    std::vector<Prim> end() {
        const GLint n = glRenderMode(GL_RENDER);
        std::vector<Prim> out;
        for (GLint i = 0; i < n;) {
            const GLenum token = static_cast<GLenum>(buf_[i++]);
            int count = 0;
            Prim p{token, {}};
            if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
                token == GL_COPY_PIXEL_TOKEN) count = 1;
            else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) count = 2;
            else if (token == GL_POLYGON_TOKEN) count = static_cast<int>(buf_[i++]);
            else if (token == GL_PASS_THROUGH_TOKEN) { ++i; continue; }
            for (int k = 0; k < count; ++k, i += 7) p.vertices.emplace_back(buf_.begin() + i, buf_.begin() + i + 7);
            out.push_back(p);
        }
        return out;
    }

private:
    std::vector<GLfloat> buf_;
};

}  // namespace screentest
