// Edge and shaded-edge sets, and the host's interface to them.
#include "PkDi/EdgeSetVBO.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "PkDi/BufferManager.h"
#include "PkDi/Module.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/output.h"
#include "disp/gllevel.h"
#include "disp/util.h"
#include "disp/vbo.h"
#include "vbo/vbo_gl.h"
#include "vbo/wire_draw.h"

namespace {
// Option number asked of the host in ShEdgeSetVBO::draw.
constexpr int kShadeEdgeOption = 3;

// While this holds, the draws set no attributes per buffer and use whatever is current.
bool wireOverride() { return QmDispPubVars::get()->face.orDepth != 0; }
bool edgesOff() { return QmDispPubVars::get()->face.edgesOff != 0; }
bool overrideOn() { return *LgDspPtrs.dspOverrideFlag != 0; }

// Replaces the colour only; width, style and flags stay as they were.
void setColor(DwireAt& at, _Dcolor c) {
    at.red = c.r;
    at.green = c.g;
    at.blue = c.b;
}

// An index outside the table gives black.
_Dcolor tableColor(int k) {
    return k >= 0 && k < kColorCount ? LgColorEnv.colors[k] : _Dcolor{0, 0, 0};
}

// Appends one polyline to g.
template <class Put>
void addRun(PkDi::EdgeGroup& g, int count, Put put) {
    // The start is counted in vertices and must be taken before the points go in: a group already
    // holding 12 floats gives its next run the start 4.
    g.firsts.push_back(static_cast<int>(g.xyz.size() / 3));
    g.counts.push_back(count);
    put(g.xyz);
}
}  // namespace

