// What each entity shader kind sends from the display state when it is switched on.
#include "shaders/entity_kinds.h"

#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/config.h"

i32 LgCutHighLight = 0;
_Dcolor LgCutHiLightColor = {0, 0, 0};

namespace PkDi {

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
float alpha() { return 1.0f - face().transparency; }

void addMatrix(Shader& s, const char* name, const _Dmatrix3& m) {
    double c[16];
    shdrColumnForm(m, c);
    s.AddUniValue(name, c);
}
void addModel(Shader& s) { addMatrix(s, "qmuModelMat", pub()->mat.obj); }
void addMatrixPair(Shader& s) {
    addModel(s);
    addMatrix(s, "qmuModelViewMat", pub()->proj.pipe);
}

// The face material, in the order the kinds send it.
void addMaterial(Shader& s, float emissionScale = 1.0f, bool back = true) {
    const DspFaceVars& f = face();
    s.AddUniValue("qmuColor", scaled(f.front, f.diffuse));
    if (back) s.AddUniValue("qmuBackColor", f.back);
    s.AddUniValue("qmuSpecularColor", scaled(f.specColor, f.specular));
    s.AddUniValue("qmuShininess", f.shininess);
    s.AddUniValue("qmuAlpha", alpha());
    s.AddUniValue("qmuEmission", f.emission * emissionScale);
}

float fadedAlpha() { return sv().hiddenFade ? 1.0f - LgDispHiddenFade / 100.0f : 1.0f; }
float viewSize() { return pub()->curVu ? pub()->curVu->extent : 1.0f; }
float frontClip() { return pub()->curVu ? pub()->curVu->front : 0.0f; }
float backClip() { return pub()->curVu ? pub()->curVu->back : 0.0f; }
void addWindowSize(Shader& s) {
    const DwinRec* w = pub()->win;
    s.AddUniValue("qmuWidth", w ? static_cast<float>(w->width) : 0.0f);
    s.AddUniValue("qmuHeight", w ? static_cast<float>(w->height) : 0.0f);
}
void addDepthRange(Shader& s) {
    s.AddUniValue("qmuFront", frontClip());
    s.AddUniValue("qmuBack", backClip());
}
void addColorMap(Shader& s) {
    const QmDispPriVars* pri = QmDispPriVars::get();
    s.AddUniValue("qmuColorMap", pri->gl.boundTex);
    s.AddUniValue("qmuTextureType", pri->gl.texMode);
}

}  // namespace

void Arrow::AddUniValues() { addMaterial(*this, 1.0f, false); }

void Cut::AddUniValues() {
    AddUniValue("qmuCutHiLight", LgCutHighLight);
    AddUniValue("qmuCutHiLightColor", LgCutHiLightColor);
    addModel(*this);
    AddClipPlaneUniValue();
}

void Depth::AddUniValues() {
    AddUniValue("qmuDepthMap", sv().depthMapTex);
    AddUniValue("qmuColorMap", sv().colorMapTex);
}

void DepthPeel::AddUniValues() {
    AddUniValue("qmuMap", sv().peelTex);
    addWindowSize(*this);
}

void DepthPeelInit::AddUniValues() {}

void Edge::AddUniValues() {
    AddUniValue("qmuColor", wireColor());
    addModel(*this);
    AddClipPlaneUniValue();
    AddUniValue("qmuDspSectClpdMode", pub()->screen.sectClipMode);
}

void Face::AddUniValues() {
    addMaterial(*this);
    addMatrixPair(*this);
    AddClipPlaneUniValue();
}

void FaceHilight::AddUniValues() {
    const DspFaceVars& f = face();
    AddUniValue("qmuNoiseMap", static_cast<int>(LgNoiseId));
    AddUniValue("qmuScale", 40.0f / viewSize());
    AddUniValue("qmuNoiseScale", 0.25f);
    AddUniValue("qmuColor", scaled(f.front, f.diffuse));
    AddUniValue("qmuBackColor", f.back);
    AddUniValue("qmuAlpha", alpha());
    AddUniValue("qmuEmission", f.emission);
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
    AddUniValue("qmuColorMap", static_cast<i32>(pub()->osr.dshadowTex));
    AddClipPlaneUniValue();
}

void Silhouette::AddUniValues() {
    AddUniValue("qmuAlpha", fadedAlpha());
    addModel(*this);
    AddClipPlaneUniValue();
}

void FacetEdges::AddUniValues() { AddClipPlaneUniValue(); }
void FacetNormals::AddUniValues() { AddClipPlaneUniValue(); }
void FacetColorNormal::AddUniValues() { AddClipPlaneUniValue(); }

