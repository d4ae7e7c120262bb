// Direct face entities: the pass and visibility decisions, then shaded, wire or special
// face drawing by the face display mode.
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/do.h"
#include "disp/glstate.h"
#include "disp/pick.h"
#include "disp/util.h"
#include "gl/state/zbuffer_pixels.h"
#include "norx_core.h"

namespace {

// Facets sent between two checks of the escape key: a set of 120 goes out as 50, 50 and 20.
constexpr i32 kFacetBatch = 50;

DspDevTable& dev() { return QmDispPubVars::get()->dev.dev; }

void faceAttrib(const DfaceDspAt& at) {
    // The flag says that the attributes are already in force, so they are not sent again.
    if (!(at.flags & kAtApplied)) dev().devSetFaceAttrib(&at);
}

// Wire drawing of a face takes the front colour; the back one plays no part.
DwireAt faceWire(const DfaceDspAt& at) { return DwireAt{at.flags, at.front.r, at.front.g, at.front.b, at.style, at.width}; }

void wireAttrib(const DwireAt& w) {
    if (!(w.flags & kAtApplied)) dev().devSetAttrib(&w);
}

// The face belongs to this pass and may be visible; mode is the face display mode to use.
bool faceVisible(const DfaceDspAt& at, bool perVertexColours, const float* lo, const float* hi, i32* mode) {
    QmDispPubVars* pub = QmDispPubVars::get();
    // For applied attributes the transparency in force counts, not the one in the record.
    u8 t = (at.flags & kAtApplied) ? pub->face.curTransparent : at.transparency;
    // Faces with colours per vertex are sorted into the passes as opaque, whatever the record
    // says.
    if (perVertexColours) t = 0;
    if (diDrawTransCheck(t) == 1) return false;
    if (!(at.flags & kAtNoBoxTest) && diBoxCheck(lo, hi) == 1) return false;
    *mode = pub->faceDispMode;
    // The mode is written only once the pass and box tests have succeeded, so callers may read it
    // only after a true answer.
    return *mode >= kFaceModeShaded && *mode <= kFaceModeShadedLit;
}

// Sends one triangle as a closed 3D polyline of four points.
template <class T>
i32 triangleWire(const T* v0, const T* v1, const T* v2, u8 kind, const DwireAt& head, const float* lo,
                 const float* hi) {
    // Four points of three coordinates; the first corner comes again at the end to close the
    // outline.
    T pts[12];
    const T* corner[4] = {v0, v1, v2, v0};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) pts[3 * i + k] = corner[i][k];
    Dpline3Rec pl{};
    pl.at = head;
    // The callers send the wire attributes once before their loop, so each triangle is marked as
    // already applied.
    pl.at.flags |= kAtApplied;
    pl.kind = kind;
    pl.count = 4;
    for (int k = 0; k < 3; ++k) {
        // This is the box of the whole set, not of the one triangle.
        pl.lo[k] = lo[k];
        pl.hi[k] = hi[k];
    }
    // Points at the local array, so the polyline is valid only during the device call.
    pl.pts = pts;
    return dev().devObjPolyline3(0, &pl);
}

i32 triSetWire(const DtriSet* rec, const DwireAt& w) {
    for (i32 t = 0; t < rec->count; ++t) {
        const u32* ix = rec->index + 3 * t;
        i32 r;
        // Kind 1 means float vertices, anything else double; the same distinction is passed on as
        // the kind of the polyline.
        if (rec->kind == 1) {
            const float* v = static_cast<const float*>(rec->verts);
            // The indices count vertices, not numbers: index 5 starts at element 15.
            r = triangleWire(v + 3 * ix[0], v + 3 * ix[1], v + 3 * ix[2], 1, w, rec->lo, rec->hi);
        } else {
            const double* v = static_cast<const double*>(rec->verts);
            r = triangleWire(v + 3 * ix[0], v + 3 * ix[1], v + 3 * ix[2], 0, w, rec->lo, rec->hi);
        }
        // The first nonzero answer ends the set, so the remaining triangles are not sent.
        if (r) return 1;
    }
    return 0;
}

// Switches the depth test on for a facet set without clearing what is drawn, and puts the
// z-buffer back as it was afterwards.
class FacetDepth {
public:
    FacetDepth() : before_(diZbufferOnForCall()) {}
    ~FacetDepth() { diZbufferPutBack(before_); }
    // A copy would put the z-buffer state back a second time, so copying is ruled out.
    FacetDepth(const FacetDepth&) = delete;
    FacetDepth& operator=(const FacetDepth&) = delete;

private:
    u8 before_;
};

void facetBatches(const DfacetSetRec* rec) {
    for (i32 i = 0; i < rec->count; i += kFacetBatch) {
        const i32 n = rec->count - i < kFacetBatch ? rec->count - i : kFacetBatch;
        dev().devFacetSet3(n, rec->facets + i);
        // Checked after a batch, so a set that is not empty sends at least one. Stopping here is
        // not reported to the caller.
        if (LuEscCheck()) break;
    }
}

}  // namespace

