// Setters of the shader in use: colours, the face material, highlight, align and cut values,
// clip planes, the render-texture echo and named uniforms.
#include <epoxy/gl.h>

#include <string>

#include "PkDi/GLSLProgram.h"
#include "disp/DynSection.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/config.h"
#include "disp/gllevel.h"
#include "disp/output.h"
#include "disp/shaders.h"
#include "norx_gl.h"
#include "shaders/entity_kinds.h"
#include "shaders/shader_setters.h"
#include "shaders/uniform_keys.h"

// Sends display state to the uniforms of the shader program in use, and does nothing to GL when no
// program is on. The program comes from the id and pointer kept here, which the switching code
// sets and clears. The face setters write the shared face state first and the uniform second, so
// diShdrSetAt_Face can later send the whole material to a newly selected program. Highlight, align
// and cut setters also look at the draw class, and the clip values go through a callback so that
// their order is fixed in one place.
u32 LgDspShdrActiveId = 0;
// Switching a shader off zeroes the id but leaves this pointer set, so a non-null pointer alone
// does not mean that a shader is on.
PkDi::GLSLProgram* DspShdrActive = nullptr;

namespace {
// A draw class with neither value passes the tests that exclude wires, but not the align test,
// which asks for faces.
enum : u8 { kClassFaces = 1, kClassWire = 2 };

QmDispPubVars* pub() { return QmDispPubVars::get(); }
_Dcolorf scaled(const _Dcolorf& c, float k) { return _Dcolorf{c.r * k, c.g * k, c.b * k}; }
_Dcolorf fromBytes(const _Dcolor& c) { return _Dcolorf{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f}; }
bool wireClass() { return pub()->shdr.drawClass == kClassWire; }
}  // namespace

PkDi::GLSLProgram* diShdrInUse() {
    return LgDisplayLevel >= 20 && LgDspShdrActiveId ? DspShdrActive : nullptr;
}

void diShdrSetColor(const _Dcolor& c) {
    if (auto* p = diShdrInUse()) p->setUniform(PkDi::uk::Color, c);
}

void diShdrSetColor(const _Dcolorf& c) {
    if (auto* p = diShdrInUse()) p->setUniform(PkDi::uk::Color, c);
}

// A null corner is skipped, and the program keeps the colour it last had there.
void diShdrSetColorCorners(const _Dcolor* tl, const _Dcolor* tr, const _Dcolor* bl, const _Dcolor* br) {
    auto* p = diShdrInUse();
    if (!p) return;
    if (tl) p->setUniform(PkDi::uk::ColorTopLeft, *tl);
    if (tr) p->setUniform(PkDi::uk::ColorTopRight, *tr);
    if (bl) p->setUniform(PkDi::uk::ColorBottomLeft, *bl);
    if (br) p->setUniform(PkDi::uk::ColorBottomRight, *br);
}

i32 diShdrSetAt_Face() {
    auto* p = diShdrInUse();
    if (!p) return 0;
    const DspFaceVars& f = pub()->face;
    // Front and specular colours go out multiplied by their factors, while the back colour goes
    // out as stored.
    p->setUniform(PkDi::uk::Color, scaled(f.front, f.diffuse));
    p->setUniform(PkDi::uk::BackColor, f.back);
    p->setUniform(PkDi::uk::SpecularColor, scaled(f.specColor, f.specular));
    p->setUniform(PkDi::uk::Shininess, f.shininess);
    p->setUniform(PkDi::uk::Alpha, 1.0f - f.transparency);
    p->setUniform(PkDi::uk::Emission, f.emission);
    return 0;
}

void diShdrSetAt_FaceColorFront(int percent, const _Dcolor& c) {
    DspFaceVars& f = pub()->face;
    f.diffuse = percent / 100.0f;
    f.front = fromBytes(c);
    if (auto* p = diShdrInUse()) p->setUniform(PkDi::uk::Color, scaled(f.front, f.diffuse));
}

