// What each entity shader kind sends from the display state when it is switched on.
#include "shaders/entity_kinds.h"

#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "shaders/uniform_keys.h"

// Sends each entity shader kind its uniforms from the display state and makes the shader object
// for a kind number. The AddUniValues methods are mostly built from shared helpers for material,
// matrices, window size and depth range, so a change to a helper reaches several kinds at once.
// Values are read from the state at the moment of the call. The two globals here carry the cut
// highlight, which Cut sends.
i32 LgCutHighLight = 0;
_Dcolor LgCutHiLightColor = {0, 0, 0};

namespace PkDi {

// Lays the three rows out column by column, as OpenGL expects by default. The fourth column lands
// in out[12] to out[14], so m.m[1][3] goes to out[13], and out[15] is 1.
void shdrColumnForm(const _Dmatrix3& m, double out[16]) {
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 3; ++i) out[j * 4 + i] = m.m[i][j];
        out[j * 4 + 3] = j == 3 ? 1.0 : 0.0;
    }
}

namespace {

QmDispPubVars* pub() { return QmDispPubVars::get(); }
const DspFaceVars& face() { return pub()->face; }
const DspShdrVars& sv() { return pub()->shdr; }

_Dcolorf scaled(const _Dcolorf& c, float k) { return _Dcolorf{c.r * k, c.g * k, c.b * k}; }
_Dcolorf wireColor() {
    const float* w = pub()->wireColorF;
    return _Dcolorf{w[0], w[1], w[2]};
}
// Transparency 0.3 gives alpha 0.7.
float alpha() { return 1.0f - face().transparency; }

void addMatrix(Shader& s, const UniformKey& name, const _Dmatrix3& m) {
    double c[16];
    shdrColumnForm(m, c);
    s.AddUniValue(name, c);
}
void addModel(Shader& s) { addMatrix(s, uk::ModelMat, pub()->mat.obj); }
// The two matrices come from different places: the model matrix from mat.obj, the model-view
// matrix from proj.pipe.
void addMatrixPair(Shader& s) {
    addModel(s);
    addMatrix(s, uk::ModelViewMat, pub()->proj.pipe);
}

// The face material, in the order the kinds send it.
void addMaterial(Shader& s, float emissionScale = 1.0f, bool back = true) {
    const DspFaceVars& f = face();
    s.AddUniValue(uk::Color, scaled(f.front, f.diffuse));
    // Unlike the front colour, the back colour is sent without the diffuse factor. Arrow leaves it
    // out.
    if (back) s.AddUniValue(uk::BackColor, f.back);
    s.AddUniValue(uk::SpecularColor, scaled(f.specColor, f.specular));
    s.AddUniValue(uk::Shininess, f.shininess);
    s.AddUniValue(uk::Alpha, alpha());
    s.AddUniValue(uk::Emission, f.emission * emissionScale);
}

// LgDispHiddenFade is a percentage: 30 gives alpha 0.7. With hiddenFade off the value is ignored
// and the result is opaque.
float fadedAlpha() { return sv().hiddenFade ? 1.0f - LgDispHiddenFade / 100.0f : 1.0f; }
// The fallback is 1 and not 0 because FaceHilight divides by this value.
float viewSize() { return pub()->curVu ? pub()->curVu->extent : 1.0f; }
float frontClip() { return pub()->curVu ? pub()->curVu->front : 0.0f; }
float backClip() { return pub()->curVu ? pub()->curVu->back : 0.0f; }
void addWindowSize(Shader& s) {
    const DwinRec* w = pub()->win;
    // Without a window both sizes go out as 0 rather than being left unset.
    s.AddUniValue(uk::Width, w ? static_cast<float>(w->width) : 0.0f);
    s.AddUniValue(uk::Height, w ? static_cast<float>(w->height) : 0.0f);
}
void addDepthRange(Shader& s) {
    s.AddUniValue(uk::Front, frontClip());
    s.AddUniValue(uk::Back, backClip());
}
void addColorMap(Shader& s) {
    const QmDispPriVars* pri = QmDispPriVars::get();
    // The texture is the one recorded in the private GL state, so it must be bound there before
    // the kind is switched on.
    s.AddUniValue(uk::ColorMap, pri->gl.boundTex);
    s.AddUniValue(uk::TextureType, pri->gl.texMode);
}

}  // namespace

void Arrow::AddUniValues() { addMaterial(*this, 1.0f, false); }

void Cut::AddUniValues() {
    // Both values are file-level globals, not fields of the display state, so they are shared by
    // all views.
    AddUniValue(uk::CutHiLight, LgCutHighLight);
    AddUniValue(uk::CutHiLightColor, LgCutHiLightColor);
    addModel(*this);
    AddClipPlaneUniValue();
}

void Depth::AddUniValues() {
    AddUniValue(uk::DepthMap, sv().depthMapTex);
    AddUniValue(uk::ColorMap, sv().colorMapTex);
}

void DepthPeel::AddUniValues() {
    AddUniValue(uk::Map, sv().peelTex);
    addWindowSize(*this);
}

void DepthPeelInit::AddUniValues() {}

