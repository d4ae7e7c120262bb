// Part-face buffers: the groups of a part uploaded together, drawn group by group with one
// shader or material switch and one indexed draw each.
#include "PkDi/PartFaceVBO.h"

#include <epoxy/gl.h>

#include "PkDi/BufferManager.h"
#include "PkDi/Material.h"
#include "PkDi/Module.h"
#include "disp/QmDispVars.h"
#include "disp/analysis.h"
#include "disp/attrib.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/gllevel.h"
#include "disp/globals.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "disp/util.h"
#include "disp/vbo.h"
#include "disp/vbo_partface.h"
#include "norx_base.h"
#include "vbo/face_attrib.h"
#include "vbo/part_face_groups.h"
#include "vbo/vbo_build.h"
#include "vbo/vbo_gl.h"

// Nonzero draws back sides in the group's front colour, 0 in LgVBackColor. A full face override
// replaces both colours afterwards.
i32 LgVUseFrontColor = 1;
_Dcolor LgVBackColor = {255, 0, 0};

namespace {
constexpr int kStride = kFaceVertexFloats * 4;
constexpr i32 kAnalysisStyle = 6;
constexpr i32 kEdgeColorStyle = 5;
constexpr i32 kHostTransparentMode = 9;   // slot 31: transparency shown by the host
constexpr i32 kHostAnalysisMode = 4;      // slot 31: analysis shown on faces
constexpr i32 kHiliteByHost = 230;        // application function drawing a highlighted part
constexpr i32 kHiliteStyleMaterial = 50;  // slot 32: highlight with the pre-highlight shader

// Highlight styles that draw() leaves to the application when the part or the host mode is
// transparent.
bool hiliteHandedToHost(i32 style) { return style == 2 || style == 3 || style == 20; }

_Dcolor shadedEdgeColor() {
    u32 r = 0, g = 0, b = 0;
    LuGetEnvColor(LgShEdgColor, &r, &g, &b);
    return _Dcolor{static_cast<u8>(r), static_cast<u8>(g), static_cast<u8>(b)};
}
}  // namespace

namespace PkDi {

PartFaceVBO::PartFaceVBO(int id) : VertexBuffer(0), id_(id) {
    setType(PartFace);
    diDispLimitsInit(&limits_);
    try {
        build();
    } catch (...) {
        // No GL name outlives a build that ran out of memory.
        release();
        // The destructor does not run for an object whose constructor throws, which is why the
        // names are released before passing the exception on.
        throw;
    }
}

PartFaceVBO::~PartFaceVBO() { release(); }

void PartFaceVBO::release() {
    for (unsigned& b : vbos_) diVBODeleteBuffer(&b);
    for (unsigned& b : ibos_) diVBODeleteBuffer(&b);
    delete txtr_;
    txtr_ = nullptr;
    // The counts become 0 but the array keeps its length, so it still matches the other arrays
    // that hold one entry a group.
    indexCounts_.assign(indexCounts_.size(), 0);
}

void PartFaceVBO::build() {
    const BrepFaceAccum& acc = diVBOBrepFaceAccum();
    const size_t n = acc.groups.size();
    if (n == 0) return;
    // Two names a group, made in one call: 2i for the vertices, 2i + 1 for the indices.
    std::vector<unsigned> names(2 * n, 0);
    // Room is reserved before any GL name exists. The pushes below then cannot run out of memory,
    // and every name reaches the arrays that release() walks.
    vbos_.reserve(n);
    ibos_.reserve(n);
    made_ = diVBOGenNames(static_cast<int>(2 * n), names.data());
    for (size_t i = 0; i < n; ++i) {
        vbos_.push_back(names[2 * i]);
        ibos_.push_back(names[2 * i + 1]);
    }
    maxGauss_ = acc.maxGauss;
    maxMean_ = acc.maxMean;
    limits_ = acc.limits;
    std::vector<const std::vector<float>*> coords;
    coords.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const BrepFaceGroup& g = acc.groups[i];
        indexCounts_.push_back(static_cast<int>(g.indices.size()));
        matIds_.push_back(g.matId);
        decalIds1_.push_back(g.decalId1);
        decalIds2_.push_back(g.decalId2);
        names_.push_back(g.name);
        texDims_.push_back(g.texDim);
        atts_.push_back(g.at);
        // One transparent group marks the whole part, which changes how draw() treats a highlight.
        if (g.at.transparency) transparent_ = 1;
        // Points into the accumulation, which must therefore stay uncleared until the texture
        // buffers are built.
        coords.push_back(&g.texCoords);
        // After a first failure the loop goes on only to fill the attribute arrays; nothing more
        // is uploaded.
        if (made_ && !g.vertices.empty() && !g.indices.empty())
            made_ = diVBOFill(GL_ARRAY_BUFFER, g.vertices.size() * sizeof(float), g.vertices.data(), vbos_[i]) &&
                    diVBOFill(GL_ELEMENT_ARRAY_BUFFER, g.indices.size() * sizeof(u32), g.indices.data(), ibos_[i]);
    }
    // Coordinates are uploaded only once all groups have their geometry, and their failure fails
    // the part as a whole.
    if (made_) {
        txtr_ = new PartFaceTxtrVBO(texDims_, coords);
        made_ = txtr_->made();
    }
    if (!made_) release();
}

