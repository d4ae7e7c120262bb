// Pin buffers: pin sets and highlighted pins in the registry, pick geometry in the pin-pick
// table.
#include "PkDi/PinVBO.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "PkDi/BufferManager.h"
#include "PkDi/Module.h"
#include "PkDi/ModuleLog.h"
#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "disp/output.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "disp/vbo.h"
#include "disp/vbo_pin.h"
#include "norx_gl.h"
#include "vbo/pin_pick.h"
#include "vbo/vbo_gl.h"
#include "vbo/wire_draw.h"

namespace {
constexpr int kMeshStride = 24;    // position and normal
constexpr int kPinFloats = 6;      // a stick: two points
constexpr int kTriangleFloats = 9;
constexpr int kPointFloats = 3;
constexpr i32 kHiliId = 1;         // highlighted pins live under (name, 1)
constexpr i32 kExtentsDevice = 5;

// The pass and the display mode are read afresh at each call, so the draw methods follow whatever
// pass is current when they run.
const DspPassVars& pass() { return QmDispPubVars::get()->pass; }
bool opaqueFacePass() { return pass().passKind == kPassKindFace && pass().passCode == kPassFaceOpaque; }
bool plainWirePass() { return pass().passKind == kPassKindLine && pass().passCode == kPassWire; }
i32 renderStyle() { return QmDispPubVars::get()->faceDispMode; }

// Polygon offset fill with these values for the life of the object; both put back after.
class OffsetFill {
public:
    // Both setters hand back the previous state, which the members keep until the destructor
    // restores it.
    OffsetFill(float factor, float units) : on_(QmGLPolygonOffsetFill(1)), was_(QmGLPolygonOffset(factor, units)) {}
    ~OffsetFill() {
        QmGLPolygonOffset(was_.factor, was_.units);
        QmGLPolygonOffsetFill(on_);
    }
    // A copy would put the saved state back a second time, possibly over a newer setting.
    OffsetFill(const OffsetFill&) = delete;
    OffsetFill& operator=(const OffsetFill&) = delete;

private:
    int on_;
    QmGLOffset was_;
};

// Binds the interleaved position-normal buffer and feeds attributes 0 and 1 from it.
void bindMesh(unsigned buf) {
    // The attribute setup reads from whichever array buffer is bound, so the bind has to come
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, buf);
    LgDspSetup.atVert(kMeshStride);
    LgDspSetup.atNorm(kMeshStride);
    LgDspSetup.atOff();
}

// The setup entries can be unset; callers test this before bindMesh, which calls all three
// unchecked.
bool setupReady() { return LgDspSetup.atVert && LgDspSetup.atNorm && LgDspSetup.atOff; }

void logError(const char* text) {
    // The module's log is reached only once the module has started; before that the message is
    // dropped.
    if (PkDi::Module::started()) PkDi::Module::log().error("%s", text);
}
}  // namespace

