// Pixel mapping for device-space drawing and the text projection of the font code.
#include <epoxy/gl.h>

#include <cstring>

#include "disp/QmDispVars.h"
#include "disp/globals.h"
#include "disp/glstate.h"
#include "norx_gl.h"

namespace {
// Replaces the GL matrices for pixel drawing and for text, and puts them back afterwards. Pixel
// mappings are counted in pixMapDepth, which the text entries read, while the text projection also
// swaps the view scale and pipe matrix and can be saved only one level deep.
i32 gLastFlip = 0;
bool gTextPushed = false;

// The text projection save area: one level.
DviewRec gSavedView;
_Dmatrix3 gSavedPipe;

void setIdentity(double (&m)[3][4]) { std::memcpy(m, LgIdentMat.m, sizeof m); }
[[maybe_unused]] void setIdentity(_Dmatrix3& m) { m = LgIdentMat; }
}  // namespace

void ddSetPixelMapping(i32 push, i32 flip) {
    QmDispPubVars* pv = QmDispPubVars::get();
    const DwinRec* w = pv->win;
    if (!w) return;
    QmGLViewport(w->x, w->rowOffset, w->width, w->height);
    glMatrixMode(GL_MODELVIEW);
    if (push) glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    if (push) glPushMatrix();
    glLoadIdentity();
    // A flip of 2 repeats the last one used.
    if (flip == 2) flip = gLastFlip;
    double bottom = w->rowOffset, top = w->height;
    if (flip != 0) {
        // Exchanging bottom and top makes y grow downwards.
        bottom = w->height;
        top = w->rowOffset;
    }
    glOrtho(w->x, w->width, bottom, top, -1, 1);
    gLastFlip = flip;
    // Only a pushed mapping counts, and only that one is to be undone by ddRestoreMapping.
    if (push) ++QmDispPriVars::get()->gl.pixMapDepth;
}

void ddRestoreMapping() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    QmDispPubVars* pv = QmDispPubVars::get();
    const DwinRec* w = pv->win;
    const DviewRec* v = pv->curVu;
    if (w && v)
        QmGLViewport(static_cast<int>(v->left), static_cast<int>(w->y - 1 + w->height + w->rowOffset - v->bottom),
                     static_cast<int>(v->width), static_cast<int>(v->height));
    i32& depth = QmDispPriVars::get()->gl.pixMapDepth;
    if (depth > 0) --depth;
}

void glFontPushProjection(i32 world, double depth) {
    QmDispPubVars* pv = QmDispPubVars::get();
    DviewRec* v = pv->curVu;
    if (!v) return;
    gSavedView = *v;
    std::memcpy(&gSavedPipe, &pv->proj.pipe, sizeof gSavedPipe);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    const double w = v->width, h = v->height;
    // Near 1 and far -1 cancel glOrtho's usual z reversal, so d is used directly as normalized
    // depth.
    glOrtho(-w / 2, w / 2, -h / 2, h / 2, 1, -1);
    double d = depth;
    if (world) {
        const double eye = v->eye, front = v->front, back = v->back;
        // The eye cancels out: front 10, back -10 and depth 5 give -10 / 20 = -0.5.
        d = (2 * (eye - depth) - (front + back + 2 * eye)) / (front - back);
    }
    if (d < -1) d = -0.99999;
    else if (d > 1) d = 0.99999;
    glTranslated(0, 0, d);
    v->sx = v->sy = 1.0f;
    setIdentity(pv->proj.pipe.m);
    gTextPushed = true;
}

void glFontPopProjection() {
    // A push that found no view changed nothing, so there is nothing to pop.
    if (!gTextPushed) return;
    gTextPushed = false;
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    QmDispPubVars* pv = QmDispPubVars::get();
    if (!pv->curVu) return;
    *pv->curVu = gSavedView;
    std::memcpy(&pv->proj.pipe, &gSavedPipe, sizeof gSavedPipe);
}