void diShdrSetAt_FaceColorSpecular(int percent, const _Dcolor& c) {
    DspFaceVars& f = pub()->face;
    f.specular = percent / 100.0f;
    f.specColor = fromBytes(c);
    if (auto* p = diShdrInUse()) p->setUniform(PkDi::uk::SpecularColor, scaled(f.specColor, f.specular));
}

void diShdrSetAt_FaceColorBack(const _Dcolor& c) {
    DspFaceVars& f = pub()->face;
    f.back = fromBytes(c);
    if (auto* p = diShdrInUse()) p->setUniform(PkDi::uk::BackColor, f.back);
}

void diShdrSetAt_FaceEmission(int percent) {
    DspFaceVars& f = pub()->face;
    f.emission = percent / 100.0f;
    if (auto* p = diShdrInUse()) p->setUniform(PkDi::uk::Emission, f.emission);
}

// Taken as a plain number, not as a percentage like the other face values.
void diShdrSetAt_FaceShininess(int shininess) {
    DspFaceVars& f = pub()->face;
    f.shininess = static_cast<float>(shininess);
    if (auto* p = diShdrInUse()) p->setUniform(PkDi::uk::Shininess, f.shininess);
}

// The state holds transparency but the uniform takes opacity: 30 percent stores 0.3 and sends 0.7.
void diShdrSetAt_FaceTransparency(int percent) {
    DspFaceVars& f = pub()->face;
    f.transparency = percent / 100.0f;
    if (auto* p = diShdrInUse()) p->setUniform(PkDi::uk::Alpha, 1.0f - f.transparency);
}

void diShdrSetHilite(int showTexture) {
    auto* p = diShdrInUse();
    if (!p || wireClass()) return;
    // The mode is read through a pointer in LgDspPtrs, which must be set up before a highlight is
    // sent.
    p->setUniform(PkDi::uk::Mode, *LgDspPtrs.dspShaderMode);
    p->setUniform(PkDi::uk::HilightMode, LgHilightMode);
    DfaceDspAt scratch{};
    p->setUniform(PkDi::uk::HilightColor, LgDspPtrs.dspFrameColor(&scratch));
    p->setUniform(PkDi::uk::ShowTexture, showTexture);
    // Unit 13 lies clear of units 0 to 11, which diShdrSetRTEcho fills with depth maps.
    if (showTexture) p->setTexture2D(PkDi::uk::ColorMap, QmDispPriVars::get()->gl.boundTex, 13);
}

void diShdrSetAlign() {
    auto* p = diShdrInUse();
    if (!p || pub()->shdr.drawClass != kClassFaces || pub()->shdr.hilitePass) return;
    // Black is what gets sent if the callback leaves the colour untouched.
    _Dcolor c{0, 0, 0};
    LgDspPtrs.dspAlignColor(*LgDspPtrs.dspAlignColorIndex, &c);
    p->setUniform(PkDi::uk::AlignColor, c);
}

void diShdrSetCutColorFlag(int flag) {
    auto* p = diShdrInUse();
    if (p && wireClass()) p->setUniform(PkDi::uk::CutColorFlag, flag);
}

void diShdrSetTextureScale(float su, float sv) {
    auto* p = diShdrInUse();
    if (!p || wireClass()) return;
    const float f[2] = {su, sv};
    p->sendFloats(p->slot(PkDi::uk::TextureScale), f, 2);
}

// Goes from the general switch down to single planes and stops as soon as the rest does not apply.
// Uniforms after an early return are not sent, so a program keeps their previous values.
void diShdrClipPlaneValues(const PkDi::ClipValueSink& send) {
    QmDispPubVars* P = pub();
    if (!P->dyn.isEnabled()) {
        send(PkDi::uk::ClipIsOn, 0, nullptr);
        return;
    }
    send(PkDi::uk::ClipIsOn, 1, nullptr);
    const int m = P->dyn.mode();
    if (m == 3) {
        send(PkDi::uk::ClipMode, 3, nullptr);
        return;
    }
    send(PkDi::uk::ClipMode, m, nullptr);
    if (P->sect.compExclude) {
        send(PkDi::uk::CompIsExclude, 1, nullptr);
        return;
    }
    send(PkDi::uk::CompIsExclude, 0, nullptr);
    // Mode 4 uses the first three planes, the remaining modes that get here all six.
    const int planes = m == 4 ? 3 : 6;
    for (int i = 0; i < planes; ++i) {
        send(PkDi::uk::ClipPlaneIsOn[i], P->sect.flags[i], nullptr);
        // An equation is sent just for a plane that is on; its int argument is a filler, because
        // the receiver goes by the non-null plane.
        if (P->sect.flags[i]) send(PkDi::uk::ClipPlane[i], 0, &P->sect.planes[i]);
    }
}

