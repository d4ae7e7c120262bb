// The face member of a composite set.
#include "PkDi/FaceSetVBO.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "PkDi/PartFaceTxtrVBO.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/globals.h"
#include "disp/gllevel.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "disp/util.h"
#include "disp/vbo.h"
#include "vbo/face_attrib.h"
#include "vbo/vbo_build.h"
#include "vbo/vbo_gl.h"

namespace {
constexpr int kStride = kFaceVertexFloats * 4;
constexpr i32 kAnalysisStyle = 6;
constexpr i32 kThicknessAnalysis = 9;
constexpr i32 kPreHiliteMode = 50;

bool setupReady() {
    return LgDspSetup.atVert && LgDspSetup.atNorm && LgDspSetup.atText && LgDspSetup.atOff;
}

// The face shader for the draw when no entity shader is on, switched off again after it, as
// the immediate face entries do.
class OwnFaceShader {
public:
    OwnFaceShader() : own_(LgDisplayLevel >= 20 && !LgDspShdrActiveId) {
        if (own_) diShdrOn(PkDi::LeShaderType::Face);
    }
    ~OwnFaceShader() {
        if (own_) diShdrOff();
    }
    OwnFaceShader(const OwnFaceShader&) = delete;
    OwnFaceShader& operator=(const OwnFaceShader&) = delete;

private:
    bool own_;
};
}  // namespace

