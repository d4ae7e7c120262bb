// Drawing into the back buffer or the front buffer, the window's buffer mode, and the repaint.
// The pixel format swaps by copying, so the back buffer still holds the finished picture after
// a swap: temporary graphics drawn into the front buffer are erased by swapping again.
#include <epoxy/gl.h>

#include "core/disp_err.h"
#include "core/views/view_camera_bkgd.h"
#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/config.h"
#include "disp/dbuf.h"
#include "disp/frame.h"
#include "disp/glcontext.h"
#include "disp/gllevel.h"
#include "disp/glscreen.h"
#include "disp/glstate.h"
#include "disp/lights.h"
#include "disp/output.h"
#include "gl/context/context_strings.h"
#include "gl/dbuf/dbuf_dev.h"
#include "gl/dbuf/dbuf_internal.h"
#include "norx_core.h"
#include "platform/gdi.h"

namespace {

// Depth of nested back-buffer requests: diDblBufferSwitch makes it 1 on entering, adds one for
// each further request, and returns it to 0 on leaving.
i32 gNestLevel = 0;
i32* gNestHints = nullptr;   // one hint kind per nesting level
i32 gNestCap = 0;
i32 gFboEcho = -1;           // undecided

constexpr i32 kRepairQuickFill = 3;
constexpr i32 kRepairDblBuffer = 4;

DwinRec* win() { return QmDispPubVars::get()->win; }
double frameTime() { return QmDispPubVars::get()->lim.frameTime; }

// With repair mode 4, front drawing goes to both buffers, so the back buffer receives the same
// graphics.
GLenum frontBuffer() { return dbufdev::windowRepair() == kRepairDblBuffer ? GL_FRONT_AND_BACK : GL_FRONT; }

void swapNow() {
    SwapBuffers(dbufdev::dc());
    // The parity flips on every swap; diDblBufferModeChange reads it to decide whether one more
    // swap is due.
    dbufdev::parity() ^= 1;
}

// The clear that diClearScreen makes, without the echo brackets.
void clearWindow() {
    const DclearBkgd b = diClearBkgd();
    diGLDevClearScreen(b.kind, b.color, b.data, 0);
}

// The save buffer sized for the whole window; null (and the picture is redrawn instead)
// when it cannot be had, so that a resized window is never read past the buffer's end.
u8* saveBuffer() {
    const DwinRec* w = win();
    if (w->width < 1 || w->height < 1) return nullptr;
    return diGLPixelSaveBuffer(w->width, w->height);
}

void savePicture(u8* buf) {
    diPixelOpBegin(1);
    ddSetPixelMapping(0, 0);
    glReadPixels(0, 0, win()->width, win()->height, GL_RGBA, GL_UNSIGNED_BYTE, buf);
    diPixelOpEnd();
}

void putPicture(const u8* buf) {
    diPixelOpBegin(1);
    ddSetPixelMapping(0, 0);
    glRasterPos2i(0, 0);
    glDrawPixels(win()->width, win()->height, GL_RGBA, GL_UNSIGNED_BYTE, buf);
    diPixelOpEnd();
}

// The two tests leave a middle band. With thresholds of 1000 and 5000, a frame time of 3000 lets
// diDblBufferRestore copy pixels, while diDblBufferModeChange still redraws.
bool noFrameTime() { return frameTime() <= dbufdev::copyLow(); }
bool usableFrameTime() { return frameTime() > dbufdev::copyHigh(); }

// The level is used as an index, so the capacity must exceed it: level 10 with capacity 10 grows
// to 20. New slots start at -1, and the globals change only once the resize has succeeded.
bool nestGrow(i32 level) {
    if (level < gNestCap) return true;
    i32 cap = gNestCap;
    while (cap <= level) cap += 10;
    i32* p = gNestHints;
    if (LuMemResize(size_t(cap) * sizeof(i32), &p)) return false;
    for (i32 i = gNestCap; i < cap; ++i) p[i] = -1;
    gNestHints = p;
    gNestCap = cap;
    return true;
}

}  // namespace

i32 diDblBufferNestLevel() { return gNestLevel; }

i32 diDblBufferNestHint(i32 level) { return level >= 0 && level < gNestCap ? gNestHints[level] : -1; }

void diFBOEchoStatusReset() { gFboEcho = -1; }

