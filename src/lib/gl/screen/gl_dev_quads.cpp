// Textured quads and gradient rectangles of the screen.
#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/coords.h"
#include "disp/do.h"
#include "disp/gllevel.h"
#include "disp/glscreen.h"
#include "disp/shaders.h"
#include "norx_gl.h"

// Both entries describe a quad in a DtexQuadRec and hand it on to be drawn. The gradient rectangle
// is first converted from object to device coordinates, then drawn with depth testing off: an
// optional shadow quad, then the same record moved to the true corner and drawn with the gradient
// shader.
i32 diGLDevTextureQuad2(const char* image, i32, float texParam, i32, const float*, double width, double height) {
    DtexQuadRec q{};
    q.image = image;
    q.opacity = texParam;
    q.width = width;
    // Callers in device space pass the height negated.
    q.height = -height;
    doTextureQuad2(&q);
    return 0;
}

i32 diGLDevGradientRect(const void* colorRec, const double* rect, i32 shadow) {
    QmDispPubVars* pub = QmDispPubVars::get();
    if (LgDisplayLevel < 20 || pub->dev.devCode == kDspDevExtent) return 0;
    const DgradRectColors* c = static_cast<const DgradRectColors*>(colorRec);
    const u8* corner[4];
    for (int i = 0; i < 4; ++i) corner[i] = c->corners == 1 ? c->corner[i] : c->color;
    QmGLDepthTest(0);
    // The rectangle is stored as x, x, y, y. Both corners move by the same offset, so the size
    // stays right: {10, 50, 20, 40} gives (13, 17) and (53, 37).
    const float a[3] = {static_cast<float>(rect[0] + 3), static_cast<float>(rect[2] - 3), 0};
    const float b[3] = {static_cast<float>(rect[1] + 3), static_cast<float>(rect[3] - 3), 0};
    float d0[2], d1[2];
    diObjToDev(a, d0);
    diObjToDev(b, d1);
    const float winH = static_cast<float>(pub->win->height);
    DtexQuadRec q{};
    q.at = DwireAt{0, 0, 0, 0, 0, 1};
    q.opacity = 1.0f;
    q.x = d0[0];
    q.y = winH - d0[1];
    q.width = d1[0] - d0[0];
    q.height = d0[1] - d1[1];
    const DspEntTable& ent = pub->dev.ent;
    if (shadow) ent.entTextureQuad2(&q);  // a black shadow 3 units off
    const float origin[3] = {static_cast<float>(rect[0]), static_cast<float>(rect[2]), 0};
    float o[2];
    diWldToRdev(origin, o);
    // Only the position changes for the gradient quad; width and height are kept from the shifted
    // corners above.
    q.x = o[0];
    q.y = winH - o[1];
    diShdrOn(PkDi::Quad2Gradient);
    diShdrSetColorCorners(corner[3], corner[2], corner[0], corner[1]);
    pub->screen.quadHold = 1;
    ent.entTextureQuad2(&q);
    pub->screen.quadHold = 0;
    QmGLDepthTest(1);
    return 0;
}