i32 doFacetSet3(const DfacetSetRec* rec) {
    i32 mode;
    if (!faceVisible(rec->at, false, rec->lo, rec->hi, &mode)) return 0;
    switch (mode) {
    case kFaceModeShaded:
    case kFaceModeShadedLit:
        faceAttrib(rec->at);
        facetBatches(rec);
        return 0;
    case kFaceModeShadedDepth: {
        faceAttrib(rec->at);
        // Lives to the end of this case, so the depth state is put back after the last batch, also
        // when escape cuts the set short.
        FacetDepth depth;
        facetBatches(rec);
        return 0;
    }
    case kFaceModeWire: {
        const DwireAt w = faceWire(rec->at);
        wireAttrib(w);
        for (i32 i = 0; i < rec->count; ++i) {
            // A facet vertex has six floats, of which the wire outline reads the first three.
            const float(*v)[6] = rec->facets[i].v;
            if (triangleWire(v[0], v[1], v[2], 1, w, rec->lo, rec->hi)) return 1;
        }
        return 0;
    }
    default:
        return 0;
    }
}

i32 doTriSet3(i32 parent, i32 id, const DtriSet* rec) {
    i32 mode;
    if (!faceVisible(rec->at, rec->colors != nullptr, rec->lo, rec->hi, &mode)) return 0;
    switch (mode) {
    case kFaceModeShaded:
    case kFaceModeShadedDepth:
    case kFaceModeShadedLit:
        faceAttrib(rec->at);
        return dev().devTriSet3(parent, id, rec);
    case kFaceModeWire: {
        const DwireAt w = faceWire(rec->at);
        wireAttrib(w);
        return triSetWire(rec, w);
    }
    case kFaceModeEdges:
        // The edge display needs normals. Without them a set with vertex colours is drawn filled
        // and a plain one not at all.
        if (!rec->normals) return rec->colors ? dev().devTriSet3(parent, id, rec) : 0;
        if (QmDispPubVars::get()->drawMode == 2) {
            DwireAt w = faceWire(rec->at);
            if (w.flags & kAtApplied) {
                // Applied faces draw their edges in the face edge colour: set it here.
                const _Dcolor c = LgColorEnv.colors[kClrFaceEdge];
                // The applied flag is taken off so that wireAttrib() really sends the new colour;
                // with it on, the call would do nothing.
                w = DwireAt{static_cast<u8>(w.flags & ~kAtApplied), c.r, c.g, c.b, w.style, w.width};
            }
            wireAttrib(w);
        }
        return dev().devFaceMode3(id, 0, rec);
    default:
        return 0;
    }
}

i32 doTriStrip3(i32 parent, i32 id, const DtriStrip* rec) {
    QmDispPubVars* pub = QmDispPubVars::get();
    i32 mode;
    if (!faceVisible(rec->at, rec->colors != nullptr, rec->lo, rec->hi, &mode)) return 0;
    switch (mode) {
    case kFaceModeShaded:
    case kFaceModeShadedDepth:
    case kFaceModeShadedLit:
        // Only the shaded modes stop here; wire and edge modes still draw in a hidden-line pass.
        if (pub->pass.hiddenLine == 1) return 0;
        faceAttrib(rec->at);
        // Device answers are dropped throughout this function: every path returns 0, unlike
        // doTriSet3, which passes them on.
        dev().devTriStrip3(parent, id, rec);
        return 0;
    case kFaceModeWire:
        wireAttrib(faceWire(rec->at));
        dev().devTriStripWire3(rec->kind, rec->count, rec->index, rec->verts);
        return 0;
    case kFaceModeEdges:
        if (rec->normals) {
            if (pub->drawMode == 2) {
                _Dcolor c = rec->at.front;
                if (rec->at.flags & kAtApplied) {
                    // Applied strips ask the host first, or else take the table entry
                    // LgShEdgColor. If that index is out of range, the front colour chosen above
                    // stays.
                    if (pub->edgeColorFromHost) c = LgDspPtrs.dspFrameColor(&rec);
                    else if (LgShEdgColor < kColorCount) c = LgColorEnv.colors[LgShEdgColor];
                }
                const DwireAt w{0, c.r, c.g, c.b, rec->at.style, LgEdgeThickness};
                dev().devSetAttrib(&w);
            }
            // The second argument tells the device which record it gets: 1 for a strip, 0 for the
            // triangle set in doTriSet3.
            dev().devFaceMode3(id, 1, rec);
        } else if (rec->colors) {
            dev().devTriStrip3(parent, id, rec);
        }
        return 0;
    default:
        return 0;
    }
}

i32 doTriStrip3UI(i32 parent, i32 id, const DtriStrip* rec) {
    QmDispPubVars* pub = QmDispPubVars::get();
    // UI strips skip the box test and the face display mode, so they are drawn shaded even while
    // the model shows wires or edges.
    if (pub->pass.hiddenLine == 1) return 0;
    u8 t = (rec->at.flags & kAtApplied) ? pub->face.curTransparent : rec->at.transparency;
    if (rec->colors) t = 0;
    if (diDrawTransCheck(t) == 1) return 0;
    faceAttrib(rec->at);
    dev().devTriStrip3(parent, id, rec);
    return 0;
}