void diDblBufferNestFree() {
    LuMemFree(&gNestHints);
    gNestCap = 0;
}

// Switching on copies the picture into the back buffer, then directs drawing to the front.
// Switching off swaps, which replaces the temporary graphics with that picture.
i32 diDblBufferEcho(i32 on) {
    if (on) {
        // Must come before the restore, which returns at once while the flag is clear.
        dbufdev::backFlag() = 1;
        glDrawBuffer(GL_BACK);
        diDblBufferRestore(nullptr);
        glDrawBuffer(frontBuffer());
    } else {
        if (dbufdev::backFlag()) swapNow();
        dbufdev::backFlag() = 0;
    }
    return 0;
}

i32 diDblBufferSwap(i32 force) {
    if (dbufdev::backFlag() || force) swapNow();
    return 0;
}

i32 diDblBufferSet(i32 mode) {
    if (mode < 0 || mode > 3) {
        dspErr(194);
        return 1;
    }
    DwinRec* w = win();
    if (mode < 3 && w->bufferMode == 3) {
        // Mode 1 is in force during the change, so a switch away from mode 3 takes the redraw
        // path; only mode 2 puts back a saved picture there.
        w->bufferMode = 1;
        diDblBufferModeChange(0);
    } else if (mode == 3 && w->bufferMode != 3) {
        w->bufferMode = 1;
        diDblBufferModeChange(1);
    }
    w->bufferMode = mode;
    return 0;
}

// Only the outermost pair changes buffers: on, on, off, off gives levels 1, 2, 1, 0, and the two
// middle calls just count. Buffer mode 0 refuses the back buffer and keeps the flag clear. The
// rectangle arguments are ignored.
i32 diDblBufferSwitch(i32 on, i32 hint, i32, i32, i32, i32) {
    const u8 want = on ? 1 : 0;
    u8& flag = dbufdev::backFlag();
    if (want && flag) {
        ++gNestLevel;
    } else if (want == flag) {
        return 0;
    } else if (!want && gNestLevel >= 2) {
        --gNestLevel;
        return 0;
    } else {
        DwinRec* w = win();
        if (w->bufferMode == 0) {
            flag = 0;
            return 0;
        }
        // Set before diDblBufferModeChange, which reads the flag to choose its draw buffer.
        flag = want;
        gNestLevel = want ? 1 : 0;
        if (w->bufferMode == 3) {
            glDrawBuffer(want ? GL_BACK : frontBuffer());
            dbufdev::parity() = want ? 0 : 1;
        } else {
            diDblBufferModeChange(want);
        }
    }
    if (want && flag) {
        if (!nestGrow(gNestLevel)) return 1;
        gNestHints[gNestLevel] = hint;
    }
    return 0;
}

i32 diSwapHintRect(i32 hint, i32, i32, i32, i32) {
    // The outermost level keeps the hint it was opened with; only deeper levels can be changed
    // here.
    if (gNestLevel > 1 && gNestLevel < gNestCap) gNestHints[gNestLevel] = hint;
    return 0;
}

i32 diDrawBufferSet(i32 which) {
    switch (which) {
        case 0: glDrawBuffer(GL_BACK); break;
        case 2: glDrawBuffer(GL_FRONT_AND_BACK); break;
        case 3: glDrawBuffer(GL_NONE); break;
        default: glDrawBuffer(frontBuffer()); break;
    }
    return 0;
}

i32* diDrawBufferGet(i32* out) {
    GLint b = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER, &b);
    // Anything but none or back reads as 1, so GL_FRONT_AND_BACK is reported as 1, not as the 2
    // that diDrawBufferSet takes.
    if (out) *out = b == GL_NONE ? 3 : b == GL_BACK ? 0 : 1;
    return out;
}

i32 diWinRepaint(const float* rect) {
    const i32 code = QmDispPubVars::get()->dev.devCode;
    // Pick and extent devices do not repaint the window; diWinRedraw itself makes no such check.
    if (code == kDspDevPick || code == kDspDevPickVar || code == kDspDevExtent) return 0;
    return diWinRedraw(rect);
}

i32 diWinRedraw(const float* rect) {
    if (!QmDispPubVars::get()->dbuf.repaintEnable) return 0;
    if (rect && dbufdev::windowRepair() == kRepairQuickFill) {
        const float x0 = rect[0], x1 = rect[1], y0 = rect[2], y1 = rect[3];
        diDblBufferSwitch(1, 3, i32(x0), i32(win()->height - y1), i32(x1 - x0 + 1), i32(y1 - y0 + 1));
        diDrawEachVu();
        diDblBufferSwitch(0, 0, 0, 0, 0, 0);
    } else {
        diDrawEachVu();
    }
    return 0;
}

