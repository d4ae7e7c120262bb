// Face buffers: by negative handle in the context group's resource table, by document name
// and entity id in the registry.
#include "PkDi/FaceVBO.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <vector>

#include "PkDi/BufferManager.h"
#include "PkDi/Context.h"
#include "PkDi/Module.h"
#include "PkDi/ModuleLog.h"
#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "disp/util.h"
#include "disp/vbo.h"
#include "norx_gl.h"
#include "gl/color_pick_state.h"
#include "vbo/face_attrib.h"
#include "vbo/vbo_build.h"
#include "vbo/vbo_gl.h"

namespace {
// Byte stride of one interleaved vertex. draw() hands it to the position, normal and curvature
// entries alike, so it must match the layout diVBOFaceVertices() writes.
constexpr int kStride = kFaceVertexFloats * 4;
constexpr i32 kAnalysisStyle = 6;
constexpr i32 kThicknessAnalysis = 9;
constexpr i32 kFaceDisplayNone = 2;

bool silhouettePreset() { return diVBOSilhouettePass(QmDispPubVars::get()->pass.passCode); }
}  // namespace

namespace PkDi {

// ---------------------------------------------------------------------------------------------
// Attachments

FaceTxtrVBO::FaceTxtrVBO(int, const DtriSet* rec) : VertexBuffer(0) {
    std::vector<float> coords;
    diVBOFaceTexCoords(rec, coords);
    // Only the size of texKind counts here: a kind of 2 or -2 gives two floats a vertex, and
    // draw() then uses a stride of 8 bytes.
    floats_ = std::abs(static_cast<int>(rec->texKind));
    // With no coordinates nothing is uploaded. FaceVBO::fill() checks name() afterwards and gives
    // up the whole face when it is 0.
    if (!coords.empty()) diVBOUpload(GL_ARRAY_BUFFER, coords.size() * sizeof(float), coords.data(), &buf_);
}

FaceTxtrVBO::~FaceTxtrVBO() { diVBODeleteBuffer(&buf_); }

// Issues no draw call: it only points the texture array at this buffer for the indexed draw that
// FaceVBO::draw() makes afterwards.
int FaceTxtrVBO::draw() {
    if (!buf_) return 0;
    glBindBuffer(GL_ARRAY_BUFFER, buf_);
    LgDspSetup.atText(4 * floats_, floats_);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return 1;
}

FaceThkVBO::FaceThkVBO(int, int n, const float* v) : VertexBuffer(0) {
    if (n >= 1 && v) diVBOUpload(GL_ARRAY_BUFFER, static_cast<size_t>(n) * sizeof(float), v, &buf_);
}

FaceThkVBO::~FaceThkVBO() {
    diVBODeleteBuffer(&buf_);
    // draw() switches the thickness attribute on and leaves it on, so it is switched off here,
    // together with the buffer it read from.
    QmGLAttribThickness(0);
}

int FaceThkVBO::draw() {
    if (!buf_) return 0;
    glBindBuffer(GL_ARRAY_BUFFER, buf_);
    QmGLAttribCurvature(0);
    QmGLAttribTexture(0);
    QmGLAttribThickness(1);
    // One tightly packed float a vertex at attribute 4. GL records the array buffer bound at this
    // call, so unbinding it on the next line does not detach the array.
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, 4, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// The face buffer

FaceVBO::FaceVBO(int handle, const DtriSet* rec) : VertexBuffer(0), handle_(handle) {
    setType(Face);
    diDispLimitsInit(&limits_);
    // A record flagged kAtNoBoxTest gets 0 here, which keeps draw() from adding its box to the
    // display limits.
    limitsFlag_ = (rec->at.flags & kAtNoBoxTest) ? 0 : 1;
    fill(rec);
}

FaceVBO::~FaceVBO() { release(); }

// Serves the destructor and a failed fill(). The index count of 0 makes a later draw() answer 0.
void FaceVBO::release() {
    diVBODeleteBuffer(&vbo_);
    diVBODeleteBuffer(&ibo_);
    delete txtr_;
    txtr_ = nullptr;
    delete thk_;
    thk_ = nullptr;
    indexCount_ = 0;
}

// Builds everything or nothing: a failure after the first upload goes through release(). The
// constructor cannot answer a failure, so callers have to ask made().
void FaceVBO::fill(const DtriSet* rec) {
    if (rec->vertCount < 3) return;
    std::vector<float> vertices;
    std::vector<u32> indices;
    vertices.reserve(kFaceVertexFloats * static_cast<size_t>(rec->vertCount));
    // One pass over the record writes the vertices and triangles and also updates the curvature
    // maxima and the box that draw() reports later.
    diVBOFaceVertices(rec, true, true, &maxGauss_, &maxMean_, &limits_, vertices, indices);
    texDim_ = std::abs(static_cast<int>(rec->texKind));
    if (vertices.empty() || indices.empty()) return;
    // The index upload runs only if the vertex upload succeeded; when either one fails, the test
    // of made_ below releases both names.
    made_ = diVBOUpload(GL_ARRAY_BUFFER, vertices.size() * sizeof(float), vertices.data(), &vbo_) &&
            diVBOUpload(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(u32), indices.data(), &ibo_);
    // A textured face whose coordinates cannot be uploaded counts as not made, so it is not shown
    // without its texture.
    if (made_ && texDim_ && rec->texCoords) {
        txtr_ = new FaceTxtrVBO(handle_, rec);
        made_ = txtr_->name() != 0;
    }
    if (!made_) {
        release();
        return;
    }
    // Set last, because a nonzero count is what tells draw() that the buffers are complete.
    indexCount_ = static_cast<int>(indices.size());
    vertexCount_ = rec->vertCount;
}

// Old values go first, so calling this again replaces them. With n of 0 the flag is set but thk_
// stays null, and draw() asks for both.
void FaceVBO::addThickness(int n, const float* v) {
    removeThickness();
    thickness_ = 1;
    if (n >= 1 && v) thk_ = new FaceThkVBO(handle_, n, v);
}

void FaceVBO::removeThickness() {
    thickness_ = 0;
    delete thk_;
    thk_ = nullptr;
}

// Answers 1 when the face is dealt with, even if it was held back, and 0 when nothing was done and
// the caller has to draw it.
int FaceVBO::draw() {
    // Without the level's attribute set-up entries nothing can be fed to GL.
    if (indexCount_ == 0 || !LgDspSetup.atVert || !LgDspSetup.atNorm || !LgDspSetup.atCurv || !LgDspSetup.atText ||
        !LgDspSetup.atOff)
        return 0;
    // A colour-ID pick pass shows the id colour unlit and sets no face arrays up: the caller
    // draws immediately.
    if (diColorPickRunning()) return 0;
    QmDispPubVars* pub = QmDispPubVars::get();
    // The sign of the handle matters: faces of the resource table have negative handles and add no
    // box here, while a registry face with a positive entity id does.
    if (handle_ > 0 && limitsFlag_) diDispLimitAdd(&limits_, maxGauss_, maxMean_);
    // A face held back by the transparency check still answers 1, otherwise the caller would draw
    // it immediately.
    if (diDrawTransCheck(pub->face.curTransparent)) return 1;
    // A shader that is already active is kept. With none active, a silhouette pass gets the
    // silhouette shader if geometry shaders are enabled, and other passes get the face shader.
    if (LgDspShdrActiveId == 0) {
        if (!silhouettePreset())
            diShdrOn(PkDi::LeShaderType::Face);
        else if (LgGeomShdrEnable)
            diShdrOn(PkDi::LeShaderType::Silhouette);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    LgDspSetup.atVert(kStride);
    LgDspSetup.atNorm(kStride);
    // In the analysis style the per-vertex value takes the place of the texture: types 1, 3 and 4
    // feed curvature, type 9 feeds thickness if values were added.
    if (pub->faceDispMode == kAnalysisStyle) {
        const i32 t = pub->analz.LgAnalzTyp;
        if (t == 1 || t == 3 || t == 4)
            LgDspSetup.atCurv(kStride);
        else if (t == kThicknessAnalysis && thickness_ && thk_)
            thk_->draw();
    } else if (texDim_ && txtr_) {
        txtr_->draw();
    } else {
        // Neither analysis nor texture: the optional arrays are switched off so that none left
        // from an earlier draw is read.
        LgDspSetup.atOff();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // With an element buffer bound the null pointer is a byte offset, so the indices are read from
    // the start of ibo_.
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return 1;
}

}  // namespace PkDi

// ---------------------------------------------------------------------------------------------
// The interface

namespace {

PkDi::Resource* currentResource() {
    const PkDi::Context* c = PkDi::Context::currentContext();
    return c ? c->resource() : nullptr;
}

// Table index of a handle: -1 gives 0, -5 gives 4. Handles of 0 and above give null, as does an
// entry that is not a face buffer.
PkDi::FaceVBO* stored(i32 handle) {
    PkDi::Resource* r = handle < 0 ? currentResource() : nullptr;
    return r ? dynamic_cast<PkDi::FaceVBO*>(r->getObject(-1 - handle)) : nullptr;
}

// The shared refusals of the two draw entries.
bool drawRefused() {
    // Nothing is drawn while buffers are skipped, while faces are not displayed, or in a
    // silhouette pass without geometry shaders.
    return diVBOSkipDraw() || QmDispPubVars::get()->faceDispMode == kFaceDisplayNone ||
           (!LgGeomShdrEnable && silhouettePreset());
}

}  // namespace

i32 diVBOFace_Create(i32 handle, const DtriSet* rec) {
    // No GL object is made while buffers are off.
    PkDi::Resource* r = LgVBODisp && handle < 0 && rec && rec->vertCount >= 3 ? currentResource() : nullptr;
    // Bad arguments, buffers switched off and a missing current context all answer 0, the same as
    // success; 1 is kept for a buffer that could not be made.
    if (!r) return 0;
    try {
        // A handle that already has a face is drawn as it stands and rec is not read. To show
        // changed geometry, delete the handle first.
        if (PkDi::FaceVBO* vb = stored(handle)) {
            vb->draw();
            return 0;
        }
        auto* vb = new PkDi::FaceVBO(handle, rec);
        if (!vb->made()) {
            // Nothing is stored, so the next draw answers 0 and the caller draws immediately.
            delete vb;
            r->setObject(-1 - handle, nullptr);
            return 1;
        }
        // Stored before it is drawn, so a draw that throws leaves the new buffer in the table for
        // later draws.
        r->setObject(-1 - handle, vb);
        vb->draw();
    } catch (...) {
    }
    return 0;
}

void diVBOFace_Delete(i32 handle) {
    PkDi::Resource* r = handle < 0 ? currentResource() : nullptr;
    // Putting null in the entry is the whole deletion; with no current context nothing happens.
    if (r) r->setObject(-1 - handle, nullptr);
}

i32 diVBOFace_Draw(i32 handle) {
    if (handle >= 0 || drawRefused()) return 0;
    PkDi::FaceVBO* vb = stored(handle);
    return vb ? vb->draw() : 0;
}

i32 diVBOFace_Limits(i32 handle, _Dlimit3* out) {
    PkDi::FaceVBO* vb = stored(handle);
    // On a 0 answer *out keeps what the caller had in it.
    if (!vb) return 0;
    *out = vb->limits();
    return 1;
}

i32 diVBOFaceDB_Create(const char* name, i32 id, const DtriSet* rec) {
    if (!rec || rec->vertCount < 3 || !LgVBODisp || !PkDi::Module::started()) return 0;
    try {
        // The entity id becomes the buffer's handle, so its sign decides whether draw() adds the
        // box to the display limits.
        auto* vb = new PkDi::FaceVBO(id, rec);
        if (!vb->made()) {
            delete vb;
            // The key's old face buffer goes too: it no longer shows the record.
            PkDi::Module::bufMan().erase(name, id, PkDi::VertexBuffer::Face);
            return 1;
        }
        vb->draw();
        // The registry owns the buffer only once insert() accepts it; after a refusal it still
        // belongs to this function, which deletes it.
        if (!PkDi::Module::bufMan().insert(name, id, vb)) {
            delete vb;
            return 1;
        }
    } catch (...) {
    }
    return 0;
}

bool diVBOFaceDB_Delete(const char* name, i32 id) {
    return PkDi::Module::started() && PkDi::Module::bufMan().erase(name, id, PkDi::VertexBuffer::Undefine);
}

i32 diVBOFaceDB_Draw(const char* name, i32 id) {
    if (drawRefused() || !PkDi::Module::started()) return 0;
    PkDi::VertexBuffer* vb = PkDi::Module::bufMan().find(name, id, PkDi::VertexBuffer::Undefine);
    return vb ? vb->draw() : 0;
}

namespace {
PkDi::FaceVBO* firstFace(const char* name, i32 id) {
    if (!PkDi::Module::started()) return nullptr;
    PkDi::VertexBuffer* vb = PkDi::Module::bufMan().find(name, id, PkDi::VertexBuffer::Undefine);
    // The lookup does not ask for a type, so the type is checked before the cast; another kind of
    // buffer under the key gives null.
    return vb && vb->type() == PkDi::VertexBuffer::Face ? static_cast<PkDi::FaceVBO*>(vb) : nullptr;
}
}  // namespace

void diVBOFaceDB_Add_VtxAtThk(const char* name, i32 id, i32 n, const float* thickness) {
    try {
        PkDi::FaceVBO* vb = firstFace(name, id);
        if (!vb) return;
        // A count that is not the buffer's vertex count cannot be one value per vertex.
        const i32 vertices = static_cast<i32>(vb->vertexCount());
        // A wrong count still drops the old values: for a face of 100 vertices, n = 90 is passed
        // on as 0, which removes the previous thickness and stores none.
        vb->addThickness(n == vertices ? n : 0, thickness);
    } catch (...) {
    }
}

void diVBOFaceDB_Remove_VtxAtThk(const char* name, i32 id) {
    if (PkDi::FaceVBO* vb = firstFace(name, id)) vb->removeThickness();
}
