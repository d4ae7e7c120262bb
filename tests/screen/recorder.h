// A recording device: every device slot is replaced by a recorder that notes the call.
#pragma once
#include <string>
#include <vector>

#include "disp/QmDispVars.h"

namespace screentest {

// Fills the slots of the display's device and entity tables with lambdas that append a Call to one
// shared vector, so a test can run drawing code and then read which slots were reached, in what
// order and with which leading arguments. installRecorder empties that vector and sets the shared
// result to 0 before it fills the tables, so a recorderResult call has to come after it to last.
// Pointers are stored as bare addresses, while polyline points and wire attributes are copied and
// can be read later.
struct Call {
    std::string slot;
    i32 a = 0, b = 0;          // leading integer arguments (id, count, kind ...)
    const void* p = nullptr;   // the main pointer argument (record, points, facets)
    std::vector<float> pts;    // points copied from polyline records
    DwireAt wire{};            // the record given to devSetAttrib
};


namespace detail {
inline std::vector<Call> gCalls;
inline i32 gResult = 0;

// Returning the shared result lets a slot record and answer in one expression. The new entry stays
// at gCalls.back() until the next call, which is where slots add data that has no parameter here.
inline i32 note(const char* slot, i32 a = 0, i32 b = 0, const void* p = nullptr) {
    Call c;
    c.slot = slot;
    c.a = a;
    c.b = b;
    c.p = p;
    gCalls.push_back(c);
    return gResult;
}
}  // namespace detail
using detail::gCalls;
using detail::gResult;
using detail::note;

inline std::vector<Call>& calls() { return gCalls; }
inline std::vector<std::string> slots() {
    std::vector<std::string> s;
    for (const auto& c : gCalls) s.push_back(c.slot);
    return s;
}
inline void recorderResult(i32 r) { gResult = r; }

inline void installRecorder() {
    gCalls.clear();
    gResult = 0;
    QmDispPubVars* pub = QmDispPubVars::get();
    DspDevTable& t = pub->dev.dev;
    t.devSetAttrib = [](const DwireAt* at) {
        note("devSetAttrib");
        // The record is copied into the entry just pushed, so it outlives the caller's own.
        gCalls.back().wire = *at;
        return 0;
    };
    // The comma drops the result of note, so this slot answers 0 whatever recorderResult has set,
    // as devSetAttrib does.
    t.devSetFaceAttrib = [](const DfaceDspAt* at) { return note("devSetFaceAttrib", 0, 0, at), 0; };
    t.devPoints2 = [](i32 n, const float* p) { return note("devPoints2", n, 0, p); };
    t.devObjLine2 = [](i32 id, const float* a, const float*) { return note("devObjLine2", id, 0, a); };
    t.devObjLine3 = [](i32 id, const float* a, const float*) { return note("devObjLine3", id, 0, a); };
    t.devObjPolyline2 = [](i32 kind, i32 n, const void* p, const float*, const float*) {
        return note("devObjPolyline2", kind, n, p);
    };
    t.devObjPolyline3 = [](i32 id, const Dpline3Rec* r) {
        i32 res = note("devObjPolyline3", id, r->count, r);
        Call& c = gCalls.back();
        // A point has three coordinates, so a count of 2 copies 6 values. Kind 1 is read as float;
        // any other kind is read as double and narrowed.
        for (i32 i = 0; i < 3 * r->count; ++i)
            c.pts.push_back(r->kind == 1 ? static_cast<const float*>(r->pts)[i]
                                         : static_cast<float>(static_cast<const double*>(r->pts)[i]));
        return res;
    };
    t.devObjPrimitive2 = [](i32 prim, i32 n, const float* p) { return note("devObjPrimitive2", prim, n, p); };
    t.devObjPolygon2 = [](i32 contours, const i32*, i32 total, const float* p) {
        return note("devObjPolygon2", contours, total, p);
    };
    t.devFacetSet3 = [](i32 n, const Dfacet* f) { return note("devFacetSet3", n, 0, f); };
    t.devTriSet3 = [](i32 parent, i32 id, const DtriSet* r) { return note("devTriSet3", parent, id, r); };
    t.devTriStrip3 = [](i32 parent, i32 id, const DtriStrip* r) { return note("devTriStrip3", parent, id, r); };
    t.devTriStripWire3 = [](u8 kind, i32 n, const u32*, const void* v) {
        return note("devTriStripWire3", kind, n, v);
    };
    t.devFaceMode3 = [](i32 id, i32 strip, const DtriSet* r) { return note("devFaceMode3", id, strip, r); };
    t.devCircle2 = [](i32 id, u8 fill, double, double, double) { return note("devCircle2", id, fill); };
    t.devCircle3 = [](i32 id, u8 fill, const _Dmatrix3* m, double) { return note("devCircle3", id, fill, m); };
    t.devArc2 = [](i32 id, double, double, double, double, double) { return note("devArc2", id); };
    t.devArc3 = [](i32 id, const _Dmatrix3* m, double, double, double) { return note("devArc3", id, 0, m); };
    // The number of children goes to a and the node array to p; the remaining arguments are not
    // kept.
    t.devHierPline3 = [](double, i32 children, const float*, const float*, const DhierNode* n, const float*) {
        return note("devHierPline3", children, 0, n);
    };
    t.devTriEdge3 = [](i32 id, const DtriEdgeRec* r) { return note("devTriEdge3", id, 0, r); };
    DspEntTable& e = pub->dev.ent;
    e.entSphere = [](i32 id, const DsolidRec* r) { return note("entSphere", id, 0, r); };
    e.entCube = [](i32 id, const DsolidRec* r) { return note("entCube", id, 0, r); };
    e.entPyramid = [](i32 id, const DsolidRec* r) { return note("entPyramid", id, 0, r); };
}

}  // namespace screentest
