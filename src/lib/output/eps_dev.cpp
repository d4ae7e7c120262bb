// The EPS plot file device (code 3): its slots and installer. Device coordinates are plot
// millimetres with y downwards; the page has y upwards, so every y goes out as
// pageHeight - y.
#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "draw/hier_walk.h"
#include "draw/null_entries.h"
#include "core/views/project.h"
#include "output/eps_state.h"
#include "output/plot_attr.h"

namespace {

PlotFile& file() { return epsState().file; }

// " x y" of a device point.
void xy(PlotWriter& w, double x, double y) {
    w.put(' ');
    w.fixed(x);
    w.put(' ');
    w.fixed(file().pageHeight - y);
}
void start(PlotWriter& w, const float* s) {
    xy(w, s[0], s[1]);
    w.put(" M");
}
void lineTo(PlotWriter& w, const float* e) {
    xy(w, e[0], e[1]);
    w.put(" D");
}
// " a M b D" of the clipped segment.
void segment(PlotWriter& w, const float* seg) {
    start(w, seg);
    lineTo(w, seg + 2);
}

void setColor(EpsState& s, i32 color) {
    if (color == s.color) return;
    PlotWriter& w = s.file.out;
    w.put(" C");
    w.integer(color);
    s.color = color;
}

i32 epsSetAttrib(const DwireAt* at) {
    EpsState& s = epsState();
    PlotFile& f = s.file;
    if (!f.live()) return 1;
    PlotAttr a;
    if (plotWireAttr(*at, plotNearestColor, &a)) return f.fail();
    PlotWriter& w = f.out;
    if (a.style != s.style) {
        w.put(" LT");
        w.integer(a.style);
        s.style = a.style;
    }
    if (a.width != s.width) {
        w.put(' ');
        w.fixed(f.rec.widthTable[a.width] * f.rec.widthScale * f.rec.plotScale);
        w.put(" LW");
        s.width = a.width;
    }
    setColor(s, plotMapPen(s.penMap, a.color));
    return f.settle();
}

i32 epsSetFaceAttrib(const DfaceDspAt* at) {
    EpsState& s = epsState();
    if (!s.file.live()) return 1;
    setColor(s, plotMapPen(s.penMap, plotExactColor(at->front.r, at->front.g, at->front.b)));
    return s.file.settle();
}

i32 epsPoints2(i32 n, const float* pts) {
    PlotFile& f = file();
    if (!f.live()) return 1;
    for (i32 i = 0; i < n; ++i) {
        const float* p = pts + 2 * i;
        if (!f.clip(p, p)) continue;
        segment(f.out, f.seg);
        f.out.put(" S");
    }
    return f.settle();
}

i32 epsLine2(const float* a, const float* b) {
    PlotFile& f = file();
    if (!f.live()) return 1;
    if (f.clip(a, b)) {
        segment(f.out, f.seg);
        f.out.put(" S");
    }
    return f.settle();
}

i32 epsLineDev(const i32* a, const i32* b) { return plotLineDev(a, b, epsLine2); }

// The pen walk of a polyline: a stroke for every run of kept segments. A segment that leaves
// the plot area ends its run, so that the next one drawn starts where it comes back in.
class PenWalk {
public:
    explicit PenWalk(PlotFile& f) : f_(f) {}
    void next(const float* a, const float* b) {
        const i32 r = f_.clip(a, b);
        if (!r) {
            if (down_) f_.out.put(" S");
            down_ = false;
            return;
        }
        if (down_) lineTo(f_.out, f_.seg + 2);
        else segment(f_.out, f_.seg);
        down_ = r != 3 && r != 4;
        if (!down_) f_.out.put(" S");
    }

private:
    PlotFile& f_;
    bool down_ = false;
};

template <class P>
i32 epsPolyline(i32 n, const P* pts) {
    PlotFile& f = file();
    if (!f.live()) return 1;
    PenWalk walk(f);
    plotSegments(n, pts, walk);
    f.out.put(" S");
    return f.settle();
}

i32 epsPolyline2(i32 n, const float* pts) { return epsPolyline(n, pts); }
i32 epsPolylineDev(i32 n, const i32* pts) { return epsPolyline(n, pts); }

i32 epsPolygon2(i32 rings, const i32* counts, i32 total, const float* pts) {
    PlotFile& f = file();
    if (!f.live()) return 1;
    PlotWriter& w = f.out;
    w.put(" newpath");
    bool drawn = false;
    long first = 0;
    for (i32 k = 0; k < rings; ++k) {
        const i32 n = counts[k];
        // A ring that does not lie inside the points given ends the walk.
        if (n < 0 || first + n > total) break;
        if (k > 0 && drawn) w.put(" closepath");
        bool ringDrawn = false, prevKept = false;
        for (i32 j = 0; j + 1 < n; ++j) {
            const float* a = pts + 2 * (first + j);
            const i32 r = f.clip(a, a + 2);
            if (r) {
                if (!ringDrawn) {
                    segment(w, f.seg);
                } else {
                    // A segment that comes back into the plot area goes on from where it enters.
                    if (!prevKept || r == 2 || r == 4) lineTo(w, f.seg);
                    lineTo(w, f.seg + 2);
                }
                ringDrawn = drawn = true;
            }
            prevKept = r == 1 || r == 2;
        }
        first += n;
    }
    if (drawn) w.put(" eofill");
    return f.settle();
}

i32 epsText2(const float* pos, const char* text) {
    PlotFile& f = file();
    if (!f.live()) return 1;
    if (f.clip(pos, pos)) {
        start(f.out, f.seg);
        f.out.put(" (");
        epsPutText(f.out, text ? text : "");
        f.out.put(") show");
    }
    return f.settle();
}

// One path per triangle, stroked once: the kept edges, then back to the first point drawn.
i32 epsFacetSet3(i32 n, const Dfacet* facets) {
    PlotFile& f = file();
    if (!f.live()) return 1;
    PlotWriter& w = f.out;
    const DevProj proj(QmDispPubVars::get());
    for (i32 i = 0; i < n; ++i) {
        float v[3][2];
        plotProjectFacet(proj, facets[i], v);
        bool any = false;
        float first[2] = {0, 0};
        for (int e = 0; e < 3; ++e) {
            if (!f.clip(v[e], v[(e + 1) % 3])) continue;
            if (!any) {
                segment(w, f.seg);
                first[0] = f.seg[0], first[1] = f.seg[1];
            } else {
                lineTo(w, f.seg);
                lineTo(w, f.seg + 2);
            }
            any = true;
        }
        if (!any) continue;
        lineTo(w, first);
        w.put(" S");
        if (!w.settle()) return f.fail();
    }
    return f.settle();
}

i32 epsHierPline3(double tol, i32 children, const float*, const float*, const DhierNode* nodes, const float* verts) {
    PlotFile& f = file();
    if (!f.live()) return 1;
    PlotWriter& w = f.out;
    const DevProj proj(QmDispPubVars::get());
    HierWalk walk(proj, tol, children, nodes, verts);
    float root[2];
    if (!walk.start(root)) return f.settle();
    if (!f.rec.plotClip) {
        start(w, root);
        walk.run([&](const float*, const float* p, i32) {
            lineTo(w, p);
            return true;
        });
    } else {
        bool down = false;
        walk.run([&](const float* last, const float* p, i32) {
            const i32 r = f.clip(last, p);
            if (!r) {
                if (down) w.put(" S");
                down = false;
                return true;
            }
            if (down) lineTo(w, f.seg + 2);
            else segment(w, f.seg);
            down = r != 3 && r != 4;
            if (!down) w.put(" S");
            return true;
        });
    }
    w.put(" S");
    return f.settle();
}

}  // namespace

i32 diEpsDevInstall() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    t.kind = kDspDevEps;
    t.devSetView = diNullDevSetView;
    t.devSetAttrib = epsSetAttrib;
    t.devSetFaceAttrib = epsSetFaceAttrib;
    t.devClearView = diNullDevClearView;
    t.devClearScreen = diNullDevClearScreen;
    t.devPoints2 = epsPoints2;
    t.devLine2 = epsLine2;
    t.devPolyline2 = epsPolyline2;
    t.devPolygon2 = epsPolygon2;
    t.devText2 = epsText2;
    t.devMarker2 = diNullDevMarker2;
    t.devLineDev = epsLineDev;
    t.devPolylineDev = epsPolylineDev;
    t.devFacetSet3 = epsFacetSet3;
    t.devHierPline3 = epsHierPline3;
    // devLoadMatrix .. devResetMatrix, devSetLight, devPrimitive2, devPoints3 .. devObjText3,
    // devTriSet3 .. devArc3 and devTriEdge3 .. devSpare keep the previous device's entries.
    return 0;
}
