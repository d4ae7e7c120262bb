// Clearing a view or the window with its background: plain colour, gradient or image.
#include <epoxy/gl.h>

#include "disp/QmDispVars.h"
#include "disp/config.h"
#include "disp/gllevel.h"
#include "disp/glscreen.h"
#include "disp/glstate.h"
#include "disp/output.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "norx_gl.h"

namespace {

// Clears colour and depth, then paints an optional background over the cleared area.
// diGLDevClearView sets the scissor box to the view or the whole window and hands over to
// diGLDevClearScreen, which clears and then picks the image ahead of the gradient. Both
// backgrounds go out as one quad placed from the current view, so with no current view only the
// plain colour appears. The image settings come from the shared LgBkgdImage, not from the
// arguments.
enum : i32 { kCenter = 1, kTile = 2, kStretch = 3, kFixedX = 4, kFixedY = 5 };

DtexQuadRec backgroundQuad() {
    DtexQuadRec q{};
    q.at = DwireAt{kAtNoBoxTest, 0, 0, 0, 0, 1};
    q.opacity = 1.0f;
    return q;
}

void drawQuad(const DtexQuadRec& q) { QmDispPubVars::get()->dev.ent.entTextureQuad2(&q); }

void drawBackgroundImage() {
    const QmDispPubVars* pub = QmDispPubVars::get();
    const DviewRec* v = pub->curVu;
    const DwinRec* win = pub->win;
    i32 iw = 0, ih = 0;
    // Guards the divisions by iw and ih below: an image whose size can't be read, or is zero,
    // takes the fallbacks instead.
    const bool sized = diImageSize(LgBkgdImage.path, &iw, &ih) == 0 && iw > 0 && ih > 0;
    DtexQuadRec q = backgroundQuad();
    q.image = LgBkgdImage.path;
    const i32 mode = LgBkgdImage.mode;
    if (mode == kTile || mode == kStretch) {
        q.width = v->width;
        q.height = v->height;
        if (mode == kTile) {
            q.texScaleFlag = 1;
            // Number of repeats across the view: a view 800 wide with an image 200 wide gives 4.
            q.texScaleU = sized ? q.width / iw : 1.0;
            q.texScaleV = sized ? q.height / ih : 1.0;
        }
    } else {
        double w = 0, h = 0;
        if (sized && mode == kCenter) {
            w = iw;
            h = ih;
        } else if (sized && mode == kFixedX) {
            w = v->sx * LgBkgdImage.size;
            // Height follows from the width to keep the proportions: sx 10 and size 20 give w =
            // 200, and a 400 x 300 image then gets h = 150.
            h = ih * w / iw;
        } else if (sized && mode == kFixedY) {
            h = v->sy * LgBkgdImage.size;
            w = iw * h / ih;
        }
        // An off-screen image of another size shows the picture at the size it has on the screen.
        if (pub->osr.active && win) {
            const i32 sw = diOSRSavedWidth(), sh = diOSRSavedHeight();
            if (sw > 0) w *= double(win->width) / sw;
            if (sh > 0) h *= double(win->height) / sh;
        }
        q.width = w;
        q.height = h;
        // Centres the picture. One larger than the view gets a negative offset and overhangs both
        // sides equally: w = 1000 in a view of 800 gives x = -100.
        q.x = static_cast<float>((v->width - w) * 0.5);
        q.y = static_cast<float>((v->height - h) * 0.5);
    }
    drawQuad(q);
}

void drawGradient() {
    QmDispPubVars* pub = QmDispPubVars::get();
    const DspOsrVars& o = pub->osr;
    DtexQuadRec q = backgroundQuad();
    if (o.tiling) {
        // One gradient spans every tile of the image.
        q.x = -static_cast<float>(o.tileCol * o.tileWidth);
        // The quad has the size of the whole image and is shifted back by the tiles before this
        // one: row 2 with tileHeight 512 gives y = -1024.
        q.y = -static_cast<float>(o.tileRow * o.tileHeight);
        q.width = o.imageWidth;
        q.height = o.imageHeight;
    } else {
        q.width = pub->curVu->width;
        q.height = pub->curVu->height;
    }
    diShdrOn(PkDi::LeShaderType::Quad2Gradient);
    pub->screen.quadHold = 1;
    drawQuad(q);
    pub->screen.quadHold = 0;
    // The quad kept the gradient shader; what the view draws next must not go through it.
    diShdrOff();
}

}  // namespace

i32 diGLDevClearScreen(i32 gradient, const u8* color, const void*, i32 imageAllowed) {
    diXorModeExit(0);
    QmGLClearColor(color[0], color[1], color[2], static_cast<uint8_t>(255));
    // glClear obeys the scissor box, which is how diGLDevClearView confines it to one view.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    diDrawSetupFacetsOpaque();
    // Without the depth test the quad also writes no depth, so the depth buffer keeps its cleared
    // value for what is drawn next.
    QmGLDepthTest(0);
    // Textured quads draw at every level; the gradient needs its shader.
    if (QmDispPubVars::get()->curVu) {
        // An image that is on but not allowed, or has an empty path, falls through to the
        // gradient.
        if (LgBkgdImage.on && imageAllowed && LgBkgdImage.path[0]) drawBackgroundImage();
        else if (gradient && LgDisplayLevel >= 20) drawGradient();
    }
    QmGLDepthTest(1);
    return 0;
}

i32 diGLDevClearView(i32 whole, i32 imageAllowed, i32 gradient, const u8* color, const void* gradData) {
    const QmDispPubVars* pub = QmDispPubVars::get();
    const DwinRec* win = pub->win;
    const DviewRec* v = pub->curVu;
    QmGLScissorTest(1);
    if (whole || !v) {
        QmGLScissor(0, 0, win->width, win->height);
    } else {
        // GL counts rows from the bottom, the view from the top. With y and rowOffset 0, height
        // 600 and bottom 599, the box starts at row 0.
        const i32 y = win->y + win->rowOffset + win->height - static_cast<i32>(v->bottom) - 1;
        QmGLScissor(static_cast<i32>(v->left), y, static_cast<i32>(v->width), static_cast<i32>(v->height));
    }
    static const u8 kWhite[3] = {255, 255, 255};
    if (LgPrintNoBackground) {
        gradient = 0;
        color = kWhite;
        // diGLDevClearScreen reads this shared flag itself, so changing the arguments alone would
        // still let the image through. Unlike them, the flag stays 0 after the call.
        LgBkgdImage.on = 0;
    }
    diGLDevClearScreen(gradient, color, gradData, imageAllowed);
    QmGLScissorTest(0);
    return 0;
}
