// Textured quads in screen space (pixels) and object space, optionally showing a decal.
#include <epoxy/gl.h>

#include <algorithm>

#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/do.h"
#include "disp/globals.h"
#include "disp/gllevel.h"
#include "disp/glstate.h"
#include "disp/matrix.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "disp/texture.h"
#include "disp/util.h"
#include "disp/vbo.h"
#include "draw/solid_mesh.h"

namespace {

constexpr double kDegToRad = 0.017453292519943295;

void buildQuad(SolidMesh& m) {
    static const float v[4][3] = {{0, 1, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}};
    static const float n[3] = {0, 0, 1};
    diMeshFlatStrip(m, v, 4, n);
    for (const auto& p : v) m.tex.insert(m.tex.end(), {p[0], p[1]});
}

const float kQuadLo[3] = {0, 0, 0}, kQuadHi[3] = {1, 1, 1};

// Without shaders nothing maps pixels: a 2D quad is drawn under the text projection, whose
// origin is moved to the view's lower-left corner, at the quad's depth.
void drawFixed(const DfaceDspAt& face, _Dmatrix3 q, bool screen) {
    SolidMesh mesh;
    buildQuad(mesh);
    const DviewRec* v = QmDispPubVars::get()->curVu;
    const bool pixels = screen && v;
    if (pixels) {
        const double depth = q.m[2][3];
        q.m[2][3] = 0;
        glFontPushProjection(0, depth);
        glMatrixMode(GL_MODELVIEW);
        glTranslated(-v->width / 2.0, -v->height / 2.0, 0);
    }
    diMeshXform(mesh, q);
    diSolidSend(0, face, mesh, kQuadLo, kQuadHi);
    if (pixels) glFontPopProjection();
}

}  // namespace

i32 diTextureQuadDraw(const DtexQuad3Rec* rec, i32 screen) {
    QmDispPubVars* pub = QmDispPubVars::get();
    const i32 savedMode = pub->faceDispMode;
    if (pub->pass.passKind != 3 || !rec) return 0;
    // Opacity outside 0..1 would wrap the transparency byte.
    const float opacity = std::clamp(rec->opacity, 0.0f, 1.0f);
    const u8 t = static_cast<u8>(100 - static_cast<u8>(static_cast<int>(opacity * 100)));
    if (diDrawTransCheck(t) == 1) return 0;
    const DfaceDspAt face = diSolidFaceAt(rec->at, 90, t);

    _Dmatrix3 s{};
    s.m[0][0] = rec->width;
    s.m[1][1] = rec->height;
    s.m[2][2] = 1;
    _Dmatrix3 q;
    diMultMat(&rec->place, &s, &q);
    q.ident = 0;

    const bool fixed = LgDisplayLevel < 20;
    const bool textured = rec->image && rec->image[0] && rec->texScaleU > 1e-12 && rec->texScaleV > 1e-12;
    if (textured) {
        DimageRec* decal = nullptr;
        if (diTxtrDecalEnable(2, rec->quadMode, rec->linearFilter, 1, rec->opacity,
                              rec->transFlag ? rec->transColor : nullptr, rec->image, &decal) != 0) {
            diTxtrDisable();
            return 0;
        }
        _Dmatrix3 tm = LgIdentMat;
        tm.ident = 0;
        // The repeats reach the shaders as uniforms; without shaders they scale the texture matrix.
        if (fixed) {
            tm.m[0][0] = rec->texScaleU;
            tm.m[1][1] = rec->texScaleV;
        }
        diTxtrMatSet(0, &tm);
    }
    pub->faceDispMode = 1;

    bool shaderOn = false;
    if (fixed) {
        drawFixed(face, q, screen != 0);
    } else {
        const i32 mode = screen ? 2 : 1;
        // The gradient background, the hidden-line quads and the drop shadow switch on their
        // own shader around the quad: it stays, and only the matrix is set.
        if (!pub->screen.quadHold && !pub->osr.hlQuadPass) {
            using K = PkDi::LeShaderType;
            const K kind = screen ? (textured ? K::Quad2Texture : K::Quad2) : (textured ? K::Quad3Texture : K::Quad3);
            diShdrOn(kind, q, mode);
            shaderOn = true;
            if (textured) diShdrSetTextureScale(float(rec->texScaleU), float(rec->texScaleV));
        } else {
            diShdrSetMat(q, mode);
        }
        pub->dev.dev.devSetFaceAttrib(&face);
        diShdrSetUniform("qmuTextureMat", q);
        diShdrSetMat_ModelView();
        diShdrSetColor(_Dcolor{rec->at.red, rec->at.green, rec->at.blue});
        if (!diVBOFace_Draw(LgVBOID_Quad_Standard)) {
            SolidMesh mesh;
            buildQuad(mesh);
            diSolidSend(LgVBOID_Quad_Standard, face, mesh, kQuadLo, kQuadHi);
        }
    }
    // Every path ends here, the retained one included.
    if (textured) diTxtrDisable();
    if (shaderOn) diShdrOff();
    pub->faceDispMode = savedMode;
    return 0;
}

i32 doTextureQuad2(const DtexQuadRec* r) {
    if (!r) return 0;
    DtexQuad3Rec q{};
    q.at = r->at;
    q.place = LgIdentMat;
    if (r->rotation != 0) diRotMat(0, 0, 1, r->rotation * kDegToRad, &q.place);
    q.place.m[0][3] = r->x;
    q.place.m[1][3] = r->y;
    q.place.m[2][3] = r->z;
    q.place.ident = 0;
    std::copy(r->transColor, r->transColor + 3, q.transColor);
    q.transFlag = r->transFlag;
    q.image = r->image;
    q.opacity = r->opacity;
    q.width = r->width;
    q.height = r->height;
    q.linearFilter = 1;
    q.texScaleFlag = r->texScaleFlag;
    q.texScaleU = r->texScaleFlag ? r->texScaleU : 1.0;
    q.texScaleV = r->texScaleFlag ? r->texScaleV : 1.0;
    if (LgDspPtrs.dspHiliteQuery()) q.quadMode = r->transFlag ? 5 : 3;
    else q.quadMode = r->quadMode ? r->quadMode : 4;
    return diTextureQuadDraw(&q, 1);
}

i32 doTextureQuad3(const DtexQuad3Rec* rec) {
    diDrawSetupCullNone();
    diTextureQuadDraw(rec, 0);
    diDrawSetupCullBack();
    return 0;
}