// Every path answers 1, even when nothing is drawn; the 0 that sends the host to immediate drawing
// comes from diVBOBrepFace_Draw().
int PartFaceVBO::draw() {
    if (indexCounts_.empty()) return 1;
    // Without the level's attribute set-up entries nothing can be fed to GL.
    if (!made_ || !LgDspSetup.atVert || !LgDspSetup.atNorm || !LgDspSetup.atCurv || !LgDspSetup.atOff) return 1;
    QmDispPubVars* pub = QmDispPubVars::get();
    DspFaceDrawVars& fd = pub->faceDraw;
    // Set ahead of the suppression test, so the flag is raised for a suppressed part too.
    fd.vboFacesDrawn = 1;
    if (fd.drawSuppressed) return 1;
    diDispLimitAdd(&limits_, maxGauss_, maxMean_);

    const bool hilite = fd.hilite != 0;
    const i32 pass = pub->pass.passCode;
    if (hilite) {
        if ((*LgDspPtrs.dspHostMode == kHostTransparentMode || transparent_) &&
            hiliteHandedToHost(*LgDspPtrs.dspHiliteStyle)) {
            // The part is left to the application function; without one registered the highlighted
            // part is not drawn here either.
            if (NxAppBase::Func f = NxAppBase::instance()->function(kHiliteByHost)) f(2);
            return 1;
        }
        // In highlight mode 2 a highlighted part is drawn in the silhouette pass only.
        if (LgHilightMode == 2 && pass != kPassFaceSilhouettes) return 1;
    }
    const bool overrideOn = *LgDspPtrs.dspOverrideFlag && fd.overrideFaceAt;
    // Under a full override all groups share one look, so the face shader is chosen once and
    // drawGroup() skips its material and decal branches.
    if (overrideOn && !hilite && pub->faceDispMode != kEdgeColorStyle) diShdrOn(LeShaderType::Face);
    // Carries over from group to group whether a shader other than the face shader was chosen. A
    // plain group after a material group switches back, and the call after the loop restores the
    // face shader if the last group left another one on.
    bool switched = false;
    for (int g = 0; g < groups(); ++g) drawGroup(g, hilite, overrideOn, switched);
    if (switched) diShdrOn(LeShaderType::Face);
    return 1;
}