i32 diDblBufferRestore(const float* rect) {
    if (!dbufdev::backFlag()) return 0;
    // The whole window is redrawn here, even when a rectangle was given.
    if (noFrameTime()) return diWinRedraw(nullptr);
    diPixelOpBegin(1);
    GLint vp[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, vp);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    ddSetPixelMapping(0, 0);
    i32 x = 0, y = 0, w = win()->width, h = win()->height;
    if (rect) {
        x = i32(rect[0]);
        // The rectangle is x0, x1, y0, y1 with inclusive edges and y counted from the top, while
        // GL counts from the bottom. In a window 600 high, {10, 109, 20, 69} gives x 10, y 531,
        // width 100, height 50.
        y = i32(win()->height - rect[3]);
        w = i32(rect[1] - rect[0] + 1);
        h = i32(rect[3] - rect[2] + 1);
    }
    glRasterPos2i(x, y);
    glCopyPixels(x, y, w, h, GL_COLOR);
    glViewport(vp[0], vp[1], vp[2], vp[3]);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    diPixelOpEnd();
    return 0;
}

// Moves the window between direct and back-buffer drawing, keeping its picture. The picture is
// read before anything is cleared and then put back; without a saved copy, the views are drawn
// again at the end.
i32 diDblBufferModeChange(i32 on) {
    const bool back = dbufdev::backFlag() != 0;
    const bool dbl = dbufdev::windowRepair() == kRepairDblBuffer;
    bool redraw = false;
    u8* buf = nullptr;
    if (on) {
        if (usableFrameTime() && (buf = saveBuffer())) {
            savePicture(buf);
            clearWindow();
            glFlush();
            glDrawBuffer(back ? GL_FRONT_AND_BACK : GL_FRONT);
            putPicture(buf);
            if (back) glDrawBuffer(GL_BACK);
            // Repair mode 4 overrides the choice above, matching the order of tests in the redraw
            // branch.
            if (dbl) glDrawBuffer(GL_FRONT_AND_BACK);
        } else {
            clearWindow();
            glFlush();
            glDrawBuffer(dbl ? GL_FRONT_AND_BACK : back ? GL_BACK : GL_FRONT);
            redraw = true;
        }
    } else {
        if (win()->bufferMode == 2 && usableFrameTime() && (buf = saveBuffer())) savePicture(buf);
        else redraw = true;
        glDrawBuffer(GL_FRONT_AND_BACK);
        clearWindow();
        glDrawBuffer(GL_BACK);
        glFlush();
        if (dbufdev::parity() == 0) {
            u8& flag = dbufdev::backFlag();
            const u8 was = flag;
            // An unforced swap needs the flag set, so it is raised for this one call and then put
            // back.
            flag = 1;
            diDblBufferSwap(0);
            flag = was;
        }
        if (!redraw) putPicture(buf);
    }
    glMatrixMode(GL_MODELVIEW);
    diZbufferSet(dbufdev::zbufferState() & 1);
    diResetLites();
    if (redraw) diWinRedraw(nullptr);
    else QmDispPubVars::get()->dev.dev.devSetView();
    return 0;
}

i32 diFBOEchoStatus() {
    // These settings are tested on every call, so changing them takes effect at once; only the
    // vendor and availability answer below is cached.
    if (!LgFrameBufferEnable || LgAntiAliasLevel == 2 || QmDispPubVars::get()->dyn.isEnabled()) return 0;
    if (gFboEcho < 0) {
        if (diGLVendorIs("intel")) {
            gFboEcho = 0;
        } else {
            gFboEcho = diFBOAvail() ? 1 : 0;
            if (gFboEcho) {
                i32* w = QmDispPubVars::get()->osr.fboEcho;
                w[0] = w[1] = w[2] = 0;
            }
        }
    }
    return gFboEcho;
}

i32 diAltBufferEnabled() {
    // A positive echo status wins; otherwise the buffer-region flag decides.
    const i32 fbo = diFBOEchoStatus();
    return fbo ? fbo : dbufdev::bufferRegion();
}
