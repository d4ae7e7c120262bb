// The wire-buffer GL tests: the library started on the fixture's context with a current
// context handle, an orthographic view of -10..10 on 64 x 64 pixels, the client vertex array
// on, and helpers that draw the same geometry immediately to compare pixels.
#pragma once
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "PkDi/Context.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/gllevel.h"
#include "disp/module.h"
#include "disp/output.h"
#include "disp/vbo.h"
#include "gl_fixture.h"
#include "host_fixture.h"
#include "recorder.h"
#include "vbo_names.h"
#include "vbo/vbo_gl.h"

namespace wiretest {

class WireGl : public vbotest::HostGl {
protected:
    void SetUp() override {
        HostGl::SetUp();
        pub = QmDispPubVars::get();
        savedAttrib_ = pub->dev.dev.devSetAttrib;
        rec::reset();
        rec::install<0>(pub->dev.dev, {"devSetAttrib"});
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-10, 10, -10, 10, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glUseProgram(0);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glEnableClientState(GL_VERTEX_ARRAY);
        glColor3f(1, 1, 1);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Angular steps without a view: the print step stands in for the zoom.
        savedPrint_ = LgPrintActive;
        LgPrintActive = 1;
        pub->grow.printArcStep = 10.0f;
    }
    void TearDown() override {
        LgPrintActive = savedPrint_;
        LgDspPtrs = DspPtrs{};
        diSetAppDefaults();
        diVBOUploadFailNext(0);
        pub->dev.dev.devSetAttrib = savedAttrib_;
        rec::reset();
        glDisableClientState(GL_VERTEX_ARRAY);
        HostGl::TearDown();
    }
    static int liveNames() { return vbotest::liveBufferNames(); }
    // The pixels after clearing and drawing.
    template <class F>
    std::vector<disptest::Rgba> drawn(F draw) {
        glClear(GL_COLOR_BUFFER_BIT);
        draw();
        glFinish();
        return pixels();
    }
    static void immediate(GLenum mode, const std::vector<float>& xyz) {
        glBegin(mode);
        for (size_t i = 0; i + 2 < xyz.size(); i += 3) glVertex3fv(&xyz[i]);
        glEnd();
    }
    static int lit(const std::vector<disptest::Rgba>& px) {
        int n = 0;
        for (const auto& p : px) n += p.r > 0 ? 1 : 0;
        return n;
    }

    QmDispPubVars* pub = nullptr;

private:
    i32 (*savedAttrib_)(const DwireAt*) = nullptr;
    i32 savedPrint_ = 0;
};

}  // namespace wiretest
