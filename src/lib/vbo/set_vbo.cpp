// Composite sets and their handles.
#include "PkDi/SetVBO.h"

#include <new>
#include <type_traits>
#include <vector>

#include "PkDi/EdgeSetVBO.h"
#include "PkDi/FaceSetVBO.h"
#include "PkDi/LineSetVBO.h"
#include "PkDi/PointSetVBO.h"
#include "PkDi/TriagSetVBO.h"
#include "disp/QmDispVars.h"
#include "disp/config.h"
#include "disp/gllevel.h"
#include "disp/vbo.h"
#include "disp/vbo_set.h"
#include "gl/context/gl_ready.h"
#include "vbo/set_seams.h"

namespace {
int gFailMember = 0;
int gMade = 0;

// A member made with the set's argument where its class takes one.
template <class M>
std::unique_ptr<M> make(int arg) {
    diVBOSetMemberMade();
    if constexpr (std::is_constructible_v<M, int>)
        return std::make_unique<M>(arg);
    else
        return std::make_unique<M>();
}
}  // namespace

void diVBOSetFailMemberNext(int k) {
    gFailMember = k;
    gMade = 0;
}

void diVBOSetMemberMade() {
    if (gFailMember > 0 && ++gMade == gFailMember) {
        gFailMember = 0;
        throw std::bad_alloc();
    }
}

namespace PkDi {

SetVBO::SetVBO(int arg) : VertexBuffer(arg) {
    line_ = make<LineSetVBO>(arg);
    face_ = make<FaceSetVBO>(arg);
    edge_ = make<EdgeSetVBO>(arg);
    shEdge_ = make<ShEdgeSetVBO>(arg);
    cut_ = make<CutSetVBO>(arg);
    arc_ = make<ArcSetVBO>(arg);
    point_ = make<PointSetVBO>(arg);
    triag_ = make<TriagSetVBO>(arg);
    image_ = make<ImageSetVBO>(arg);
}

SetVBO::~SetVBO() { release(); }

void SetVBO::release() {
    line_.reset();
    face_.reset();
    edge_.reset();
    shEdge_.reset();
    cut_.reset();
    arc_.reset();
    point_.reset();
    triag_.reset();
    image_.reset();
}

void SetVBO::load() {
    line_->load();
    face_->load();
    edge_->load();
    shEdge_->load();
    cut_->load();
    point_->load();
}

int SetVBO::drawWire() {
    VertexBuffer* const order[] = {line_.get(), edge_.get(), shEdge_.get(), cut_.get(),
                                   arc_.get(),  point_.get(), triag_.get()};
    int r = 1;
    for (VertexBuffer* m : order)
        if ((r = m->draw()) == 0) return 0;
    return r;
}

int SetVBO::draw() {
    const QmDispPubVars* pub = QmDispPubVars::get();
    const i32 kind = pub->pass.passKind;
    const i32 preset = pub->pass.passCode;
    if (kind == kPassKindLine && (preset == kPassWire || (preset == kPassWireThruFace && wireThruFace_)))
        return drawWire();
    if (kind == kPassKindFace &&
        (preset == kPassFaceOpaque || preset == kPassFaceSilhouettes || preset == kPassFaceAll)) {
        // Highlighted by edges: the faces show only in the silhouette pass.
        if (pub->faceDraw.hiliteDraw && LgHilightMode == 2 && preset != kPassFaceSilhouettes) return 1;
        return face_->draw() == 0 ? 0 : 1;
    }
    if (kind == kPassKindFacet) return image_->draw();
    return 1;
}

void SetVBO::addFace(int a, int b, int c, const DtriSet* rec) { face_->add(a, b, c, rec); }
void SetVBO::addLine3(const Dline3Rec* rec) { line_->addLine3(rec); }
void SetVBO::addLine2(const Dline2Rec* rec) { line_->addLine2(rec); }
void SetVBO::addShEdge(int key, const DtriEdgeRec* rec) { shEdge_->add(key, rec); }
void SetVBO::addEdge(const DwireAt* at, int count, const float* xyz) { edge_->add(at, count, xyz); }
void SetVBO::addCut(const DwireAt* at, int count, const double* v) { cut_->add(at, count, v); }
void SetVBO::addPoint3(const Dpoint3Rec* rec) { point_->add(rec); }
void SetVBO::addArc3(const Darc3Rec* rec) { arc_->addArc(rec); }
void SetVBO::addCircle(const Dcircle2Rec* rec) { arc_->addCircle(rec); }
void SetVBO::addTriag(const Dtriag2Rec* rec) { triag_->add(rec); }
void SetVBO::addImage(const DtexQuad3Rec* rec) { image_->add(rec); }

}  // namespace PkDi

// ---------------------------------------------------------------------------------------------
// Handles: handle h names setTable[h - 1]; a null entry is a freed handle, kept for reuse.

