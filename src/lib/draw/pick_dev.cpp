// The pick devices. Device 1 tests every primitive it receives against the pick area and
// records the outcome in the pick state; device 8 answers 1 at once, so that an entity
// stops at its first primitive.
#include "disp/QmDispVars.h"
#include "core/state/current_vars.h"
#include "disp/devices.h"
#include "disp/glscreen.h"
#include "disp/matrix.h"
#include "disp/pick.h"
#include "draw/hier_walk.h"
#include "gl/screen/gl_dev_install.h"
#include "draw/null_entries.h"
#include "core/views/project.h"

namespace {

DspPickVars& pickState() { return dspCurPub()->pick; }

// Whether a segment or rectangle test result r is a hit in the given mode.
bool segmentHit(i32 mode, i32 r) {
    switch (mode) {
        case kPickTouch: return r != kTestOutside;
        case kPickInside: return r == kTestInside;
        case kPickOutside: return r == kTestOutside;
        case kPickCrossing: return r == kTestCrossing;
        case kPickNotInside: return r != kTestInside;
        default: return false;
    }
}

// Counts the test and answers whether the entity stops.
i32 finish(DspPickVars& p) {
    ++p.tests;
    if (!p.hit) return 0;
    ++p.hits;
    return p.mode == kPickInside || p.mode == kPickOutside ? 0 : 1;
}

i32 pickPoints2(i32 n, const float* pts) {
    DspPickVars& p = pickState();
    p.hit = 0;
    switch (p.mode) {
        case kPickTouch:
            for (i32 i = 0; i < n; ++i)
                if (diTestPoint(pts + 2 * i)) {
                    p.hit = i + 1;
                    break;
                }
            break;
        case kPickNotInside:
            for (i32 i = 0; i < n; ++i)
                if (!diTestPoint(pts + 2 * i)) {
                    p.hit = i + 1;
                    break;
                }
            break;
        case kPickCrossing:
            if (n >= 2) {
                const i32 first = diTestPoint(pts);
                for (i32 i = 1; i < n; ++i)
                    if (diTestPoint(pts + 2 * i) != first) {
                        p.hit = i + 1;
                        break;
                    }
            }
            break;
        // Points are whole entities of their own: inside picks what has a point outside,
        // outside what has a point inside.
        case kPickInside:
            for (i32 i = 0; i < n; ++i)
                if (!diTestPoint(pts + 2 * i)) {
                    p.hit = 1;
                    break;
                }
            break;
        case kPickOutside:
            for (i32 i = 0; i < n; ++i)
                if (diTestPoint(pts + 2 * i)) {
                    p.hit = 1;
                    break;
                }
            break;
        default: break;
    }
    return finish(p);
}

i32 pickLine2(const float* a, const float* b) {
    DspPickVars& p = pickState();
    p.hit = segmentHit(p.mode, diTestLine(a, b)) ? 1 : 0;
    return finish(p);
}

// The polyline rule without the common ending.
void polylineHit(DspPickVars& p, i32 n, const float* pts) {
    p.hit = 0;
    if (n < 1) return;
    switch (p.mode) {
        case kPickTouch:
            for (i32 i = 1; i < n; ++i)
                if (diTestLine(pts + 2 * (i - 1), pts + 2 * i) != kTestOutside) {
                    p.hit = i;
                    return;
                }
            return;
        case kPickNotInside:
            for (i32 i = 1; i < n; ++i)
                if (diTestLine(pts + 2 * (i - 1), pts + 2 * i) != kTestInside) {
                    p.hit = i;
                    return;
                }
            return;
        case kPickInside:
        case kPickOutside:
        case kPickCrossing: {
            i32 last = kTestOutside;  // a single point counts as outside
            for (i32 i = 1; i < n; ++i) {
                last = diTestLine(pts + 2 * (i - 1), pts + 2 * i);
                if (last == kTestCrossing) {
                    if (p.mode == kPickCrossing) p.hit = i;
                    return;
                }
            }
            if ((p.mode == kPickInside && last == kTestInside) || (p.mode == kPickOutside && last == kTestOutside))
                p.hit = 1;
            return;
        }
        default: return;
    }
}

i32 pickPolyline2(i32 n, const float* pts) {
    DspPickVars& p = pickState();
    polylineHit(p, n, pts);
    return finish(p);
}

// Centre of the pick rectangle, where filled primitives are probed.
void pickCentre(const DspPickVars& p, float* c) {
    c[0] = static_cast<float>((double(p.xmin) + p.xmax) * 0.5);
    c[1] = static_cast<float>((double(p.ymin) + p.ymax) * 0.5);
}

bool crosses(const float* c, const float* a, const float* b) {
    return diHzIsect(c, a[0], a[1], b[0], b[1], 0.15, 0.05) != 0;
}

// Whether c lies inside the triangle: an odd number of its edges cross the ray from c.
bool inTriangle(const float* c, const float* a, const float* b, const float* d) {
    return (int(crosses(c, a, b)) + int(crosses(c, b, d)) + int(crosses(c, d, a))) & 1;
}

// Points of triangle k of a primitive: triangles, strip or fan.
void triangleOf(i32 prim, i32 k, const float* pts, const float** v) {
    if (prim == 4) v[0] = pts + 6 * k, v[1] = v[0] + 2, v[2] = v[0] + 4;
    else if (prim == 5) v[0] = pts + 2 * k, v[1] = v[0] + 2, v[2] = v[0] + 4;
    else v[0] = pts, v[1] = pts + 2 * (k + 1), v[2] = pts + 2 * (k + 2);
}

i32 pickPrimitive2(i32 prim, i32 n, const float* pts) {
    DspPickVars& p = pickState();
    if (prim != 4 && prim != 5 && prim != 6) {
        p.hit = 0;
        return 0;
    }
    const i32 tris = prim == 4 ? n / 3 : (n >= 3 ? n - 2 : 0);
    const bool stops = p.mode != kPickInside && p.mode != kPickOutside;
    for (i32 k = 0; k < tris; ++k) {
        const float* v[3];
        triangleOf(prim, k, pts, v);
        const float outline[6] = {v[0][0], v[0][1], v[1][0], v[1][1], v[2][0], v[2][1]};
        if (pickPolyline2(3, outline) && stops) return 1;
    }
    float c[2];
    pickCentre(p, c);
    for (i32 k = 0; k < tris; ++k) {
        const float* v[3];
        triangleOf(prim, k, pts, v);
        if (!inTriangle(c, v[0], v[1], v[2])) continue;
        if (prim == 4 || stops) {
            p.hit = 1;
            return 1;
        }
    }
    return 0;
}

// Calls f(a, b) for every edge of every contour, closing edges included; stops when f does.
template <class F>
bool forEachEdge(i32 contours, const i32* counts, i32 total, const float* pts, F f) {
    i32 at = 0;
    for (i32 c = 0; c < contours; ++c) {
        const i32 m = counts[c];
        if (m < 0 || at + m > total) return false;
        const float* q = pts + 2 * at;
        for (i32 i = 0; i < m; ++i)
            if (!f(q + 2 * i, q + 2 * ((i + 1) % m))) return false;
        at += m;
    }
    return true;
}

i32 pickPolygon2(i32 contours, const i32* counts, i32 total, const float* pts) {
    DspPickVars& p = pickState();
    p.hit = 0;
    if (p.mode == kPickInside || p.mode == kPickOutside) {
        const i32 want = p.mode == kPickInside ? kTestInside : kTestOutside;
        const bool all = forEachEdge(contours, counts, total, pts, [&](const float* a, const float* b) {
            ++p.tests;
            if (diTestLine(a, b) != want) return false;
            ++p.hits;
            return true;
        });
        if (all) p.hit = 1;
        return 0;
    }
    i32 at = 0;
    for (i32 c = 0; c < contours; ++c) {
        const i32 m = counts[c];
        if (m < 0 || at + m > total) break;
        if (pickPolyline2(m, pts + 2 * at)) return 1;
        at += m;
    }
    float centre[2];
    pickCentre(p, centre);
    int crossings = 0;
    forEachEdge(contours, counts, total, pts, [&](const float* a, const float* b) {
        crossings += crosses(centre, a, b);
        return true;
    });
    if (crossings & 1) {
        p.hit = 1;
        return 1;
    }
    return 0;
}

i32 pickMarker2(const DframeRec* f) { return diPickFrameUtil(f); }

i32 pickTextureQuad2(const char*, i32, float, i32, const float* corner, double w, double h) {
    DspPickVars& p = pickState();
    p.hit = segmentHit(p.mode, diTestRect(corner, w, h)) ? 1 : 0;
    return finish(p);
}

i32 pickHierPline3(double tol, i32 children, const float*, const float*, const DhierNode* nodes,
                   const float* verts) {
    QmDispPubVars* pv = QmDispPubVars::get();
    DspPickVars& p = pv->pick;
    p.hit = -1;
    i32 remembered = -1;
    const i32 mode = p.mode;
    // A visit fails (returns false) on a hit that ends the entity or on a result that
    // changes: the polyline then is not wholly inside or outside.
    const DevProj proj(pv);
    HierWalk walk(proj, tol, children, nodes, verts);
    float start[2];
    const bool ok = walk.start(start) && walk.run([&](const float* a, const float* b, i32 node) {
        const i32 r = diTestLine(a, b);
        switch (mode) {
            case kPickTouch:
                if (r != kTestOutside) return p.hit = node, false;
                return true;
            case kPickNotInside:
                if (r != kTestInside) return p.hit = node, false;
                return true;
            case kPickInside:
            case kPickOutside:
            case kPickCrossing:
                if (r == kTestCrossing || (remembered != -1 && r != remembered)) {
                    if (mode == kPickCrossing) p.hit = node;
                    return false;
                }
                if (remembered == -1) remembered = r;
                return true;
            default: return true;
        }
    });
    if (ok) {
        if ((mode == kPickInside && remembered == kTestInside) || (mode == kPickOutside && remembered == kTestOutside))
            p.hit = 1;
    }
    ++p.tests;
    if (p.hit != 0 && p.hit != -1) ++p.hits;
    if (p.hit == -1) return 0;
    return mode == kPickInside || mode == kPickOutside ? 0 : 1;
}

// Device 8: no test, every primitive ends its entity.
i32 stopPoints2(i32, const float*) { return 1; }
i32 stopLine2(const float*, const float*) { return 1; }
i32 stopPolygon2(i32, const i32*, i32, const float*) { return 1; }
i32 stopText2(const float*, const char*) { return 1; }
i32 stopMarker2(const DframeRec*) { return 1; }
i32 stopLineDev(const i32*, const i32*) { return 1; }
i32 stopPolylineDev(i32, const i32*) { return 1; }
i32 stopHierPline3(double, i32, const float*, const float*, const DhierNode*, const float*) { return 1; }
i32 stopTextureQuad2(const char*, i32, float, i32, const float*, double, double) { return 1; }

// What both pick devices share: the screen keeps its matrices and view in step, and
// nothing is set up or cleared (the null entries do nothing).
void installCommon(DspDevTable& t) {
    diGLDevMatrixEntries(t);
    t.devSetView = diGLDevViewSetup;
    t.devSetAttrib = diNullDevSetAttrib;
    t.devSetLight = diNullDevSetLight;
    t.devSetFaceAttrib = diNullDevSetFaceAttrib;
    t.devClearView = diNullDevClearView;
    t.devClearScreen = diNullDevClearScreen;
}

}  // namespace