namespace PkDi {

EdgeSetBase::~EdgeSetBase() { release(); }

// Swapping with empty vectors also frees their memory. refused_ is left alone, so a set that
// failed once stays refused.
void EdgeSetBase::release() {
    diVBODeleteNames(static_cast<int>(names_.size()), names_.data());
    std::vector<unsigned>().swap(names_);
    std::vector<int>().swap(floats_);
    std::vector<std::vector<int>>().swap(counts_);
    std::vector<std::vector<int>>().swap(firsts_);
    std::vector<DwireAt>().swap(ats_);
}

// Entry i of all five arrays describes the same buffer, so they grow together or not at all. After
// one failure every later group is turned away at once.
bool EdgeSetBase::upload(const EdgeGroup& g) {
    unsigned name = 0;
    if (refused_) return false;
    // A group without points is not uploaded. It still gets its entries, with the name 0, which
    // drawBuffer skips.
    if (!g.xyz.empty() && !diVBOUpload(GL_ARRAY_BUFFER, g.xyz.size() * sizeof(float), g.xyz.data(), &name)) {
        refused_ = true;
        return false;
    }
    names_.push_back(name);
    counts_.push_back(g.counts);
    firsts_.push_back(g.firsts);
    floats_.push_back(static_cast<int>(g.xyz.size()));
    ats_.push_back(g.at);
    return true;
}

void EdgeSetBase::drawBuffer(size_t i) const {
    if (names_[i]) diVBODrawRuns(names_[i], firsts_[i], counts_[i]);
}

// ---------------------------------------------------------------------------------------------

EdgeSetVBO::EdgeSetVBO() {
    setType(EdgeSet);
    // Fixed when the set is made; draw later tests this value to see whether the set has become
    // too coarse.
    tolerance_ = LgDspPtrs.dspDisplayTolerance() * LgVBOPartEdgeTolFac;
    diDispLimitsInit(&limits_);
    diDispLimitsInit(&pending_);
}

// Collects points on the CPU only; nothing is drawable before load. Missing pointers or fewer than
// two points are ignored, and the result is 0 in every case.
int EdgeSetVBO::add(const DwireAt* at, int count, const float* xyz) {
    if (!at || !xyz || count < 2) return 0;
    // Polylines with byte-identical attributes share a group, and so one buffer. A full group is
    // passed over, so the same attributes can occur in several groups.
    auto g = std::find_if(groups_.begin(), groups_.end(), [&](const EdgeGroup& e) {
        return !diVBOGroupFull(e.xyz.size()) && std::memcmp(&e.at, at, sizeof(DwireAt)) == 0;
    });
    if (g == groups_.end()) {
        groups_.emplace_back();
        groups_.back().at = *at;
        // Adding an element may move the groups, so the iterator is taken anew.
        g = groups_.end() - 1;
    }
    addRun(*g, count, [&](std::vector<float>& v) { v.insert(v.end(), xyz, xyz + 3 * static_cast<size_t>(count)); });
    // The new points go into a box of their own, so the box tested by draw covers loaded points
    // only.
    diVBOGrowBox(&pending_, count, xyz);
    return 0;
}

void EdgeSetVBO::load() {
    if (groups_.empty()) return;
    // The member's box holds what it drew before and what it loads now.
    diMergeLimits(&limits_, &limits_, &pending_);
    // Emptied so that the next round of adds starts its box afresh.
    diDispLimitsInit(&pending_);
    for (const EdgeGroup& g : groups_) upload(g);
    std::vector<EdgeGroup>().swap(groups_);
    // A set with a part missing draws none of it: its names go, and the host draws it all.
    if (refused_) release();
}

// Returns 0 when the set is refused or too coarse. Returns 1 when it was drawn, and also when
// there was nothing to show, such as an empty set or edges switched off.
int EdgeSetVBO::draw() {
    if (refused_) return 0;
    if (names_.empty()) return 1;
    DvboEdgeShader shader(QmDispPubVars::get()->dyn.isEnabled());
    if (!edgesOff() && diDispLimitAdd(&limits_, gauss_, mean_) == 0) {
        if (diVBOTooCoarse(tolerance_)) return 0;
        const bool hilite = diVBOHilite();
        // A highlighted set takes one look, made from its first attributes, for all its buffers.
        if (hilite) diVBOSetHiliteAttrib(ats_[0]);
        for (size_t i = 0; i < names_.size(); ++i) {
            if (!hilite && !wireOverride()) {
                // Works on a copy, so the stored colour returns once the override ends.
                DwireAt at = ats_[i];
                if (overrideOn()) setColor(at, LgDspPtrs.dspOverrideFace->front);
                diVBOSetAttrib(at);
            }
            drawBuffer(i);
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------

ShEdgeSetVBO::ShEdgeSetVBO() { setType(ShEdgeSet); }

namespace {
template <class T>
void appendRecord(const DtriEdgeRec* r, const T* v, std::vector<float>& out) {
    for (i32 k = 0; k < r->count; ++k) {
        // Each index picks a triple: index 2 copies v[6] to v[8]. Indices are used as given and
        // must lie inside the record's vertices. Doubles are narrowed to float on the way.
        const size_t i = r->index[k];
        out.insert(out.end(), v + 3 * i, v + 3 * i + 3);
    }
}
}  // namespace

int ShEdgeSetVBO::add(int key, const DtriEdgeRec* rec) {
    if (!rec || rec->count < 2 || !rec->verts || !rec->index) return 0;
    // The comparison starts at red and runs one byte short of the record's size, which needs flags
    // to be the single byte before red. A group keeps the flags of its first record.
    auto g = std::find_if(groups_.begin(), groups_.end(), [&](const ShEdgeGroup& e) {
        // The flags byte is not compared.
        return !diVBOGroupFull(e.xyz.size()) && e.key == key &&
               std::memcmp(&e.at.red, &rec->at.red, sizeof(DwireAt) - 1) == 0;
    });
    if (g == groups_.end()) {
        groups_.emplace_back();
        groups_.back().at = rec->at;
        groups_.back().key = key;
        g = groups_.end() - 1;
    }
    addRun(*g, rec->count, [&](std::vector<float>& v) {
        // Kind 1 means float vertices; every other kind is read as double.
        if (rec->kind == 1)
            appendRecord(rec, static_cast<const float*>(rec->verts), v);
        else
            appendRecord(rec, static_cast<const double*>(rec->verts), v);
    });
    return 0;
}

void ShEdgeSetVBO::load() {
    if (groups_.empty()) return;
    // The key is stored only after a successful upload, which keeps keys_ in step with names_ for
    // the lookup in draw.
    for (const ShEdgeGroup& g : groups_)
        if (upload(g)) keys_.push_back(g.key);
    std::vector<ShEdgeGroup>().swap(groups_);
    if (refused_) {
        release();
        // EdgeSetBase::release knows nothing of keys_, so they are dropped here.
        std::vector<int>().swap(keys_);
    }
}

int ShEdgeSetVBO::draw() {
    if (refused_) return 0;
    // Shaded edges show when either the host's option or LgShadeEdgeDisp is on. With both off the
    // set counts as handled.
    if (names_.empty() || edgesOff() || (LgDspPtrs.dspOptionQuery(kShadeEdgeOption) == 0 && LgShadeEdgeDisp == 0))
        return 1;
    const bool hilite = diVBOHilite();
    if (hilite) diVBOSetHiliteAttrib(ats_[0]);
    DvboEdgeShader shader(diRTEchoActive() || QmDispPubVars::get()->dyn.isEnabled());
    for (size_t i = 0; i < names_.size(); ++i) {
        if (!hilite && !wireOverride()) {
            DwireAt at = ats_[i];
            const _Dcolor over = LgDspPtrs.dspOverrideFace->front;
            // The first case that holds wins: forced override, key colouring, the shaded-edge
            // colour, then the plain override. With none of them the edge keeps its own
            // attributes.
            if (QmDispPubVars::get()->face.forceOverrideColor) {
                setColor(at, over);
                at.width = LgEdgeThickness;
            } else if (keys_[i] != 0 && *LgDspPtrs.dspKeyColoring) {
                // Only this case changes the line style too. Edges with key 0 never get here.
                setColor(at, tableColor(*LgDspPtrs.dspKeyColor));
                at.style = static_cast<u8>(*LgDspPtrs.dspKeyStyle);
                at.width = static_cast<u8>(*LgDspPtrs.dspKeyWidth);
            } else if (LgShEdgColor) {
                // With LgShEdgColor at 5 the edge takes table entry 5, unless an override is on,
                // whose colour then goes first. A value of 0 skips this case.
                setColor(at, overrideOn() ? over : tableColor(LgShEdgColor));
                at.width = LgEdgeThickness;
            } else if (overrideOn()) {
                setColor(at, over);
                at.width = LgEdgeThickness;
            }
            diVBOSetAttrib(at);
        }
        drawBuffer(i);
    }
    return 1;
}

}  // namespace PkDi

// ---------------------------------------------------------------------------------------------
// The interface

namespace {
// The cast is unchecked, so t must be the type that S sets in its constructor.
template <class S>
S* findSet(const char* name, i32 id, PkDi::VertexBuffer::Type t) {
    if (!PkDi::Module::started()) return nullptr;
    return static_cast<S*>(PkDi::Module::bufMan().find(name, id, t));
}

// Returns 0 both when the set was made and when buffers are off or the module has not started, so
// 0 does not prove that a set exists; the Check functions tell. A refused insert or an exception
// gives 1.
template <class S>
i32 createSet(const char* name, i32 id) {
    if (!LgVBODisp || !PkDi::Module::started()) return 0;
    try {
        auto* s = new S();
        if (!PkDi::Module::bufMan().insert(name, id, s)) {
            // After a failed insert the set still belongs to this function.
            delete s;
            return 1;
        }
    } catch (...) {
        return 1;
    }
    return 0;
}

// Gives 0 when drawing is skipped or there is no such set, the same value a refused set returns.
template <class S>
i32 drawSet(const char* name, i32 id, PkDi::VertexBuffer::Type t) {
    if (diVBOSkipDraw()) return 0;
    S* s = findSet<S>(name, id, t);
    return s ? s->draw() : 0;
}

// Runs f on the set of the key: 1 when there is none, else 0.
template <class S, class F>
i32 withSet(const char* name, i32 id, PkDi::VertexBuffer::Type t, F f) {
    S* s = findSet<S>(name, id, t);
    if (!s) return 1;
    // An exception stops here and does not cross into the host; the result is then 0, as after a
    // normal run.
    try {
        f(*s);
    } catch (...) {
    }
    return 0;
}

// Erases the given type only, so an edge set and a shaded-edge set under one name and id are
// deleted separately.
void eraseSet(const char* name, i32 id, PkDi::VertexBuffer::Type t) {
    if (PkDi::Module::started()) PkDi::Module::bufMan().erase(name, id, t);
}

constexpr auto kEdgeSet = PkDi::VertexBuffer::EdgeSet;
constexpr auto kShEdgeSet = PkDi::VertexBuffer::ShEdgeSet;
}  // namespace

// The calls go in order: create, add once per polyline, load, then draw. Points added after a load
// stay invisible until the next load.
i32 diVBOBrepEdge_Create(const char* name, i32 id) { return createSet<PkDi::EdgeSetVBO>(name, id); }

i32 diVBOBrepEdge_Add(const char* name, i32 id, const DwireAt* at, i32 n, const float* xyz) {
    return withSet<PkDi::EdgeSetVBO>(name, id, kEdgeSet, [&](PkDi::EdgeSetVBO& s) { s.add(at, n, xyz); });
}

i32 diVBOBrepEdge_LoadData(const char* name, i32 id) {
    return withSet<PkDi::EdgeSetVBO>(name, id, kEdgeSet, [](PkDi::EdgeSetVBO& s) { s.load(); });
}

// A missing set counts as within tolerance and gives 0.
i32 diVBOBrepEdge_OutOfTolerance(const char* name, i32 id) {
    PkDi::EdgeSetVBO* s = findSet<PkDi::EdgeSetVBO>(name, id, kEdgeSet);
    return s && diVBOTooCoarse(s->tolerance()) ? 1 : 0;
}

i32 diVBOBrepEdge_Draw(const char* name, i32 id) { return drawSet<PkDi::EdgeSetVBO>(name, id, kEdgeSet); }
i32 diVBOBrepEdge_Check(const char* name, i32 id) { return findSet<PkDi::EdgeSetVBO>(name, id, kEdgeSet) ? 1 : 0; }
void diVBOBrepEdge_Delete(const char* name, i32 id) { eraseSet(name, id, kEdgeSet); }

i32 diVBOBrepShEdge_Create(const char* name, i32 id) { return createSet<PkDi::ShEdgeSetVBO>(name, id); }

// Records with different keys never share a buffer, since draw colours a buffer by its key.
i32 diVBOBrepShEdge_Add(const char* name, i32 id, i32 key, const DtriEdgeRec* rec) {
    return withSet<PkDi::ShEdgeSetVBO>(name, id, kShEdgeSet, [&](PkDi::ShEdgeSetVBO& s) { s.add(key, rec); });
}

i32 diVBOBrepShEdge_LoadData(const char* name, i32 id) {
    return withSet<PkDi::ShEdgeSetVBO>(name, id, kShEdgeSet, [](PkDi::ShEdgeSetVBO& s) { s.load(); });
}

i32 diVBOBrepShEdge_Draw(const char* name, i32 id) { return drawSet<PkDi::ShEdgeSetVBO>(name, id, kShEdgeSet); }
// Tells only that the set exists; it may still be unloaded or refused.
i32 diVBOBrepShEdge_Check(const char* name, i32 id) {
    return findSet<PkDi::ShEdgeSetVBO>(name, id, kShEdgeSet) ? 1 : 0;
}
void diVBOBrepShEdge_Delete(const char* name, i32 id) { eraseSet(name, id, kShEdgeSet); }