namespace PkDi {

FaceSetVBO::FaceSetVBO(int) : VertexBuffer(0) {}

FaceSetVBO::~FaceSetVBO() { release(); }

void FaceSetVBO::release() {
    for (unsigned& n : vbos_) diVBODeleteBuffer(&n);
    for (unsigned& n : ibos_) diVBODeleteBuffer(&n);
    vbos_.clear();
    ibos_.clear();
    counts_.clear();
    a_.clear();
    b_.clear();
    c_.clear();
    dims_.clear();
    ats_.clear();
    delete txtr_;
    txtr_ = nullptr;
}

int FaceSetVBO::add(int a, int b, int c, const DtriSet* rec) {
    if (!rec || rec->vertCount < 3 || !rec->verts || !rec->index) return 0;
    const int dim = std::abs(static_cast<int>(rec->texKind));
    auto g = std::find_if(groups_.begin(), groups_.end(), [&](const FaceGroup& e) {
        return !diVBOGroupFull(e.vertices.size()) && e.a == a && e.b == b && e.c == c && e.texDim == dim &&
               diVBOSameFaceLook(e.at, rec->at);
    });
    if (g == groups_.end()) {
        groups_.emplace_back();
        FaceGroup& n = groups_.back();
        n.a = a;
        n.b = b;
        n.c = c;
        n.texDim = dim;
        n.at = rec->at;
        g = groups_.end() - 1;
    }
    // The set keeps no box or curvature maxima of its faces.
    double gauss = 0.0, mean = 0.0;
    _Dlimit3 box;
    diDispLimitsInit(&box);
    diVBOFaceVertices(rec, true, true, &gauss, &mean, &box, g->vertices, g->indices);
    // The coordinates stay one set per vertex, so that the texture array never runs short.
    if (rec->texCoords)
        diVBOFaceTexCoords(rec, g->texCoords);
    else
        g->texCoords.resize(g->texCoords.size() + static_cast<size_t>(dim) * static_cast<size_t>(rec->vertCount));
    return 0;
}

void FaceSetVBO::load() {
    if (groups_.empty()) return;
    std::vector<FaceGroup> groups;
    groups.swap(groups_);
    // Nothing is made while buffers are off; what the member held is drawn immediately.
    bool ok = LgVBODisp != 0 && !failed_;
    const bool first = txtr_ == nullptr;
    std::vector<const std::vector<float>*> coords;
    for (size_t k = 0; ok && k < groups.size(); ++k) {
        const FaceGroup& g = groups[k];
        unsigned vbo = 0, ibo = 0;
        if (!g.vertices.empty() && !g.indices.empty()) {
            ok = diVBOUpload(GL_ARRAY_BUFFER, g.vertices.size() * sizeof(float), g.vertices.data(), &vbo) &&
                 diVBOUpload(GL_ELEMENT_ARRAY_BUFFER, g.indices.size() * sizeof(u32), g.indices.data(), &ibo);
            if (!ok) diVBODeleteBuffer(&vbo);
        }
        if (!ok) break;
        vbos_.push_back(vbo);
        ibos_.push_back(ibo);
        counts_.push_back(ibo ? static_cast<int>(g.indices.size()) : 0);
        a_.push_back(g.a);
        b_.push_back(g.b);
        c_.push_back(g.c);
        dims_.push_back(g.texDim);
        ats_.push_back(g.at);
        coords.push_back(&g.texCoords);
    }
    // The attachment is made once: pairs of later loads lie beyond it and draw untextured.
    if (ok && first) {
        txtr_ = new PartFaceTxtrVBO(dims_, coords);
        ok = txtr_->made();
    }
    if (!ok) {
        // A member drawn in part would leave the rest undrawn: it gives up all its buffers.
        release();
        failed_ = true;
    }
}

size_t FaceSetVBO::texturedPairs() const { return txtr_ ? static_cast<size_t>(txtr_->groups()) : 0; }

void FaceSetVBO::drawPair(size_t i) const {
    glBindBuffer(GL_ARRAY_BUFFER, vbos_[i]);
    LgDspSetup.atVert(kStride);
    LgDspSetup.atNorm(kStride);
    // Beyond its groups the attachment switches the texture array off, so that pairs of later
    // loads read no stale coordinates.
    if (dims_[i] && txtr_ && LgVisualEnv.sw[kVisDecalDisp])
        txtr_->bind(static_cast<int>(i));
    else
        LgDspSetup.atOff();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibos_[i]);
    glDrawElements(GL_TRIANGLES, counts_[i], GL_UNSIGNED_INT, nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

int FaceSetVBO::draw() {
    if (failed_ || !setupReady()) return 0;
    if (vbos_.empty()) return 1;
    QmDispPubVars* pub = QmDispPubVars::get();
    const bool hilite = pub->faceDraw.hiliteDraw != 0;
    const i32 preset = pub->pass.passCode;
    OwnFaceShader shader;
    for (size_t i = 0; i < vbos_.size(); ++i) {
        if (counts_[i] == 0) continue;
        DfaceDspAt at = ats_[i];
        if (*LgDspPtrs.dspOverrideFlag) {
            const DfaceDspAt& over = *LgDspPtrs.dspOverrideFace;
            if (pub->face.overrideWholeFace) at = over;
            at.transparency = over.transparency;
        }
        if (diDrawTransCheck(at.transparency)) continue;
        if (!hilite) {
            diVBOSetFaceAttrib(at);
        } else {
            if (pub->faceDispMode == kAnalysisStyle && pub->analz.LgAnalzTyp == kThicknessAnalysis) return 0;
            diHiliteColorFace(&at, &ats_[i]);
            if (diDrawTransCheck(at.transparency)) continue;
            diVBOSetFaceAttrib(at);
            if (diVBOSilhouettePass(preset))
                diShdrSetColor(LgDspPtrs.dspFrameColor(nullptr));
            else if (*LgDspPtrs.dspShaderMode == kPreHiliteMode)
                diShdrOn(LeShaderType::FacePreHilight);
            else
                diShdrOn(LeShaderType::FaceHilight);
            diShdrSetHilite(0);
        }
        if (preset == kPassFaceOpaque) {
            if (at.twoSided == 0 && at.transparency == 0)
                diDrawSetupCullBack();
            else
                diDrawSetupCullNone();
        }
        drawPair(i);
    }
    return 1;
}

}  // namespace PkDi
