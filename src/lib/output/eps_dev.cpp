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
#include "output/plot_walk.h"

namespace {

// Writes drawing calls as PostScript path operators into the one open EPS file. Each drawing slot
// first checks that the file is live and returns 1 if not, then clips through PlotFile or the
// shared plot walks, which call back into EpsPen to emit the text. The attribute slots write a
// style, width or colour only when it differs from the last one kept in EpsState. The short
// operators used here (M, D, S, LW, LT and C with a number) are defined by the prologue that
// d_eps_open writes, so the two must change together.
PlotFile& file() { return epsState().file; }

// " x y" of a device point.
void xy(PlotWriter& w, double x, double y) {
    w.put(' ');
    w.fixed(x);
    w.put(' ');
    // On a page 297 high, a device y of 20 is written as 277.
    w.fixed(file().pageHeight - y);
}
void moveTo(PlotWriter& w, const float* s) {
    xy(w, s[0], s[1]);
    w.put(" M");
}
void lineTo(PlotWriter& w, const float* e) {
    xy(w, e[0], e[1]);
    w.put(" D");
}
// " a M b D" of the clipped segment.
void segment(PlotWriter& w, const float* seg) {
    moveTo(w, seg);
    lineTo(w, seg + 2);
}

// The number becomes part of the operator name: colour 5 writes " C5", which runs the prologue's
// setrgbcolor procedure for entry 5. d_eps_open sets the remembered colour to 99, so a new file
// does not inherit the previous file's colour.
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
        // Width in plot millimetres: a table entry of 0.25 with width scale 1 and plot scale 2
        // writes 0.5. The prologue's scale operator turns millimetres into points.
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
    // Faces look their colour up with plotExactColor, wires with plotNearestColor; both then go
    // through the pen map copied at open.
    setColor(s, plotMapPen(s.penMap, plotExactColor(at->front.r, at->front.g, at->front.b)));
    return s.file.settle();
}

// How EPS draws the pieces of the shared walks: "a M b D" paths, stroked with " S".
struct EpsPen {
    // Each seg holds a clipped segment as x1, y1, x2, y2, which is why seg + 2 is its end point.
    // start and on only extend the current path; nothing is painted until a stroke or fill
    // follows.
    PlotWriter& w;
    void point(const float* seg) {
        segment(w, seg);
        w.put(" S");
    }
    void start(const float* seg) { segment(w, seg); }
    void on(const float* seg) { lineTo(w, seg + 2); }
    void lift() { w.put(" S"); }
    void nextRing() { w.put(" closepath"); }
    void ringStart(const float* seg, bool) { segment(w, seg); }
    void ringOn(const float* seg, bool rejoin) {
        // On a rejoin the path first runs to the segment's own start, which keeps the ring in one
        // piece for the fill instead of opening a new subpath.
        if (rejoin) lineTo(w, seg);
        lineTo(w, seg + 2);
    }
    void ringEnd() {}
    void facetOn(const float* seg) {
        lineTo(w, seg);
        lineTo(w, seg + 2);
    }
    // One path per triangle, stroked once: back to the first point drawn.
    void facetClose(const float* first) {
        lineTo(w, first);
        w.put(" S");
    }
    void pathStart(const float* p) { moveTo(w, p); }
    void pathTo(const float*, const float* p) { lineTo(w, p); }
};

i32 epsPoints2(i32 n, const float* pts) {
    PlotFile& f = file();
    if (!f.live()) return 1;
    EpsPen pen{f.out};
    plotPoints(f, n, pts, pen);
    return f.settle();
}

i32 epsLine2(const float* a, const float* b) {
    PlotFile& f = file();
    if (!f.live()) return 1;
    if (f.clip(a, b)) {
        EpsPen pen{f.out};
        pen.start(f.seg);
        pen.lift();
    }
    return f.settle();
}

i32 epsLineDev(const i32* a, const i32* b) { return plotLineDev(a, b, epsLine2); }

template <class P>
i32 epsPolyline(i32 n, const P* pts) {
    PlotFile& f = file();
    if (!f.live()) return 1;
    EpsPen pen{f.out};
    PlotRun<EpsPen> run(f, pen);
    plotSegments(n, pts, run);
    // Strokes whatever is still in the current path, because PostScript applies colour, width and
    // dashes at stroke time and a later attribute call would otherwise change this line. With an
    // empty path it paints nothing.
    f.out.put(" S");
    return f.settle();
}

i32 epsPolyline2(i32 n, const float* pts) { return epsPolyline(n, pts); }
i32 epsPolylineDev(i32 n, const i32* pts) { return epsPolyline(n, pts); }

i32 epsPolygon2(i32 rings, const i32* counts, i32 total, const float* pts) {
    PlotFile& f = file();
    if (!f.live()) return 1;
    f.out.put(" newpath");
    EpsPen pen{f.out};
    // The even-odd rule leaves a ring inside another as a hole whatever its direction. The fill
    // closes the last ring by itself, so ringEnd has nothing to write.
    if (plotRings(f, rings, counts, total, pts, pen)) f.out.put(" eofill");
    return f.settle();
}

i32 epsText2(const float* pos, const char* text) {
    PlotFile& f = file();
    if (!f.live()) return 1;
    // Clipping the position against itself tests a single point: text is kept or dropped by its
    // anchor, not by its extent.
    if (f.clip(pos, pos)) {
        moveTo(f.out, f.seg);
        f.out.put(" (");
        epsPutText(f.out, text ? text : "");
        f.out.put(") show");
    }
    return f.settle();
}

i32 epsFacetSet3(i32 n, const Dfacet* facets) {
    PlotFile& f = file();
    if (!f.live()) return 1;
    EpsPen pen{f.out};
    if (!plotFacetEdges(f, n, facets, pen)) return f.fail();
    return f.settle();
}

i32 epsHierPline3(double tol, i32 children, const float*, const float*, const DhierNode* nodes, const float* verts) {
    PlotFile& f = file();
    if (!f.live()) return 1;
    const DevProj proj(QmDispPubVars::get());
    HierWalk walk(proj, tol, children, nodes, verts);
    float root[2];
    // A walk that cannot start draws nothing, yet is not treated as a failed plot.
    if (!walk.start(root)) return f.settle();
    EpsPen pen{f.out};
    plotHierLines(f, walk, root, pen);
    f.out.put(" S");
    return f.settle();
}

}  // namespace

// Only fills the table and opens no file; until d_eps_open succeeds, the eps slots answer 1.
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