i32 diPickDev1Install() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    t.kind = kDspDevPick;
    installCommon(t);
    t.devPoints2 = pickPoints2;
    t.devLine2 = pickLine2;
    t.devPolyline2 = pickPolyline2;
    t.devPrimitive2 = pickPrimitive2;
    t.devPolygon2 = pickPolygon2;
    t.devText2 = diNullDevText2;
    t.devMarker2 = pickMarker2;
    t.devLineDev = diNullDevLineDev;
    t.devPolylineDev = diNullDevPolylineDev;
    t.devObjText3 = diNullDevObjText3;
    t.devHierPline3 = pickHierPline3;
    t.devTextureQuad2 = pickTextureQuad2;
    // devPoints3 .. devObjPolygon2, devFacetSet3 .. devArc3, devTriEdge3, devCopyVerts3,
    // devSpare: keep their entries.
    return 0;
}

i32 diPickDevInstall() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    t.kind = kDspDevPickVar;
    installCommon(t);
    t.devPoints2 = stopPoints2;
    t.devLine2 = stopLine2;
    t.devPolyline2 = stopPoints2;
    t.devPolygon2 = stopPolygon2;
    t.devText2 = stopText2;
    t.devMarker2 = stopMarker2;
    t.devLineDev = stopLineDev;
    t.devPolylineDev = stopPolylineDev;
    t.devHierPline3 = stopHierPline3;
    t.devTextureQuad2 = stopTextureQuad2;
    // devPrimitive2, devObjText3 and the object-space and 3D slots keep their entries.
    return 0;
}