namespace PkDi {

// ---------------------------------------------------------------------------------------------
// Pin sets

PinVBO::PinVBO() : VertexBuffer(0) { setType(Pin); }

PinVBO::~PinVBO() { release(); }

// The counts go to zero with the buffers, because draw decides by them whether there is a mesh or
// any sticks.
void PinVBO::release() {
    diVBODeleteBuffer(&mesh_);
    diVBODeleteBuffer(&index_);
    diVBODeleteBuffer(&sticks_);
    indexCount_ = 0;
    pinCount_ = 0;
}

// Moves the pin data into GL buffers. False means only that an upload was refused; pins then keeps
// its vectors, as they are emptied after the last upload has succeeded. Data with no vertices or
// no indices gives an empty set and true.
bool PinVBO::fill(_Dpin& pins) {
    release();
    if (pins.vertices.empty() || pins.indices.empty()) return true;
    // Six floats make a vertex, so 24 floats give 4 vertices: index 3 is accepted and index 4
    // rejected.
    const size_t vertices = pins.vertices.size() / 6;
    if (*std::max_element(pins.indices.begin(), pins.indices.end()) >= vertices) {
        // GL would read past the mesh.
        logError("vbo pin : an index lies beyond the pin vertices");
        // Answers true although nothing was uploaded: the set stays empty and draws nothing, and
        // pins is left as it was.
        return true;
    }
    // The division drops an incomplete stick at the end: 14 floats give 2 pins, and 12 floats are
    // uploaded below.
    const size_t pinCount = pins.sticks.size() / kPinFloats;
    bool ok = diVBOUpload(GL_ARRAY_BUFFER, pins.vertices.size() * sizeof(float), pins.vertices.data(), &mesh_) &&
              diVBOUpload(GL_ELEMENT_ARRAY_BUFFER, pins.indices.size() * sizeof(u32), pins.indices.data(), &index_);
    // Sticks are optional; a set without them still has its mesh.
    if (ok && pinCount)
        ok = diVBOUpload(GL_ARRAY_BUFFER, pinCount * kPinFloats * sizeof(float), pins.sticks.data(), &sticks_);
    // Any refused upload discards the buffers already made, so a set is either complete or empty.
    if (!ok) {
        release();
        return false;
    }
    // The counts are set only here, after every upload has succeeded, so draw cannot use a
    // half-loaded set.
    indexCount_ = static_cast<int>(pins.indices.size());
    pinCount_ = static_cast<int>(pinCount);
    // Emptied with their storage released.
    std::vector<float>().swap(pins.vertices);
    std::vector<u32>().swap(pins.indices);
    std::vector<float>().swap(pins.sticks);
    return true;
}

int PinVBO::draw() {
    const i32 style = renderStyle();
    // The mesh belongs to the opaque face pass and, in the lit shaded mode, also to facet passes
    // other than kPassFaceAll and code 4.
    const bool meshPass = opaqueFacePass() || (style == kFaceModeShadedLit && pass().passKind == kPassKindFacet &&
                                               pass().passCode != kPassFaceAll && pass().passCode != 4);
    if (meshPass && indexCount_ && setupReady()) {
        QmGLAttribVertex(1);
        QmGLAttribNormal(1);
        // The positive offset raises the depth of the fill, so lines lying on the same surface are
        // not buried in it. It lasts to the end of this block.
        OffsetFill offset(0.5f, 2.0f);
        bindMesh(mesh_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_);
        // With an element buffer bound, the null pointer means offset 0 in that buffer, not client
        // memory.
        glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    // Each stick is two points of three floats (12 bytes), so 5 pins draw 10 vertices.
    if (plainWirePass() && style == kFaceModeWire && pinCount_) diVBODrawBound(sticks_, GL_LINES, 12, 2 * pinCount_);
    // The answer is 1 even when the current pass had nothing to draw.
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Highlighted pins

PinHiliVBO::~PinHiliVBO() { release(); }

void PinHiliVBO::release() {
    diVBODeleteBuffer(&lines_);
    diVBODeleteBuffer(&tris_);
    lineFloats_ = triFloats_ = 0;
}

namespace {
// Replaces buf with count floats of data; false when the upload was refused.
bool uploadPart(unsigned* buf, int* floats, int count, const float* data) {
    diVBODeleteBuffer(buf);
    *floats = 0;
    // No data is a valid part: the old buffer is gone, the count is 0 and the result is true.
    if (count <= 0 || !data) return true;
    if (!diVBOUpload(GL_ARRAY_BUFFER, static_cast<size_t>(count) * sizeof(float), data, buf)) return false;
    *floats = count;
    return true;
}
}  // namespace

bool PinHiliVBO::fill(int lineFloats, const float* lines, int triFloats, const float* tris) {
    // The single & evaluates both sides, so both parts are replaced even when one upload is
    // refused.
    const bool ok = uploadPart(&lines_, &lineFloats_, lineFloats, lines) &
                    uploadPart(&tris_, &triFloats_, triFloats, tris);
    // One refused part drops the other too, so draw answers 0 rather than showing half of the
    // highlight.
    if (!ok) release();
    return ok;
}

int PinHiliVBO::draw() {
    // Nothing uploaded: the caller draws the pins itself.
    if (!lines_ && !tris_) return 0;
    if (opaqueFacePass() && tris_ && setupReady()) {
        OffsetFill offset(0.5f, 1.0f);
        bindMesh(tris_);
        // Position and normal take 6 floats a vertex: 36 floats are 6 vertices, or two triangles.
        glDrawArrays(GL_TRIANGLES, 0, triFloats_ / 6);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    // Line vertices are bare positions of 3 floats, so 12 floats are 4 vertices, or two segments.
    if (plainWirePass() && lines_) diVBODrawBound(lines_, GL_LINES, 12, lineFloats_ / 3);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Pick geometry

PinPickVBO::~PinPickVBO() { release(); }

void PinPickVBO::release() {
    diVBODeleteBuffer(&pos_);
    diVBODeleteBuffer(&edges_);
    diVBODeleteBuffer(&ids_);
    vertexCount_ = edgeCount_ = 0;
}

// Common first step of the three loaders: drops the old contents and uploads the positions. True
// with vertexCount_ at 0 means there was no usable data, so the loaders test the count before
// building ids. With whole at 9, 20 floats are cut to 18, which gives 6 vertices.
bool PinPickVBO::load(Kind kind, int floatCount, int whole, const float* data) {
    kind_ = kind;
    release();
    // Only whole triangles or points: a rest would make the walks below read past the data.
    const int n = floatCount > 0 && data ? floatCount - floatCount % whole : 0;
    if (n <= 0) return true;
    if (!diVBOUpload(GL_ARRAY_BUFFER, static_cast<size_t>(n) * sizeof(float), data, &pos_)) return false;
    vertexCount_ = n / 3;
    return true;
}

namespace {
bool uploadIds(const std::vector<float>& ids, unsigned* buf) {
    return diVBOUpload(GL_ARRAY_BUFFER, ids.size() * sizeof(float), ids.data(), buf);
}
}  // namespace

bool PinPickVBO::loadFaces(int floatCount, const float* data, float firstId) {
    if (!load(Faces, floatCount, kTriangleFloats, data)) return false;
    if (!vertexCount_) return true;
    std::vector<float> ids(static_cast<size_t>(vertexCount_));
    // The integer division gives the three corners of a triangle the same id: with firstId 10,
    // vertices 0 to 5 get 10, 10, 10, 11, 11, 11.
    for (size_t v = 0; v < ids.size(); ++v) ids[v] = firstId + static_cast<float>(v / 3);
    if (uploadIds(ids, &ids_)) return true;
    // Positions without ids could not be picked, so they go too and the buffer is left empty.
    release();
    return false;
}

bool PinPickVBO::loadEdges(int floatCount, const float* data, float firstId) {
    if (!load(Edges, floatCount, kTriangleFloats, data)) return false;
    if (!vertexCount_) return true;
    // Each triangle (A, B, C) gives the segments CA, AB and BC, each with its own id.
    std::vector<float> seg, ids;
    // Three vertices become three segments of two ends each: twice as many vertices, hence 6
    // floats and 2 ids for every one loaded.
    seg.reserve(6 * static_cast<size_t>(vertexCount_));
    ids.reserve(2 * static_cast<size_t>(vertexCount_));
    float id = firstId;
    for (int t = 0; t < vertexCount_ / 3; ++t) {
        const float* p = data + kTriangleFloats * t;
        const float* corner[3] = {p, p + 3, p + 6};
        // Corner indices taken in pairs, one pair a segment.
        const int order[6] = {2, 0, 0, 1, 1, 2};
        for (int k = 0; k < 6; ++k) seg.insert(seg.end(), corner[order[k]], corner[order[k]] + 3);
        // Both ends carry the id, so it is constant along the segment. With firstId 10 the first
        // triangle uses 10, 11 and 12, and the next starts at 13.
        for (int s = 0; s < 3; ++s, id += 1.0f) ids.insert(ids.end(), {id, id});
    }
    if (diVBOUpload(GL_ARRAY_BUFFER, seg.size() * sizeof(float), seg.data(), &edges_) && uploadIds(ids, &ids_)) {
        // Counts segment ends, not segments, as glDrawArrays expects: one triangle gives 6.
        edgeCount_ = static_cast<int>(ids.size());
        return true;
    }
    release();
    return false;
}

bool PinPickVBO::loadPoints(int floatCount, const float* data, float firstId) {
    if (!load(Points, floatCount, kPointFloats, data)) return false;
    if (!vertexCount_) return true;
    std::vector<float> ids(static_cast<size_t>(vertexCount_));
    // Here every vertex has its own id: with firstId 10, three points get 10, 11 and 12.
    for (size_t v = 0; v < ids.size(); ++v) ids[v] = firstId + static_cast<float>(v);
    if (uploadIds(ids, &ids_)) return true;
    release();
    return false;
}

namespace {
// Attribute 0 from buf, and attribute 1 from ids when given (off otherwise).
void bindPick(unsigned buf, unsigned ids) {
    QmGLAttribVertex(1);
    glBindBuffer(GL_ARRAY_BUFFER, buf);
    // The pointer call records the buffer bound at that moment, so another can be bound for the
    // ids and both unbound before the draw.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Without ids the attribute must be off, or the draw would still read the array set for it
    // earlier.
    QmGLAttribNormal(ids ? 1 : 0);
    if (ids) {
        glBindBuffer(GL_ARRAY_BUFFER, ids);
        glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    LgDspSetup.atOff();
}
}  // namespace

void PinPickVBO::drawTriangles(bool withIds) const {
    bindPick(pos_, withIds ? ids_ : 0);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
}

// Answers 0 after drawing and 1 when there was nothing to draw, the reverse of the draws above.
// Faces are drawn with their ids directly; edges and points first get a plain fill of their
// triangles and then the ids over it.
int PinPickVBO::draw() {
    if (kind_ == None || !vertexCount_ || !LgDspSetup.atOff) return 1;
    QmGLClientStateVertex(0);
    QmGLClientStateNormal(0);
    // The pick passes change both; the faces drawn after them must not come out as dots.
    const GLenum mode = QmGLPolygonMode(GL_FILL);
    GLfloat pointSize = 1.0f;
    glGetFloatv(GL_POINT_SIZE, &pointSize);
    if (kind_ == Faces) {
        // Two passes share the pick shader. The first leaves out culled faces and lowers the depth
        // of the rest; the second draws both sides unshifted, adding what culling left out behind
        // them.
        diDrawSetupCullBack();
        {
            OffsetFill offset(-0.5f, -1.0f);
            diShdrOn(LeShaderType::PinPick);
            drawTriangles(true);
        }
        diDrawSetupCullNone();
        // The block above has already put back the caller's offset, which may itself be on, so it
        // is switched off explicitly for this pass.
        const QmGLOffset was = QmGLPolygonOffset(0.0f, 0.0f);
        const int fill = QmGLPolygonOffsetFill(0);
        drawTriangles(true);
        QmGLPolygonOffsetFill(fill);
        QmGLPolygonOffset(was.factor, was.units);
        diShaderOff();
    } else {
        diDrawSetupCullNone();
        diShaderOff();
        // The fill is plain white and carries no ids. Its positive offset sets it back, so the
        // edges or points drawn next lie in front of it.
        QmGLColor(static_cast<uint8_t>(255), static_cast<uint8_t>(255), static_cast<uint8_t>(255));
        {
            OffsetFill offset(kind_ == Edges ? 0.5f : 1.0f, 1.0f);
            drawTriangles(false);
        }
        if (kind_ == Edges) {
            // The triangle corners become white dots of size 5 without ids. Their negative offset
            // puts them nearer than the segment ends, which are drawn afterwards without a shift.
            glPointSize(5.0f);
            QmGLPolygonMode(GL_POINT);
            const int point = QmGLPolygonOffsetPoint(1);
            const QmGLOffset was = QmGLPolygonOffset(-1.0f, -1.0f);
            drawTriangles(false);
            QmGLPolygonOffset(was.factor, was.units);
            QmGLPolygonOffsetPoint(point);
            QmGLPolygonOffsetLine(0);
            diShdrOn(LeShaderType::PinPick);
            glLineWidth(1.0f);
            // Switches from the triangle positions to the segment vertices, whose ids match them
            // one for one.
            bindPick(edges_, ids_);
            glDrawArrays(GL_LINES, 0, edgeCount_);
        } else {
            glPointSize(1.0f);
            diShdrOn(LeShaderType::PinPick);
            QmGLPolygonMode(GL_POINT);
            drawTriangles(true);
        }
    }
    glPointSize(pointSize);
    QmGLPolygonMode(mode);
    return 0;
}

}  // namespace PkDi

// ---------------------------------------------------------------------------------------------
// The interface

namespace {

// Registry buffers need the module as well as buffer support; the pick table needs only LgVBODisp.
bool buffersOn() { return LgVBODisp && PkDi::Module::started(); }

// The pin-pick table: one pick buffer a key, owned.
std::unordered_map<int, PkDi::PinPickVBO*>& pickTable() {
    // Built at the first call. The map holds raw pointers and would not free them itself, so
    // diVBOPinPickList_Clear deletes them.
    static std::unordered_map<int, PkDi::PinPickVBO*> table;
    return table;
}

// Shared frame of the pick loaders: finds or makes the key's buffer, runs load on it, and turns a
// refusal or an exception into 1 so that nothing is thrown at the caller.
template <class F>
i32 loadPick(i32 key, F load) {
    if (!LgVBODisp) return 1;
    try {
        // Indexing inserts a null entry for a new key. If the allocation then throws, the null
        // stays, which lookups treat as no buffer and the next load fills in. A known key keeps
        // its object and has its contents replaced.
        PkDi::PinPickVBO*& vb = pickTable()[key];
        if (!vb) vb = new PkDi::PinPickVBO;
        // A refused upload leaves the key empty; 1 tells the caller nothing was loaded.
        return load(*vb) ? 0 : 1;
    } catch (...) {
        return 1;
    }
}

}  // namespace

i32 diVBOPinList_Create(const char* name, i32 id, _Dpin& pins) {
    if (!buffersOn()) return 1;
    try {
        auto* vb = new PkDi::PinVBO;
        if (diVBORegister(name, id, vb)) return 1;
        if (!vb->fill(pins)) {
            // The set was registered before it was filled, so a refused upload has to take the
            // entry out again.
            diVBOKeyErase(name, id, PkDi::VertexBuffer::Pin);
            return 1;
        }
    } catch (...) {
        return 1;
    }
    return 0;
}

i32 diVBOPinList_Draw(const char* name, i32 id) { return diVBOKeyDraw(name, id, PkDi::VertexBuffer::Pin); }

void diVBOPinList_Delete(const char* name, i32 id) { diVBOKeyErase(name, id, PkDi::VertexBuffer::Pin); }

i32 diVBOPinHili_Create(const char* name, i32 lineFloats, const float* lines, i32 triFloats, const float* tris) {
    if (!buffersOn()) return 1;
    try {
        auto* vb = new PkDi::PinHiliVBO;
        if (diVBORegister(name, kHiliId, vb)) return 1;
        // A refused upload leaves it empty: its draw answers 0 and the host draws the pins.
        return vb->fill(lineFloats, lines, triFloats, tris) ? 0 : 1;
    } catch (...) {
        return 1;
    }
}

i32 diVBOPinHili_Draw(const char* name) {
    // This device kind gets 1 before any lookup: nothing is drawn, and the host is not asked to
    // draw the pins itself.
    if (QmDispPubVars::get()->dev.dev.kind == kExtentsDevice) return 1;
    if (!buffersOn()) return 0;
    PkDi::VertexBuffer* vb = PkDi::Module::bufMan().find(name, kHiliId, PkDi::VertexBuffer::Undefine);
    return vb ? vb->draw() : 0;
}

void diVBOPinHili_Delete(const char* name) { diVBOKeyErase(name, kHiliId); }

// Draws through a temporary whose buffer goes when the function returns; the name is not used. The
// result of fill can be ignored, because a refused or empty upload makes draw answer 0.
i32 diVBOPinPreHili_Draw(const char*, i32 triFloats, const float* tris) {
    if (diVBOSkipDraw()) return 0;
    try {
        PkDi::PinHiliVBO vb;
        vb.fill(0, nullptr, triFloats, tris);
        return vb.draw();
    } catch (...) {
        return 0;
    }
}

i32 diVBOPinPickList_LoadFrontFaceData(i32 key, i32 floatCount, const float* data, float firstId) {
    return loadPick(key, [&](PkDi::PinPickVBO& vb) { return vb.loadFaces(floatCount, data, firstId); });
}

i32 diVBOPinPickList_LoadFrontEdgeData(i32 key, i32 floatCount, const float* data, float firstId) {
    return loadPick(key, [&](PkDi::PinPickVBO& vb) { return vb.loadEdges(floatCount, data, firstId); });
}

i32 diVBOPinPickList_LoadFrontPntData(i32 key, i32 floatCount, const float* data, float firstId) {
    return loadPick(key, [&](PkDi::PinPickVBO& vb) { return vb.loadPoints(floatCount, data, firstId); });
}

PkDi::PinPickVBO* diVBOPinPickBuffer(int key) {
    // Uses find, since indexing would add an entry for every key merely asked about.
    const auto it = pickTable().find(key);
    return it == pickTable().end() ? nullptr : it->second;
}

i32 diVBOPinPickList_Draw(i32 key) {
    // A skipped draw and an unknown key both answer 1, the same as an empty buffer.
    if (diVBOSkipDraw()) return 1;
    PkDi::PinPickVBO* vb = diVBOPinPickBuffer(key);
    return vb ? vb->draw() : 1;
}

void diVBOPinPickList_Clear() {
    // Pointers handed out by diVBOPinPickBuffer are invalid from here on.
    for (auto& e : pickTable()) delete e.second;
    pickTable().clear();
}
