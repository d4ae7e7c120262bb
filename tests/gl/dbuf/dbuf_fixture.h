// A headless window set up as the library's drawing window for the double-buffering tests.
// Our surfaces alias front and back buffer, so the tests check the draw-buffer selection,
// the swap parity and the nesting; pixels only where one buffer suffices.
#pragma once
#include "disp/QmDispVars.h"
#include "core/config/disp_config.h"
#include "disp/config.h"
#include "gl/dbuf/dbuf_internal.h"
#include "gl_fixture.h"
#include "disp/glcontext.h"
#include "gl/context/gl_dev_state.h"
#include "reset_globals.h"

namespace echotest {

inline int& frames() {
    static int n = 0;
    return n;
}
inline i32 countFrame(i32) {
    ++frames();
    return 0;
}

class DbufTest : public disptest::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        ASSERT_EQ(diDblBufferNestLevel(), 0);
        disptest::resetGlobals();
        QmDispPubVars* pv = QmDispPubVars::get();
        pv->win->width = gl_.width();
        pv->win->height = gl_.height();
        pv->app.appDrawWorld = countFrame;
        pv->lim.frameTime = 0;
        HDC dc = gl_.dc();
        ASSERT_EQ(diGLDevStateInit(&dc, gl_.width(), gl_.height()), 0);
        repair_ = gDispWindowRepair;
        gDispWindowRepair = 3;
        frames() = 0;
        glDrawBuffer(GL_BACK);
    }
    void TearDown() override {
        gDispWindowRepair = repair_;
        diGLStringsFree();
        disptest::resetGlobals();
        GlTest::TearDown();
    }
    static GLint drawBuffer() {
        GLint b = 0;
        glGetIntegerv(GL_DRAW_BUFFER, &b);
        return b;
    }
    static u8 backFlag() { return gGLDev.backDraw; }
    static u8 parity() { return gGLDev.swapParity; }
    i32 repair_ = 3;
};

}  // namespace echotest
