// Direct wire entities: attributes, then the record's object-space geometry to the device.
#include "disp/QmDispVars.h"
#include "disp/do.h"
#include "disp/pick.h"
#include "disp/vbo.h"

namespace {
DspDevTable& dev() { return QmDispPubVars::get()->dev.dev; }

void wireAttrib(const DwireAt& at) {
    // Attributes marked as applied are taken to be in force already. Each wire entity calls this
    // before its geometry, so that the device draws with the right colour and style.
    if (!(at.flags & kAtApplied)) dev().devSetAttrib(&at);
}
}  // namespace

i32 doPoint(DpointRec* rec) {
    // Changes the caller's record, which is why it is not const here. The bit has to be set before
    // the attributes go out for the device to see it.
    rec->at.flags |= kAtPointDrawn;
    wireAttrib(rec->at);
    return dev().devPoints2(1, &rec->x);
}

i32 doLine2(i32 id, const Dline2Rec* rec) {
    wireAttrib(rec->at);
    // Passes the address of each first coordinate, so x and y of an end must stay next to each
    // other in the record.
    return dev().devObjLine2(id, &rec->x1, &rec->x2);
}

i32 doPline2(const Dpline2Rec* rec) {
    wireAttrib(rec->at);
    return dev().devObjPolyline2(rec->kind, rec->count, rec->pts, rec->lo, rec->hi);
}

i32 doPline3(i32 id, const Dpline3Rec* rec) {
    wireAttrib(rec->at);
    return dev().devObjPolyline3(id, rec);
}

i32 doHierPline3(const DhierPline3Rec* rec) {
    wireAttrib(rec->at);
    return dev().devHierPline3(rec->tol, rec->children, rec->lo, rec->hi, rec->nodes, rec->verts);
}

i32 doTriEdge3(i32 id, const DtriEdgeRec* rec) {
    // Fewer than two points make no edge, so not even the attributes are sent.
    if (rec->count < 2) return 0;
    if (!(rec->at.flags & kAtNoBoxTest) && diBoxCheck(rec->lo, rec->hi) == 1) return 0;
    wireAttrib(rec->at);
    return dev().devTriEdge3(id, rec);
}

i32 doArc2(i32 id, const Darc2Rec* rec) {
    wireAttrib(rec->at);
    return dev().devArc2(id, rec->cx, rec->cy, rec->radius, rec->start, rec->end);
}

i32 doArc3(i32 id, const Darc3Rec* rec) {
    wireAttrib(rec->at);
    return dev().devArc3(id, &rec->plane, rec->radius, rec->start, rec->end);
}

i32 doCircle2(i32 id, const Dcircle2Rec* rec) {
    wireAttrib(rec->at);
    return dev().devCircle2(id, rec->fill, rec->cx, rec->cy, rec->radius);
}

i32 doCircle3(i32 id, const Dcircle3Rec* rec) {
    wireAttrib(rec->at);
    return dev().devCircle3(id, rec->fill, &rec->plane, rec->radius);
}

i32 doTriag2(const Dtriag2Rec* rec) {
    wireAttrib(rec->at);
    return dev().devObjPrimitive2(rec->prim, rec->count, rec->pts);
}

i32 doPoly2(const Dpoly2Rec* rec) {
    i32 total = 0;
    // The device also wants the sum of all loops: counts of 4 and 3 give 7. With null counts the
    // sum stays 0.
    for (i32 i = 0; i < rec->contours && rec->counts; ++i) total += rec->counts[i];
    wireAttrib(rec->at);
    return dev().devObjPolygon2(rec->contours, rec->counts, total, rec->pts);
}

i32 doMarker3(const DmarkerRec* rec) {
    const DspEntTable& ent = QmDispPubVars::get()->dev.ent;
    // For markers the style selects a solid, not a line style; other values draw nothing and
    // answer 0. Going through the table lets the current draw space decide how the solid is drawn.
    switch (rec->at.style) {
    case 3: return ent.entSphere(LgVBOID_Sphere_Standard, rec);
    case 5: return ent.entCube(LgVBOID_Cube_Standard, rec);
    case 6: return ent.entPyramid(LgVBOID_Pyramid_Standard, rec);
    default: return 0;
    }
}
