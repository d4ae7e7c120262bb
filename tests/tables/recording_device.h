// A recording device for the table tests: recorders stand in the device slots, each
// tagged with the device it stands for, and every call of a recorder is logged.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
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

// One logged call: the tag of the recorder and the slot it stands in.
struct Call {
    std::string tag;
    std::string slot;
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
// Called from every recorder before it returns, for tests that look at the state of the call.
inline void (*&onCall())(const Call&) {
    static void (*f)(const Call&) = nullptr;
    return f;
}

inline const char* tagName(int tag) {
    static const char* const kTags[] = {"S", "P", "V", "X", "H", "E", "M", "R"};
    return kTags[tag];
}

inline void capture(const char* slot) { (void)slot; }
inline void capture(const char*, const DwireAt* at) { last().attrib = *at; }
inline void capture(const char*, i32 count, const i32* pts) {
    last().polyline.assign(pts, pts + 2 * count);
}
inline void capture(const char*, i32 whole, i32 image, i32 gradient, const u8* color, const void* grad) {
    last().clear[0] = whole;
    last().clear[1] = image;
    last().clear[2] = gradient;
    last().clearColor = _Dcolor{color[0], color[1], color[2]};
    last().gradData = grad;
}
template <class... A>
void capture(const char*, A...) {}

template <int Tag, size_t Id, class Fn>
struct Recorder;
template <int Tag, size_t Id, class R, class... A>
struct Recorder<Tag, Id, R (*)(A...)> {
    static const char*& slot() {
        static const char* s = "";
        return s;
    }
    static R fn(A... a) {
        capture(slot(), a...);
        Call c{tagName(Tag), slot()};
        calls().push_back(c);
        if (onCall()) onCall()(c);
        return 0;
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