void Edge::AddUniValues() {
    // Edges take the wire colour and send no alpha or face material.
    AddUniValue(uk::Color, wireColor());
    addModel(*this);
    AddClipPlaneUniValue();
    AddUniValue(uk::DspSectClpdMode, pub()->screen.sectClipMode);
}

void Face::AddUniValues() {
    addMaterial(*this);
    addMatrixPair(*this);
    AddClipPlaneUniValue();
}

void FaceHilight::AddUniValues() {
    const DspFaceVars& f = face();
    AddUniValue(uk::NoiseMap, static_cast<int>(LgNoiseId));
    // The noise scale falls as the view extent grows: an extent of 200 gives 0.2, one of 400 gives
    // 0.1.
    AddUniValue(uk::Scale, 40.0f / viewSize());
    AddUniValue(uk::NoiseScale, 0.25f);
    AddUniValue(uk::Color, scaled(f.front, f.diffuse));
    AddUniValue(uk::BackColor, f.back);
    AddUniValue(uk::Alpha, alpha());
    AddUniValue(uk::Emission, f.emission);
    addMatrixPair(*this);
    AddClipPlaneUniValue();
}

void FacePreHilight::AddUniValues() {
    addMaterial(*this);
    addMatrixPair(*this);
    AddClipPlaneUniValue();
}

void Marker::AddUniValues() {}

void ShadowSave::AddUniValues() { AddClipPlaneUniValue(); }

void ShadowDrop::AddUniValues() {
    AddUniValue(uk::ColorMap, static_cast<i32>(pub()->osr.dshadowTex));
    AddClipPlaneUniValue();
}

void Silhouette::AddUniValues() {
    // The alpha follows the hidden-line fade, not the face transparency that the face kinds use.
    AddUniValue(uk::Alpha, fadedAlpha());
    addModel(*this);
    AddClipPlaneUniValue();
}

void FacetEdges::AddUniValues() { AddClipPlaneUniValue(); }
void FacetNormals::AddUniValues() { AddClipPlaneUniValue(); }
void FacetColorNormal::AddUniValues() { AddClipPlaneUniValue(); }

void Points::AddUniValues() {
    // Without a current view the matrix is not sent at all, whereas the scale below falls back to
    // an extent of 1.
    if (pub()->curVu) addMatrix(*this, uk::Mat, pub()->curVu->orient);
    // The size follows the view extent: pointSize 2 at extent 100 gives (1 + 1) * 0.5 = 1. The
    // added 1 keeps points of size 0 at half a percent of the extent.
    AddUniValue(uk::Scale, (sv().pointSize * 0.5 + 1.0) * (viewSize() * 0.005));
    AddUniValue(uk::Color, wireColor());
    // Point modes 11 and 17 fade even when hiddenFade is off, which is why fadedAlpha() does not
    // serve here.
    const bool faded = sv().hiddenFade || sv().pointMode == 11 || sv().pointMode == 17;
    AddUniValue(uk::Alpha, faded ? 1.0 - LgDispHiddenFade / 100.0 : 1.0);
}

void Quad3::AddUniValues() {
    AddUniValue(uk::Color, scaled(face().front, face().diffuse));
    AddUniValue(uk::Alpha, alpha());
    addModel(*this);
    AddClipPlaneUniValue();
}

void Quad3Texture::AddUniValues() {
    AddUniValue(uk::Color, scaled(face().front, face().diffuse));
    addColorMap(*this);
    AddUniValue(uk::Alpha, alpha());
    addModel(*this);
    AddClipPlaneUniValue();
}

void Quad2::AddUniValues() {
    // The two-dimensional quads take the front colour without the diffuse factor, and send neither
    // matrices nor clip planes.
    AddUniValue(uk::Color, face().front);
    AddUniValue(uk::Alpha, alpha());
}

void Quad2Gradient::AddUniValues() {
    const _Dcolor* c = LgColorEnv.colors;
    // The gradient colours are named by compass point, the uniforms by corner: NW is top left, SE
    // is bottom right.
    AddUniValue(uk::ColorTopLeft, c[kClrGradNW]);
    AddUniValue(uk::ColorTopRight, c[kClrGradNE]);
    AddUniValue(uk::ColorBottomLeft, c[kClrGradSW]);
    AddUniValue(uk::ColorBottomRight, c[kClrGradSE]);
}

void Quad2HLMod::AddUniValues() { AddUniValue(uk::DepthMap, sv().hlDepthTex); }

void Quad2Texture::AddUniValues() {
    AddUniValue(uk::Color, face().front);
    addColorMap(*this);
    AddUniValue(uk::Alpha, alpha());
}

void WireScreen::AddUniValues() { AddUniValue(uk::Color, wireColor()); }

void STL::AddUniValues() {
    // Half the emission of the other material kinds: 0.4 is sent as 0.2.
    addMaterial(*this, 0.5f);
    addMatrixPair(*this);
    AddClipPlaneUniValue();
}

// Front and back come from the current view; with no view both are 0.
void ZHeight::AddUniValues() { addDepthRange(*this); }

