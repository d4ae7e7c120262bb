// Stencil presets for sections, discs and caps, and the section and alternate clip planes.
#include <cstring>

#include "disp/DynSection.h"
#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/passes.h"
#include "disp/sectcap.h"
#include "gl/state/stencil_mask.h"
#include "norx_gl.h"
#include "platform/wgl.h"

namespace {

constexpr int kAltPlanes = 6;
// Planes switched on by diAltClipPlaneSet, so that diAltClipPlaneTmp can suspend and resume
// exactly these.
bool gAltMarked[kAltPlanes] = {};

void colorMask(int on) { QmGLColorMask(on, on, on, on); }

void stencil(GLenum func, int ref, GLenum sfail, GLenum dpfail, GLenum dppass) {
    QmGLStencilTest(1);
    QmGLStencilFunc(func, ref, 0xFF);
    QmGLStencilOp(sfail, dpfail, dppass);
}

// Marks an area: nothing drawn, every fragment writes 1.
void markStart() {
    colorMask(0);
    QmGLDepthTest(0);
    diSectStart();
    // With the depth test off, the depth-pass operation applies to each fragment, so hidden parts
    // are marked as well.
    stencil(GL_ALWAYS, 1, GL_KEEP, GL_REPLACE, GL_REPLACE);
}

// Drawing limited to where the stencil equals ref.
void drawWhere(int ref) {
    colorMask(1);
    QmGLDepthTest(1);
    stencil(GL_EQUAL, ref, GL_KEEP, GL_KEEP, GL_KEEP);
}

// Counting passes write no colour or depth.
void countPass(GLenum dpfail, GLenum dppass) {
    colorMask(0);
    QmGLDepthMask(0);
    stencil(GL_ALWAYS, 1, GL_KEEP, dpfail, dppass);
}

// The same operation runs whether the depth test passes or fails, so GL_ZERO also wipes the
// stencil where the cap itself is hidden.
void capPass(GLenum func, int ref, GLenum op) {
    colorMask(1);
    QmGLDepthMask(1);
    stencil(func, ref, GL_KEEP, op, op);
}

}  // namespace