void Points::AddUniValues() {
    if (pub()->curVu) addMatrix(*this, "qmuMat", pub()->curVu->orient);
    AddUniValue("qmuScale", (sv().pointSize * 0.5 + 1.0) * (viewSize() * 0.005));
    AddUniValue("qmuColor", wireColor());
    const bool faded = sv().hiddenFade || sv().pointMode == 11 || sv().pointMode == 17;
    AddUniValue("qmuAlpha", faded ? 1.0 - LgDispHiddenFade / 100.0 : 1.0);
}

void Quad3::AddUniValues() {
    AddUniValue("qmuColor", scaled(face().front, face().diffuse));
    AddUniValue("qmuAlpha", alpha());
    addModel(*this);
    AddClipPlaneUniValue();
}

void Quad3Texture::AddUniValues() {
    AddUniValue("qmuColor", scaled(face().front, face().diffuse));
    addColorMap(*this);
    AddUniValue("qmuAlpha", alpha());
    addModel(*this);
    AddClipPlaneUniValue();
}

void Quad2::AddUniValues() {
    AddUniValue("qmuColor", face().front);
    AddUniValue("qmuAlpha", alpha());
}

void Quad2Gradient::AddUniValues() {
    const _Dcolor* c = LgColorEnv.colors;
    AddUniValue("qmuColorTopLeft", c[kClrGradNW]);
    AddUniValue("qmuColorTopRight", c[kClrGradNE]);
    AddUniValue("qmuColorBottomLeft", c[kClrGradSW]);
    AddUniValue("qmuColorBottomRight", c[kClrGradSE]);
}

void Quad2HLMod::AddUniValues() { AddUniValue("qmuDepthMap", sv().hlDepthTex); }

void Quad2Texture::AddUniValues() {
    AddUniValue("qmuColor", face().front);
    addColorMap(*this);
    AddUniValue("qmuAlpha", alpha());
}

void WireScreen::AddUniValues() { AddUniValue("qmuColor", wireColor()); }

void STL::AddUniValues() {
    addMaterial(*this, 0.5f);
    addMatrixPair(*this);
    AddClipPlaneUniValue();
}

void ZHeight::AddUniValues() { addDepthRange(*this); }

void CmVerQuadPatch::AddUniValues() {
    AddUniValue("qmuZHeightMap", sv().cmHeightTex);
    AddUniValue("qmuExtents", viewSize());
    addWindowSize(*this);
}

void CmSurfOffset::AddUniValues() {
    addDepthRange(*this);
    addWindowSize(*this);
    AddUniValue("qmuZHeightMap", sv().offsetHeightTex);
}

void CmVerStock::AddUniValues() {
    addMaterial(*this);
    addMatrixPair(*this);
    AddUniValue("qmuOrigin", sv().stockOrigin);
    AddUniValue("qmuLimits", sv().stockLimits);
    AddUniValue("qmuZHeightMap", sv().cmHeightTex);
}

void CmVerZHeight::AddUniValues() { addDepthRange(*this); }

void RTEchoOpen::AddUniValues() {
    const DspShdrVars& s = sv();
    addMaterial(*this);
    AddUniValue("qmuDepthMap", s.rteDepthTex);
    AddUniValue("qmuFront", s.rteFront);
    AddUniValue("qmuBack", s.rteBack);
    AddUniValue("qmuOrigin", s.rteMin);
    AddUniValue("qmuLimits", s.rteMax);
    addMatrixPair(*this);
    AddUniValue("qmuRTEModelViewMat", s.rteModelView);
    AddUniValue("qmuRTEModelMat", s.rteModel);
}

void PinPick::AddUniValues() {}

void Undercut::AddUniValues() {
    const DspShdrVars& s = sv();
    AddUniValue("qmuUndercutMatTop", s.ucMatTop);
    AddUniValue("qmuUndercutMatBottom", s.ucMatBottom);
    AddUniValue("qmuUndercutDepthTop", s.ucDepthTop);
    AddUniValue("qmuUndercutDepthBottom", s.ucDepthBottom);
    AddUniValue("qmuUndercutColor", s.ucColor);
    AddUniValue("qmuUndercutColorTop", s.ucColorTop);
    AddUniValue("qmuUndercutColorBottom", s.ucColorBottom);
    AddUniValue("qmuUndercutColorVertical", s.ucColorVertical);
    AddUniValue("qmuUndercutDir", s.ucDir);
    AddUniValue("qmuUndercutUseColor", s.ucUseColor);
    AddUniValue("qmuUndercutUseColorTop", s.ucUseColorTop);
    AddUniValue("qmuUndercutUseColorBottom", s.ucUseColorBottom);
    AddUniValue("qmuUndercutUseColorVertical", s.ucUseColorVertical);
    AddUniValue("qmuUndercutUseNegDir", s.ucUseNegDir);
}

void UndercutDepth::AddUniValues() {}

Shader* shdrMakeEntityShader(int kind) {
    switch (static_cast<LeShaderType>(kind)) {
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