void CmVerQuadPatch::AddUniValues() {
    AddUniValue(uk::ZHeightMap, sv().cmHeightTex);
    // The extent falls back to 1 without a view, while the window size falls back to 0.
    AddUniValue(uk::Extents, viewSize());
    addWindowSize(*this);
}

void CmSurfOffset::AddUniValues() {
    addDepthRange(*this);
    addWindowSize(*this);
    // Uses the offset height texture under the same key for which CmVerQuadPatch and CmVerStock
    // send cmHeightTex.
    AddUniValue(uk::ZHeightMap, sv().offsetHeightTex);
}

void CmVerStock::AddUniValues() {
    addMaterial(*this);
    addMatrixPair(*this);
    // Origin and limits come from the stock fields, so these must be set before the kind is
    // switched on.
    AddUniValue(uk::Origin, sv().stockOrigin);
    AddUniValue(uk::Limits, sv().stockLimits);
    AddUniValue(uk::ZHeightMap, sv().cmHeightTex);
}

void CmVerZHeight::AddUniValues() { addDepthRange(*this); }

void RTEchoOpen::AddUniValues() {
    const DspShdrVars& s = sv();
    addMaterial(*this);
    AddUniValue(uk::DepthMap, s.rteDepthTex);
    // Front and back are the kind's own stored values, not the clip distances of the current view.
    AddUniValue(uk::Front, s.rteFront);
    AddUniValue(uk::Back, s.rteBack);
    AddUniValue(uk::Origin, s.rteMin);
    AddUniValue(uk::Limits, s.rteMax);
    addMatrixPair(*this);
    // These stored matrices go out beside the current pair sent just above, so the shader has both
    // sets at once.
    AddUniValue(uk::RTEModelViewMat, s.rteModelView);
    AddUniValue(uk::RTEModelMat, s.rteModel);
}

void PinPick::AddUniValues() {}

void Undercut::AddUniValues() {
    const DspShdrVars& s = sv();
    // The top and bottom sides each have a matrix, a depth value, a colour and a use flag; the
    // sides must not be crossed when a field is changed.
    AddUniValue(uk::UndercutMatTop, s.ucMatTop);
    AddUniValue(uk::UndercutMatBottom, s.ucMatBottom);
    AddUniValue(uk::UndercutDepthTop, s.ucDepthTop);
    AddUniValue(uk::UndercutDepthBottom, s.ucDepthBottom);
    AddUniValue(uk::UndercutColor, s.ucColor);
    AddUniValue(uk::UndercutColorTop, s.ucColorTop);
    AddUniValue(uk::UndercutColorBottom, s.ucColorBottom);
    AddUniValue(uk::UndercutColorVertical, s.ucColorVertical);
    AddUniValue(uk::UndercutDir, s.ucDir);
    // The flags are sent whatever the colours hold, so a colour goes out even when its flag is
    // off.
    AddUniValue(uk::UndercutUseColor, s.ucUseColor);
    AddUniValue(uk::UndercutUseColorTop, s.ucUseColorTop);
    AddUniValue(uk::UndercutUseColorBottom, s.ucUseColorBottom);
    AddUniValue(uk::UndercutUseColorVertical, s.ucUseColorVertical);
    AddUniValue(uk::UndercutUseNegDir, s.ucUseNegDir);
}

void UndercutDepth::AddUniValues() {}

Shader* shdrMakeEntityShader(int kind) {
    switch (static_cast<LeShaderType>(kind)) {
// One name serves as both enumerator and class, so the two must be spelt alike. A kind without an
// entry below falls through to the null return.
#define DISP_MAKE(Name) \
    case LeShaderType::Name: return new Name();
        DISP_MAKE(Arrow) DISP_MAKE(Cut) DISP_MAKE(Depth) DISP_MAKE(DepthPeel) DISP_MAKE(DepthPeelInit)
        DISP_MAKE(Edge) DISP_MAKE(Face) DISP_MAKE(FaceHilight) DISP_MAKE(FacePreHilight) DISP_MAKE(Marker)
        DISP_MAKE(ShadowSave) DISP_MAKE(ShadowDrop) DISP_MAKE(Silhouette) DISP_MAKE(FacetEdges)
        DISP_MAKE(FacetNormals) DISP_MAKE(FacetColorNormal) DISP_MAKE(Points) DISP_MAKE(Quad3)
        DISP_MAKE(Quad3Texture) DISP_MAKE(Quad2) DISP_MAKE(Quad2Gradient) DISP_MAKE(Quad2HLMod)
        DISP_MAKE(Quad2Texture) DISP_MAKE(WireScreen) DISP_MAKE(STL) DISP_MAKE(ZHeight) DISP_MAKE(CmVerQuadPatch)
        DISP_MAKE(CmSurfOffset) DISP_MAKE(CmVerStock) DISP_MAKE(CmVerZHeight) DISP_MAKE(RTEchoOpen)
        DISP_MAKE(PinPick) DISP_MAKE(Undercut) DISP_MAKE(UndercutDepth)
#undef DISP_MAKE
    }
    return nullptr;
}

}  // namespace PkDi