void diShdrSetClipPlanes() {
    auto* p = diShdrInUse();
    if (!p) return;
    diShdrClipPlaneValues([p](const PkDi::UniformKey& name, int v, const _Dplanef* plane) {
        if (plane)
            p->setUniform(name, *plane);
        else
            p->setUniform(name, v);
    });
}

void diShdrSetRTEcho() {
    // Checks the id and pointer directly instead of calling diShdrInUse, so the display level is
    // not tested here; diShaderOn tests it before calling.
    if (!LgDspShdrActiveId || !DspShdrActive) return;
    PkDi::GLSLProgram* p = DspShdrActive;
    const DspShdrVars& s = pub()->shdr;
    const bool echo = diRTEchoActive() && s.rteCombine >= 1 && (LgDspPtrs.dspEchoTexQuery() || s.rtePending);
    const bool profile = diProfSectActive() != 0;
    // Turning the echo off takes this one uniform; textures and the other echo values stay as they
    // were.
    if (!echo && !profile) {
        p->setUniform(PkDi::uk::RTEcho, 0);
        return;
    }
    // Echo maps take units 0 to 5 and base maps 6 to 11: for i = 2 the echo map is on unit 2 and
    // the base map on 8.
    for (int i = 0; i < 6; ++i) {
        p->setTexture2D(PkDi::uk::DepthBaseMap[i], s.rteBaseTex[i], 6 + i);
        p->setTexture2D(PkDi::uk::DepthEchoMap[i], s.rteEchoTex[i], i);
    }
    // The fixed-function texture calls that follow work on unit 0.
    QmGLActiveTexture(0);
    // An active profile section wins when an echo is active too, and sends fixed mode and combine
    // values in place of the stored ones.
    if (profile) {
        p->setUniform(PkDi::uk::RTEcho, 1);
        p->setUniform(PkDi::uk::RTEchoCombine, 2);
        p->setUniform(PkDi::uk::DynSectClpdMode, pub()->screen.sectClipMode);
    } else {
        p->setUniform(PkDi::uk::RTEcho, s.rteMode);
        p->setUniform(PkDi::uk::RTEchoCombine, s.rteCombine);
        p->setUniform(PkDi::uk::DynSectClpdMode, 0);
    }
    const DwinRec* w = pub()->win;
    p->setUniform(PkDi::uk::Width, w ? static_cast<float>(w->width) : 0.0f);
    p->setUniform(PkDi::uk::Height, w ? static_cast<float>(w->height) : 0.0f);
}

void diShdrSetUniform(const char* name, int value) {
    if (auto* p = diShdrInUse(); p && name) p->setUniform(name, value);
}

void diShdrSetUniform(const char* name, float value) {
    if (auto* p = diShdrInUse(); p && name) p->setUniform(name, value);
}

void diShdrSetUniform(const char* name, const _Dmatrix3& m) {
    auto* p = diShdrInUse();
    if (!p || !name) return;
    // The matrix is brought into column form in double and narrowed to float last; the translation
    // ends up in elements 12 to 14.
    double c[16];
    PkDi::shdrColumnForm(m, c);
    float f[16];
    for (int i = 0; i < 16; ++i) f[i] = static_cast<float>(c[i]);
    p->setUniform(name, f);
}

// Nothing is converted here, unlike in the _Dmatrix3 overload: m16 must already hold sixteen
// floats in column form.
void diShdrMat(float* m16, char* name) {
    if (auto* p = diShdrInUse(); p && m16 && name) p->setUniform(name, m16);
}
