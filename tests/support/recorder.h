// The recording device of the tests: recorders stand in device and entity slots, each tagged
// with the device it stands for, and every call of a recorder is logged with what it was given.
//
//   rec::reset();
//   rec::install<0>(pub->dev.dev, {"devSetAttrib", "devLineDev"});   // all slots when empty
//   drawSomething();
//   EXPECT_EQ(rec::slots(), (std::vector<std::string>{"devSetAttrib", "devLineDev"}));
//   EXPECT_EQ(rec::calls()[1].v, (std::vector<int>{0, 0, 10, 10}));
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "disp/QmDispVars.h"
#include "disp/do.h"
#include "disp/dr.h"
#include "draw/null_entries.h"

namespace rec {

#define REC_DEV_SLOTS(X)                                                                                    \
    X(devLoadMatrix) X(devPushMatrix) X(devPopMatrix) X(devResetMatrix) X(devSetView) X(devSetAttrib)        \
    X(devSetLight) X(devSetFaceAttrib) X(devClearView) X(devClearScreen) X(devPoints2) X(devLine2)           \
    X(devPolyline2) X(devPrimitive2) X(devPolygon2) X(devText2) X(devMarker2) X(devLineDev)                  \
    X(devPolylineDev) X(devPoints3) X(devObjLine2) X(devObjLine3) X(devObjPolyline2) X(devObjPolyline3)      \
    X(devObjPrimitive2) X(devObjPolygon2) X(devObjText3) X(devFacetSet3) X(devTriSet3) X(devTriStrip3)       \
    X(devTriStripWire3) X(devFaceMode3) X(devCircle2) X(devCircle3) X(devArc2) X(devArc3) X(devHierPline3)   \
    X(devTriEdge3) X(devTextureQuad2) X(devCopyVerts3) X(devSpare)

#define REC_ENT_SLOTS(X)                                                                                    \
    X(entAnno) X(entArc2) X(entArc3) X(entArrow3) X(entCube) X(entPyramid) X(entSphere) X(entArcArrow3)      \
    X(entArrowset3) X(entCircle2) X(entCircle3) X(entCopious2) X(entCopious3) X(entFacetSet3) X(entFrame3)   \
    X(entLine2) X(entLine3) X(entPline2) X(entPline3) X(entTriEdge3) X(entPoint2) X(entPoint3) X(entPoint)   \
    X(entTriag2) X(entPoly2) X(entTriad3) X(entTriSet3) X(entTriStrip3) X(entTriStrip3UI) X(entHierPline3)   \
    X(entTextureQuad2) X(entTextureQuad3) X(entBalloon) X(entMeasure) X(entMkpBln) X(entCns2) X(entMarker3)  \
    X(entRect3) X(entSpare)

// Names of the entries a slot can hold, by address.
inline std::map<const void*, std::string>& names() {
    static std::map<const void*, std::string> m;
    return m;
}

template <class Fn>
const void* addr(Fn f) {
    return reinterpret_cast<const void*>(f);
}

// One logged call: the tag of the recorder and the slot it stands in (what == compares), and
// what the call was given.
struct Call {
    std::string tag;
    std::string slot;
    i32 a = 0, b = 0;          // leading integer arguments (id, count, kind ...)
    const void* p = nullptr;   // the main pointer argument (record, points, facets)
    std::vector<float> pts;    // points of a polyline record, or the pairs of a 2D slot
    std::vector<float> box;    // lo x, lo y, hi x, hi y of devObjPolyline2
    double w = 0, h = 0;       // size of devTextureQuad2
    std::vector<int> v;        // device pixels, or the six bytes of an attribute record
    DwireAt wire{};            // the record given to devSetAttrib
    std::string text;          // the text given to devText2
    bool operator==(const Call& o) const { return tag == o.tag && slot == o.slot; }
};
inline std::vector<Call>& calls() {
    static std::vector<Call> c;
    return c;
}
// Arguments of the last devSetAttrib, devPolylineDev and devClearView calls.
struct Last {
    DwireAt attrib{};
    std::vector<i32> polyline;
    i32 clear[3] = {0, 0, 0};    // whole-window, image-allowed, gradient
    _Dcolor clearColor{};
    const void* gradData = nullptr;
};
inline Last& last() {
    static Last l;
    return l;
}
// What every recorder answers (0 unless a test sets another).
inline i32& result() {
    static i32 r = 0;
    return r;
}
// Called from every recorder before it returns, for tests that look at the state of the call.
inline void (*&onCall())(const Call&) {
    static void (*f)(const Call&) = nullptr;
    return f;
}

inline const char* tagName(int tag) {
    static const char* const kTags[] = {"S", "P", "V", "X", "H", "E", "M", "R"};
    return kTags[tag];
}

// What a call was given, by the slot's signature: integers into a and b, the first pointer
// into p; the slots whose main argument is not the first pointer have their own.
namespace detail {
template <class T>
void note(Call& c, int& ints, bool& ptr, T x) {
    if constexpr (std::is_pointer_v<T>) {
        if (!ptr) c.p = x;
        ptr = true;
    } else if constexpr (std::is_integral_v<T>) {
        (ints == 0 ? c.a : c.b) = static_cast<i32>(x);
        if (ints < 2) ++ints;
    }
}
}  // namespace detail
template <class... A>
void capture(Call& c, A... a) {
    int ints = 0;
    bool ptr = false;
    (detail::note(c, ints, ptr, a), ...);
    (void)ints;   // slots without arguments leave both unread
    (void)ptr;
}
inline void capture(Call& c, const DwireAt* at) {   // devSetAttrib
    c.p = at;
    c.wire = *at;
    c.v = {at->flags, at->red, at->green, at->blue, at->style, at->width};
    last().attrib = *at;
}
inline void capture(Call& c, const i32* a, const i32* b) {   // devLineDev
    c.v = {a[0], a[1], b[0], b[1]};
}
inline void capture(Call& c, const float* pos, const char* text) {   // devText2
    c.p = pos;
    c.pts = {pos[0], pos[1]};
    c.text = text ? text : "";
}
inline void capture(Call& c, i32 id, const Dline3Rec* r) {   // entLine3
    c.a = id;
    c.p = r;
    c.pts = {r->x1, r->y1, r->z1, r->x2, r->y2, r->z2};
    c.wire = r->at;
}
inline void capture(Call& c, i32 count, const i32* pts) {   // devPolylineDev
    c.a = count;
    c.p = pts;
    c.v.assign(pts, pts + 2 * count);
    last().polyline.assign(pts, pts + 2 * count);
}
inline void capture(Call& c, i32 id, const Dpline3Rec* r) {   // devObjPolyline3
    c.a = id;
    c.b = r->count;
    c.p = r;
    for (i32 i = 0; i < 3 * r->count; ++i)
        c.pts.push_back(r->kind == 1 ? static_cast<const float*>(r->pts)[i]
                                     : static_cast<float>(static_cast<const double*>(r->pts)[i]));
}
inline void capture(Call& c, const float* a, const float* b) {   // devLine2
    c.p = a;
    c.pts = {a[0], a[1], b[0], b[1]};
}
// devPoints3 (count, triples, colours), and devObjLine2 / devObjLine3 (id, a, b), which share
// its signature: the points of devPoints3, the two ends of the object lines.
inline void capture(Call& c, i32 n, const float* first, const float* second) {
    c.a = n;
    c.p = first;
    if (c.slot == "devPoints3") c.pts.assign(first, first + 3 * (n > 0 ? n : 0));
    if (c.slot == "devObjLine2") c.pts = {first[0], first[1], second[0], second[1]};
    if (c.slot == "devObjLine3") c.pts = {first[0], first[1], first[2], second[0], second[1], second[2]};
}
inline void capture(Call& c, const char*, i32, float, i32, const float* corner, double w,
                    double h) {   // devTextureQuad2
    c.p = corner;
    c.pts = {corner[0], corner[1]};
    c.w = w;
    c.h = h;
}
inline void capture(Call& c, i32 n, const float* pts) {   // devPoints2, devPolyline2
    c.a = n;
    c.p = pts;
    c.pts.assign(pts, pts + 2 * (n > 0 ? n : 0));
}
inline void capture(Call& c, i32 contours, const i32*, i32 total, const float* pts) {   // devPolygon2, devObjPolygon2
    c.a = contours;
    c.b = total;
    c.p = pts;
    c.pts.assign(pts, pts + 2 * (total > 0 ? total : 0));
}
inline void capture(Call& c, i32 kind, i32 n, const void* pts, const float* lo, const float* hi) {   // devObjPolyline2
    c.a = kind;
    c.b = n;
    c.p = pts;
    const float* f = static_cast<const float*>(pts);
    c.pts.assign(f, f + 2 * (n > 0 ? n : 0));
    c.box = {lo[0], lo[1], hi[0], hi[1]};
}
inline void capture(Call& c, u8 kind, i32 n, const u32*, const void* verts) {   // devTriStripWire3
    c.a = kind;
    c.b = n;
    c.p = verts;
}
inline void capture(Call& c, double, i32 children, const float*, const float*, const DhierNode* node,
                    const float*) {   // devHierPline3
    c.a = children;
    c.p = node;
}
inline void capture(Call&, i32 whole, i32 image, i32 gradient, const u8* color, const void* grad) {   // devClearView
    last().clear[0] = whole;
    last().clear[1] = image;
    last().clear[2] = gradient;
    last().clearColor = _Dcolor{color[0], color[1], color[2]};
    last().gradData = grad;
}

template <int Tag, size_t Id, class Fn>
struct Recorder;
template <int Tag, size_t Id, class R, class... A>
struct Recorder<Tag, Id, R (*)(A...)> {
    static const char*& slot() {
        static const char* s = "";
        return s;
    }
    static R fn(A... a) {
        Call c;
        c.tag = tagName(Tag);
        c.slot = slot();
        capture(c, a...);
        calls().push_back(c);
        if (onCall()) onCall()(calls().back());
        return static_cast<R>(result());
    }
};

template <int Tag, size_t Id, class R, class... A>
void put(R (*&entry)(A...), const char* slot) {
    using Rec = Recorder<Tag, Id, R (*)(A...)>;
    Rec::slot() = slot;
    entry = Rec::fn;
    names()[addr(entry)] = tagName(Tag);
}

// Recorders of the device with this tag into the named slots (all when the list is empty).
template <int Tag>
void install(DspDevTable& t, const std::set<std::string>& only = {}) {
#define REC_PUT(s) \
    if (only.empty() || only.count(#s)) put<Tag, offsetof(DspDevTable, s)>(t.s, #s);
    REC_DEV_SLOTS(REC_PUT)
#undef REC_PUT
}

// Recorders of the device with this tag into the named entity slots (all when the list is empty).
template <int Tag>
void installEnt(DspEntTable& t, const std::set<std::string>& only = {}) {
    // Offsets past the device table's keep the entity recorders apart from the device ones.
#define REC_PUT(s) \
    if (only.empty() || only.count(#s)) put<Tag, sizeof(DspDevTable) + offsetof(DspEntTable, s)>(t.s, #s);
    REC_ENT_SLOTS(REC_PUT)
#undef REC_PUT
}

// An empty log, recorders answering 0 and no call hook.
inline void reset() {
    calls().clear();
    last() = Last{};
    result() = 0;
    onCall() = nullptr;
}

// The slots called, in order.
inline std::vector<std::string> slots() {
    std::vector<std::string> s;
    for (const Call& c : calls()) s.push_back(c.slot);
    return s;
}
// The calls of one slot, in order.
inline std::vector<Call> callsOf(const std::string& slot) {
    std::vector<Call> out;
    for (const Call& c : calls())
        if (c.slot == slot) out.push_back(c);
    return out;
}

// The start entries (null entries) into the named slots.
inline void putNull(DspDevTable& t, const std::set<std::string>& only) {
    QmDispPubVars probe;
    probe.appInit();
#define REC_NULL(s) \
    if (only.count(#s)) t.s = probe.dev.dev.s;
    REC_DEV_SLOTS(REC_NULL)
#undef REC_NULL
    probe.appExit();
}

// Registers the start entries of every slot as "null", and the entity functions by name.
inline void registerNames() {
    QmDispPubVars probe;
    probe.appInit();
#define REC_NULL(s) names()[addr(probe.dev.dev.s)] = "null";
    REC_DEV_SLOTS(REC_NULL)
#undef REC_NULL
#define REC_NULL_ENT(s) names()[addr(probe.dev.ent.s)] = "null";
    REC_ENT_SLOTS(REC_NULL_ENT)
#undef REC_NULL_ENT
    probe.appExit();
    names()[addr(diNullEntMeasureSpace3)] = "null";
#define REC_FN(f) names()[addr(f)] = #f;
    REC_FN(drAnno) REC_FN(drArc2) REC_FN(drArc3) REC_FN(drArrow3) REC_FN(drShpere3) REC_FN(drArcArrow3)
    REC_FN(drArrowset3) REC_FN(drCircle2) REC_FN(drCircle3) REC_FN(drCopious2) REC_FN(drCopious3)
    REC_FN(drFacetSet3) REC_FN(drFrame3) REC_FN(drLine2) REC_FN(drLine3) REC_FN(drPline2) REC_FN(drPline3)
    REC_FN(drTriEdge3) REC_FN(drPoint2) REC_FN(drPoint3) REC_FN(drPoint) REC_FN(drTriag2) REC_FN(drPoly2)
    REC_FN(drTriad3) REC_FN(drTriSet3) REC_FN(drTriStrip3) REC_FN(drHierPline3) REC_FN(drTextureQuad2)
    REC_FN(drBalloon) REC_FN(drMeasure) REC_FN(drMkpBln) REC_FN(drCns2) REC_FN(drRect3)
    REC_FN(doArc2) REC_FN(doArc3) REC_FN(doArrow3) REC_FN(doCube) REC_FN(doPyramid) REC_FN(doSphere)
    REC_FN(doArcArrow3) REC_FN(doCircle2) REC_FN(doCircle3) REC_FN(doFacetSet3) REC_FN(doLine2)
    REC_FN(doLine3) REC_FN(doPline2) REC_FN(doPline3) REC_FN(doTriEdge3) REC_FN(doPoint) REC_FN(doTriag2)
    REC_FN(doPoly2) REC_FN(doTriSet3) REC_FN(doTriStrip3) REC_FN(doTriStrip3UI) REC_FN(doHierPline3)
    REC_FN(doTextureQuad2) REC_FN(doTextureQuad3) REC_FN(doMarker3)
#undef REC_FN
}

inline std::string nameOf(const void* p) {
    auto it = names().find(p);
    return it == names().end() ? "?" : it->second;
}

// What a slot holds, by the slot's name.
inline std::string devSlot(const DspDevTable& t, const std::string& slot) {
#define REC_GET(s) \
    if (slot == #s) return nameOf(addr(t.s));
    REC_DEV_SLOTS(REC_GET)
#undef REC_GET
    return "no such slot";
}
inline std::string entSlot(const DspEntTable& t, const std::string& slot) {
#define REC_GET(s) \
    if (slot == #s) return nameOf(addr(t.s));
    REC_ENT_SLOTS(REC_GET)
#undef REC_GET
    return "no such slot";
}

}  // namespace rec