namespace {
std::vector<PkDi::SetVBO*> setTable;
std::vector<i32> setFreeHandles;

PkDi::SetVBO* setOf(i32 h) {
    if (h < 1 || static_cast<size_t>(h) > setTable.size()) return nullptr;
    return setTable[static_cast<size_t>(h) - 1];
}

// Runs f on the set of h: 1 when there is none, else 0.
template <class F>
i32 withSet(i32 h, F f) {
    PkDi::SetVBO* s = setOf(h);
    if (!s) return 1;
    try {
        f(*s);
    } catch (...) {
        // An element that cannot be kept is refused like any other.
    }
    return 0;
}

// withSet for the calls that reach GL (uploads): a set of h without the readiness answers 1
// with one line and is left as it was.
template <class F>
i32 withSetOnGl(i32 h, const char* entry, F f) {
    if (setOf(h) && !diGLReady(entry)) return 1;
    return withSet(h, f);
}
}  // namespace

void diVBOSetReleaseAll() {
    for (PkDi::SetVBO*& s : setTable) {
        delete s;
        s = nullptr;
    }
    // The numbering goes on: no handle given out so far is handed out again.
    setFreeHandles.clear();
}

void diVBOSetHandlesReset() {
    diVBOSetReleaseAll();
    setTable.clear();
}

i32 diVBOSet_New() {
    // Without buffers nothing is made: the host draws its elements immediately.
    if (!LgVBODisp || !diGLReady("diVBOSet_New")) return 0;
    try {
        if (setFreeHandles.empty()) setTable.reserve(setTable.size() + 1);
        auto* s = new PkDi::SetVBO(-1);
        if (setFreeHandles.empty()) {
            setTable.push_back(s);
            return static_cast<i32>(setTable.size());
        }
        const i32 h = setFreeHandles.back();
        setFreeHandles.pop_back();
        setTable[static_cast<size_t>(h) - 1] = s;
        return h;
    } catch (...) {
        // A set that cannot be made whole takes no handle.
        return 0;
    }
}

void diVBOSet_Delete(i32 handle) {
    PkDi::SetVBO* s = setOf(handle);
    if (!s) return;
    setTable[static_cast<size_t>(handle) - 1] = nullptr;
    setFreeHandles.push_back(handle);
    delete s;
}

i32 diVBOSet_Draw(i32 handle) {
    if (diVBOSkipDraw()) return 0;
    PkDi::SetVBO* s = setOf(handle);
    if (!s || !diGLReady("diVBOSet_Draw")) return 0;
    try {
        return s->draw();
    } catch (...) {
        return 0;
    }
}

void diVBOSet_LoadData(i32 handle) {
    withSetOnGl(handle, "diVBOSet_LoadData", [](PkDi::SetVBO& s) { s.load(); });
}

void diVBOSet_WireTruFace(i32 handle, i32 on) {
    withSet(handle, [&](PkDi::SetVBO& s) { s.setWireThruFace(on); });
}

i32 diVBOSet_AddFace(i32 h, i32 a, i32 b, i32 c, const DtriSet* rec) {
    return withSet(h, [&](PkDi::SetVBO& s) { s.addFace(a, b, c, rec); });
}
i32 diVBOSet_AddLine3(i32 h, const Dline3Rec* rec) {
    return withSet(h, [&](PkDi::SetVBO& s) { s.addLine3(rec); });
}
i32 diVBOSet_AddLine2(i32 h, const Dline2Rec* rec) {
    return withSet(h, [&](PkDi::SetVBO& s) { s.addLine2(rec); });
}
i32 diVBOSet_AddShEdge(i32 h, i32 key, const DtriEdgeRec* rec) {
    return withSet(h, [&](PkDi::SetVBO& s) { s.addShEdge(key, rec); });
}
i32 diVBOSet_AddEdge(i32 h, const DwireAt* at, i32 count, const float* xyz) {
    return withSet(h, [&](PkDi::SetVBO& s) { s.addEdge(at, count, xyz); });
}
i32 diVBOSet_AddCut(i32 h, const DwireAt* at, i32 count, const double* v) {
    return withSet(h, [&](PkDi::SetVBO& s) { s.addCut(at, count, v); });
}
i32 diVBOSet_AddPoint3(i32 h, const Dpoint3Rec* rec) {
    return withSet(h, [&](PkDi::SetVBO& s) { s.addPoint3(rec); });
}
// Arcs, circles and triangles are uploaded as they are added.
i32 diVBOSet_AddArc3(i32 h, const Darc3Rec* rec) {
    return withSetOnGl(h, "diVBOSet_AddArc3", [&](PkDi::SetVBO& s) { s.addArc3(rec); });
}
i32 diVBOSet_AddCircle(i32 h, const Dcircle2Rec* rec) {
    return withSetOnGl(h, "diVBOSet_AddCircle", [&](PkDi::SetVBO& s) { s.addCircle(rec); });
}
i32 diVBOSet_AddTriag(i32 h, const Dtriag2Rec* rec) {
    return withSetOnGl(h, "diVBOSet_AddTriag", [&](PkDi::SetVBO& s) { s.addTriag(rec); });
}
i32 diVBOSet_AddImage(i32 h, const DtexQuad3Rec* rec) {
    return withSet(h, [&](PkDi::SetVBO& s) { s.addImage(rec); });
}