// Marks the disc with 1 and then leaves drawing limited to it, until diStencilEnd lifts the limit.
void diStencilDrawCir(double radius, const double* centre) {
    markStart();
    QmDispPubVars* pub = QmDispPubVars::get();
    Dcircle3Rec c;
    std::memset(&c, 0, sizeof c);
    const _Dcolor& col = LgColorEnv.colors[0];   // not written: the colour mask is off
    c.at = {0, col.r, col.g, col.b, 0, 0};
    c.fill = 1;
    if (pub->curVu) c.plane = pub->curVu->orient;
    else c.plane = {1, {0, 0, 0}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    // Only x and y of the centre are used; the third row keeps the offset of the plane chosen
    // above.
    c.plane.m[0][3] = centre[0];
    c.plane.m[1][3] = centre[1];
    // The matrix now holds a translation, so it may no longer pass for the identity.
    c.plane.ident = 0;
    c.radius = radius;
    pub->dev.ent.entCircle3(0, &c);
    drawWhere(1);
}

// The expected order is 1, draw the mask, then 2 or -2 to draw inside or outside it, then another
// value to finish.
void diStencilMode(i32 mode) {
    switch (mode) {
    case 1:
        markStart();
        break;
    case 2:
        drawWhere(1);
        break;
    case -2:
        drawWhere(0);   // outside the marked area
        break;
    default:
        diStencilEnd();
        break;
    }
}

void diStencilEnd() {
    colorMask(1);
    QmGLDepthTest(1);
    QmGLStencilTest(0);
}

// Modes 1 and 2 count layers up and down, hidden or not, and 3 and 5 draw the cap from the count.
// Two layers up and one down leave 1, where mode 3 draws; mode 5 needs 2 or more, since GL_LESS
// asks for 1 < stencil. GL_DECR stops at 0, so counting up has to come first: down then up would
// leave 1 instead of 0.
void diClipSetBuff(i32 mode) {
    QmDispPubVars::get()->pass.stencilClip = mode == 0 ? 3 : mode;
    switch (mode) {
    case 1:
        countPass(GL_INCR, GL_INCR);
        break;
    case 2:
        countPass(GL_DECR, GL_DECR);
        break;
    case 3:
        capPass(GL_EQUAL, 1, GL_KEEP);
        break;
    case 5:
        capPass(GL_LESS, 1, GL_KEEP);
        break;
    default:
        colorMask(1);
        QmGLDepthMask(1);
        QmGLStencilTest(0);
        break;
    }
}

// Works by parity on an area already marked 1: one layer inverts 1 to 254, a second brings it back
// to 1. The cap therefore appears where the number of layers is odd, and zeroes the stencil there.
// Unmarked pixels alternate between 0 and 255 and never match 254. Other modes change nothing.
void diClipSetBuff2(i32 mode) {
    if (mode == 1 || mode == 2) countPass(GL_INVERT, GL_INVERT);
    else if (mode == 3) capPass(GL_EQUAL, 254, GL_ZERO);
}

// Mode 1 counts only fragments that pass the depth test, mode 2 zeroes the stencil under what is
// drawn, and mode 3 draws where the count is not 0.
void diClipSetBuff3(i32 mode) {
    if (mode == 1) countPass(GL_KEEP, GL_INCR);
    else if (mode == 2) countPass(GL_ZERO, GL_ZERO);
    else if (mode == 3) capPass(GL_NOTEQUAL, 0, GL_KEEP);
}

i32 diStencilCheck() {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    // The presets compare under the mask 0xFF and use values up to 255, which takes eight bits.
    return bits >= 8 ? 1 : 0;
}

void diClipPln(i32 on) {
    QmDispPubVars* pub = QmDispPubVars::get();
    i32* flags = pub->sect.flags;
    // Cleared first, so that switching off, or a plane that drops out, leaves no old flag behind.
    for (int i = 0; i < 6; ++i) flags[i] = 0;
    if (!on) return;
    const DynSection& dyn = pub->dyn;
    if (dyn.mode() == 4) {
        const i32 act = LgActClipPln;
        if (act >= 0 && act < 3) {   // the second set has three planes
            diClipPlnEqUpd(act);
            flags[act] = 1;
        }
        for (i32 i = 0; i < 3; ++i) {
            if (i == act || !dyn.plane2IsOn(i)) continue;
            diClipPlnEqUpd(i);
            // The active plane has 1 and the others that are on have 2; with no active plane all
            // have 1. With plane 1 active and all three on, the flags are 2, 1, 2.
            flags[i] = act < 0 ? 1 : 2;
        }
        return;
    }
    const int n = dyn.planeCount();
    for (int k = 0; k < n; ++k) {
        i32 id = -1;
        // The first plane that fails ends the loop; planes set before it keep their flags.
        if (diSectPlaneId(k, &id) != 0) break;
        if (id < 0 || id >= 6) break;
        diClipPlnEqUpd(id);
        flags[id] = 1;
    }
}

i32 diAltClipPlaneSet(i32 i, const double* plane) {
    if (i < 0 || i >= kAltPlanes) return 1;
    if (plane) {
        QmGLClipPlane(i, 1);
        // OpenGL transforms the equation by the modelview matrix current at this call, so that
        // matrix must be in place beforehand.
        glClipPlane(GL_CLIP_PLANE0 + i, plane);
        gAltMarked[i] = true;
    } else {
        QmGLClipPlane(i, 0);
        gAltMarked[i] = false;
    }
    return 0;
}

// OpenGL keeps the equation of a disabled plane, so switching back on needs no new one.
void diAltClipPlaneTmp(i32 on) {
    for (int i = 0; i < kAltPlanes; ++i)
        if (gAltMarked[i]) QmGLClipPlane(i, on ? 1 : 0);
}

void glStencilMaskBegin(bool clear) {
    if (clear && wglGetCurrentContext()) {
        // glClear obeys the scissor box: with scissoring on, only pixels inside it return to 0.
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    colorMask(0);
    QmGLDepthTest(0);
    stencil(GL_ALWAYS, 1, GL_KEEP, GL_REPLACE, GL_REPLACE);
}

// The marks stay in the stencil buffer for later tests. The depth test is switched on whatever it
// was before the marking.
void glStencilMaskEnd() {
    colorMask(1);
    QmGLDepthTest(1);
    QmGLStencilTest(0);
}
