// The library started on a window as a host starts it, with a scene of flat rectangles drawn
// by its scene callback: for off-screen renders read back and compared with the window.
#pragma once
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "RT/fbo_wrappers.h"
#include "RT/osr_internal.h"
#include "disp.h"
#include "gl_fixture.h"
#include "platform/test_hooks.h"
#include "reset_globals.h"
#include "norx_core.h"
#include "norx_gl.h"

namespace osrtest {

// An axis-aligned rectangle in the view plane z = 0, in a flat colour.
struct Rect {
    float x0, y0, x1, y1;
    u8 r, g, b;
};

inline std::vector<Rect>& scene() {
    static std::vector<Rect> rects;
    return rects;
}

inline i32 drawScene(i32) {
    QmDispPubVars* pub = QmDispPubVars::get();
    const _Dcolor& bg = LgColorEnv.colors[kClrBackground];
    pub->dev.dev.devClearView(0, 1, 0, &bg.r, nullptr);
    QmGLLighting(0);
    QmGLDepthTest(0);
    for (const Rect& q : scene()) {
        glColor3ub(q.r, q.g, q.b);
        glBegin(GL_QUADS);
        glVertex3f(q.x0, q.y0, 0);
        glVertex3f(q.x1, q.y0, 0);
        glVertex3f(q.x1, q.y1, 0);
        glVertex3f(q.x0, q.y1, 0);
        glEnd();
    }
    return 0;
}

class OsrGl : public disptest::GlTest {
protected:
    // A window of w x h whose one view shows `extent` units across its shorter side.
    void start(int w, int h, double extent) {
        makeCurrent(w, h);
        disptest::resetGlobals();
        HDC dc = gl_.dc();
        ASSERT_EQ(LuDispInit(0, &dc), 0);
        diFBOAvailForget();
        diWinResize(0, 0, w, h);
        diSetVuExt(extent);
        diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(drawScene), 0, 0);
        const _Dcolor paper = {10, 20, 30};
        diSetBgColor(&paper);
        started_ = true;
    }
    void SetUp() override { GlTest::SetUp(); }
    void TearDown() override {
        scene().clear();
        PfVideoDefaults();
        diOSRTilingLimitsForget();
        if (started_) LuDispExit();
        GlTest::TearDown();
    }
    // The adapter memory the video controller reports, and the tiling limits made from it.
    static void adapterMB(i32 mb) {
        PfSetVideoInt(0, "AdapterRAM", static_cast<uint32_t>(mb) * 1024u * 1024u);
        diOSRTilingLimitsForget();
    }
    // The window rendered off-screen at w x h with its background: RGBA rows from the bottom,
    // empty when the render failed.
    static std::vector<unsigned char> screenPixels(i32 w, i32 h) {
        unsigned char* px = nullptr;
        EXPECT_EQ(diOSRScreen2Pixels(w, h, 0, 0, 1, &px), 0);
        std::vector<unsigned char> out;
        if (px) out.assign(px, px + static_cast<size_t>(w) * h * 4);
        LuMemFree(&px);
        return out;
    }
    static disptest::Rgba at(const unsigned char* px, int w, int x, int y) {
        const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 4;
        return disptest::rgba(p[0], p[1], p[2], p[3]);
    }
    bool started_ = false;
};

// What a render must leave as it found it.
struct StateSnapshot {
    DwinRec win;
    i32 curVu;
    i32 printNoBg;
    i32 escapeDisable;
    i32 osrActive;
    GLint fbo;
    std::vector<disptest::Rgba> pixels;

    static StateSnapshot take() {
        StateSnapshot s{};
        QmDispPubVars* pub = QmDispPubVars::get();
        s.win = *pub->win;
        s.curVu = static_cast<i32>(pub->curVu - pub->win->views);
        s.printNoBg = LgPrintNoBackground;
        s.escapeDisable = LgEscapeDisable;
        s.osrActive = pub->osr.active;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &s.fbo);
        s.pixels = disptest::readPixels(0, 0, pub->win->width, pub->win->height);
        return s;
    }
    void expectSame(const StateSnapshot& o) const {
        EXPECT_EQ(std::memcmp(&win, &o.win, sizeof win), 0) << "window and views";
        EXPECT_EQ(curVu, o.curVu);
        EXPECT_EQ(printNoBg, o.printNoBg);
        EXPECT_EQ(escapeDisable, o.escapeDisable);
        EXPECT_EQ(osrActive, o.osrActive);
        EXPECT_EQ(fbo, o.fbo);
        EXPECT_TRUE(pixels == o.pixels) << "the window's pixels";
    }
};

}  // namespace osrtest