void PartFaceVBO::drawGroup(int g, bool hilite, bool overrideOn, bool& switched) {
    QmDispPubVars* pub = QmDispPubVars::get();
    const DspFaceDrawVars& fd = pub->faceDraw;
    const size_t i = static_cast<size_t>(g);
    const i32 pass = pub->pass.passCode;
    const i32 style = pub->faceDispMode;
    const i32 hostMode = *LgDspPtrs.dspHostMode;
    const i32 overrideFlag = *LgDspPtrs.dspOverrideFlag;
    const DfaceDspAt* overrideFace = LgDspPtrs.dspOverrideFace.get();

    // A working copy: overrides and echo colours change this draw only, not the stored attributes.
    DfaceDspAt att = atts_[i];
    att.back = LgVUseFrontColor ? att.front : LgVBackColor;
    if (!overrideFlag) {
        if (pub->trans.fastEcho)
            diFastEchoSetFaceAt(&att);
        else if (fd.analysisActive && hostMode == kHostTransparentMode)
            att.transparency = static_cast<u8>(LgToggleTransVal);
    } else {
        // The override's colours replace the group's only with overrideFaceAt set, but its
        // transparency applies whenever the override flag is on.
        if (fd.overrideFaceAt) att = *overrideFace;
        att.transparency = overrideFace->transparency;
    }
    // Tested on the value after overrides, and for each group alone, so one part can be split
    // between transparency passes.
    if (diDrawTransCheck(att.transparency)) return;

    if (!hilite) {
        bool applyFace = true;
        if (diVBOSilhouettePass(pass)) {
            applyFace = false;
            // The colour is taken from the override first, then from the shaded-edge setting, then
            // from the face. In an edge pass without an override the current colour stays.
            if (fd.edgePass == 0 || overrideFlag) {
                _Dcolor c = att.front;
                if (overrideFlag)
                    c = overrideFace->front;
                else if (LgShadeEdgeDisp || fd.edgeColorOn || style == kEdgeColorStyle)
                    c = shadedEdgeColor();
                const DwireAt w{0, c.r, c.g, c.b, 0, 0};
                if (pub->dev.dev.devSetAttrib) pub->dev.dev.devSetAttrib(&w);
                diShdrSetColor(c);
            }
        } else if (pass == kPassFaceAll || pass == 4) {
            // These presets draw every face as it is: no shader choice.
        } else {
            const i32 matId = matIds_[i];
            // The first decal wins when it is positive: ids 0 and 7 give 7, ids 3 and 7 give 3.
            const i32 decal = decalIds1_[i] > 0 ? decalIds1_[i] : decalIds2_[i];
            // The order sets the priority: analysis hides materials, and a displayed material
            // hides decals.
            if (fd.analysisActive && (hostMode == kHostAnalysisMode || style == kAnalysisStyle)) {
                diShdrAnalysisOn();
                switched = true;
            } else if (LgVisualEnv.sw[kVisMaterialDisp] && matId > 0 && !overrideOn) {
                diShdrMaterialOn(matId, names_[i].c_str());
                switched = true;
                // Face attributes are set only when the material does not bring its own colour.
                // applyFace is then cleared so that the common step below does not set them again.
                if (!diShdrMaterialOverrideColor(matId)) diVBOSetFaceAttrib(att);
                if (overrideFlag) diShdrSetAt_FaceTransparency(att.transparency);
                applyFace = false;
            } else if (LgVisualEnv.sw[kVisDecalDisp] && !overrideOn && decal > 0) {
                diShdrMaterialOn(decal, names_[i].c_str());
                switched = true;
            } else if (switched) {
                diShdrOn(LeShaderType::Face);
                switched = false;
            }
        }
        // Locked attributes are left alone unless a full override is on.
        if (applyFace && (fd.faceAtLocked == 0 || overrideOn)) diVBOSetFaceAttrib(att);
    } else if (!diVBOSilhouettePass(pass)) {
        // Highlight colours come from the stored attributes, not from att, so overrides do not
        // tint them. In silhouette passes a highlight changes no colour here.
        DfaceDspAt hi;
        diHiliteColorFace(&hi, &atts_[i]);
        diVBOSetFaceAttrib(hi);
        diShdrOn(*LgDspPtrs.dspHiliteStyle == kHiliteStyleMaterial ? LeShaderType::FacePreHilight
                                                                   : LeShaderType::FaceHilight);
        diShdrSetHilite(0);
    }
    if (pub->dyn.isEnabled()) pub->faceDraw.sectionColor = att.front;
    if (LgDspShdrActiveId == 0) diShdrOn(LeShaderType::Face);
    if (pass == kPassFaceOpaque) {
        // Back sides are culled only if they cannot be seen: one-sided, no transparency, full
        // opacity and culling allowed. A transparency of 30 is enough to turn culling off.
        if (att.twoSided == 0 && att.transparency == 0 && fd.faceOpacity == 100 && fd.cullOff == 0)
            diDrawSetupCullBack();
        else
            diDrawSetupCullNone();
    }

    // The vertex buffer is bound after the shader and attribute steps, directly before the entries
    // that take their arrays from it.
    glBindBuffer(GL_ARRAY_BUFFER, vbos_[i]);
    LgDspSetup.atVert(kStride);
    LgDspSetup.atNorm(kStride);
    if (style == kAnalysisStyle) {
        const i32 t = pub->analz.LgAnalzTyp;
        if (t == 1 || t == 3 || t == 4) LgDspSetup.atCurv(kStride);
    } else if (texDims_[i] && txtr_ && txtr_->name(g)) {
        txtr_->bind(g);
    } else {
        // A group without coordinates reads no stale texture array.
        LgDspSetup.atOff();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibos_[i]);
    // Each group has its own buffers, so its indices count from its own first vertex and need no
    // base offset.
    glDrawElements(GL_TRIANGLES, indexCounts_[i], GL_UNSIGNED_INT, nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace PkDi

// ---------------------------------------------------------------------------------------------
// The interface

i32 diVBOBrepFace_Create(const char* name, i32 id) {
    // With nothing accumulated the answer is 1 and a buffer already stored under the key stays.
    if (diVBOBrepFaceAccum().groups.empty()) return 1;
    if (!LgVBODisp || !PkDi::Module::started()) {
        // The collected faces are dropped here too, otherwise they would end up in the next part.
        diVBOBrepFace_Clear();
        return 1;
    }
    i32 result = 0;
    try {
        auto* vb = new PkDi::PartFaceVBO(id);
        if (!vb->made()) {
            // The host draws its parts immediately from now on; the key's old buffer no
            // longer shows the part.
            delete vb;
            LgVBOPartDisp = 0;
            PkDi::Module::bufMan().erase(name, id, PkDi::VertexBuffer::PartFace);
            diVBOBrepFace_Clear();
            return 1;
        }
        try {
            vb->draw();
        } catch (...) {
            // A shader switch that failed leaves the buffer as it is.
        }
        // The registry takes ownership only when insert() answers true; a refused buffer is
        // deleted here and the caller gets 1.
        if (!PkDi::Module::bufMan().insert(name, id, vb)) {
            delete vb;
            result = 1;
        }
        // Safe to empty only now, once the constructor has copied what it needs from the groups.
        // The next part then starts with a fresh box.
        diVBOBrepFace_Clear();
    } catch (...) {
    }
    return result;
}

bool diVBOBrepFace_Delete(const char* name, i32 id) {
    // Faces collected but not yet built are dropped as well, even if the module has not started.
    diVBOBrepFace_Clear();
    return PkDi::Module::started() && PkDi::Module::bufMan().erase(name, id, PkDi::VertexBuffer::PartFace);
}

i32 diVBOBrepFace_Draw(const char* name, i32 id) {
    if (diVBOSkipDraw() || !PkDi::Module::started()) return 0;
    PkDi::VertexBuffer* vb = PkDi::Module::bufMan().find(name, id, PkDi::VertexBuffer::PartFace);
    // 0 covers skipped drawing, a stopped module and an unknown key: in each case no buffer was
    // drawn.
    if (!vb) return 0;
    try {
        return vb->draw();
    } catch (...) {
        // An analysis or material switch that failed: the host draws the part immediately.
        return 0;
    }
}

bool diVBOBrep_Delete(const char* name, i32 id) {
    // Edges and faces go first and their answers are ignored, so the result can be false although
    // one of them was erased.
    diVBOBrepEdge_Delete(name, id);
    diVBOBrepFace_Delete(name, id);
    // The shaded-edge sets' erase gives the answer.
    return PkDi::Module::started() && PkDi::Module::bufMan().erase(name, id, PkDi::VertexBuffer::ShEdgeSet);
}
