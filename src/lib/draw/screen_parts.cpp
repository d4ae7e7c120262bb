#include "draw/screen_parts.h"

#include <epoxy/gl.h>

#include "disp/fonts.h"
#include "disp/gllevel.h"
#include "disp/glstate.h"
#include "disp/tess.h"
#include "norx_core.h"
#include "platform/wgl.h"

namespace scr {
namespace {
bool gPushed = false;
}  // namespace

void screenShader(PkDi::LeShaderType kind, float depth) {
    diShdrOn(kind);
    QmDispPubVars* pv = QmDispPubVars::get();
    const DviewRec* v = pv->curVu;
    if (LgDisplayLevel >= 20) {
        // Not built yet: diShdrSetMat_ModelScreen with LgIdentMat translated to the depth
        return;
    }
    // The fixed-function screen: pixels from the lower-left corner under the text projection.
    if (pv->dev.devCode != kDspDevScreen || !v || gPushed || !wglGetCurrentContext()) return;
    const float w = v->width, h = v->height;
    glFontPushProjection(0, depth);
    glMatrixMode(GL_MODELVIEW);
    glTranslated(-w / 2.0, -h / 2.0, 0.0);
    gPushed = true;
}

TextLines::~TextLines() {
    for (i32 i = 0; i < n; ++i) LuMemFree(&lines[i]);
    LuMemFree(&lines);
}

bool TextLines::convert(const char* text) { return drStringToUTF16(text ? text : "", &n, &lines) == 0 && n > 0; }

bool TextLines::measure(const char* text, const char* font, i32 size) {
    return convert(text) && drStringBbox(font, size, n, lines, box, &advance) == 0;
}

float TextLines::firstHeight(const char* font, i32 size) const {
    if (n <= 0) return 0;
    float b[6];
    glFontBBox(font, size, lines[0], b);
    return b[4] - b[1];
}

void balloonImage(QmDispPubVars* pv, const DballoonRec& r, DtexQuadRec& q) {
    q.image = r.text;
    q.quadMode = static_cast<i32>(r.quadMode);
    _Dcolor c = r.fillColor;
    if (!LgDspPtrs.dspImageFillQuery()) {
        c = LgDspPtrs.dspFrameColor(nullptr);
        q.quadMode = 0;
    }
    q.at.red = c.r, q.at.green = c.g, q.at.blue = c.b;
    if (r.transFlag) {
        const DfaceDspAt lit{q.at.flags, 0, 1, 0, 1, 65, 1, 20, 90, 90, 0, {0, 15}, c, {255, 0, 0}, {255, 255, 255}};
        pv->dev.dev.devSetFaceAttrib(&lit);
        // The 2D quad record has no lit flag of its own: the quad draws as a lit face, with the
        // record above first and its own face attributes after.
        q.opacity = 0.99f;
    }
}

void screenShaderOff(bool entity) {
    if (gPushed) {
        glFontPopProjection();
        gPushed = false;
    }
    if (entity) diShaderOff();
    else diShdrOff();
}

}  // namespace scr
