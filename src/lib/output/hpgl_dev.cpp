// The HP-GL/2 plot file device (code 2): its slots and installer. Device coordinates are
// plot millimetres with y downwards; the plotter's y runs up, so a point goes out as
// (x, pageHeight - y) in plotter units.
#include <cmath>

#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "draw/hier_walk.h"
#include "draw/null_entries.h"
#include "core/views/project.h"
#include "output/hpgl_state.h"
#include "output/plot_walk.h"

namespace {

// "x,y" in plotter units.
void xy(HpglState& s, const float* p) {
    PlotWriter& w = s.file.out;
    w.fixed(p[0] * s.units);
    w.put(',');
    w.fixed((s.file.pageHeight - p[1]) * s.units);
}
void commaXy(HpglState& s, const float* p) {
    s.file.out.put(',');
    xy(s, p);
}
// "PU" unless the output already ends in one.
void penUpFirst(HpglState& s) {
    if (!s.penUp) s.file.out.put("PU");
}
void endUp(HpglState& s) {
    s.file.out.put("PU");
    s.penUp = true;
}

// Drawn length from a to b, for the pen wear.
void wear(HpglState& s, const float* a, const float* b) {
    s.wear += std::hypot(double(b[0]) - a[0], double(b[1]) - a[1]) * s.units;
}
// Drawn length of the clipped segment.
void wearSeg(HpglState& s, const float* seg) { wear(s, seg, seg + 2); }

void selectPen(HpglState& s, i32 pen) {
    PlotWriter& w = s.file.out;
    w.put("SP");
    w.integer(pen);
    s.pen = pen;
    s.penUp = false;
}

// The pen of a colour: a new one resets the wear; a worn one gives way to the alternate pen
// until the next attribute call.
void choosePen(HpglState& s, i32 colour) {
    const i32 pen = plotMapPen(s.penMap, colour);
    if (pen != s.pen) {
        selectPen(s, pen);
        s.wear = 0;
        return;
    }
    if (s.wearLimit > 0 && s.wear >= s.wearLimit) {
        s.wear = 0;
        const i32 alt = plotMapPen(s.altMap, colour);
        if (alt != s.pen) selectPen(s, alt);
    }
}

// "LT" for a solid style; else the line type (style - 8 above 8), whose user dashes are
// written first when the type holds another style's.
void writeStyle(HpglState& s, i32 style) {
    PlotWriter& w = s.file.out;
    if (style <= 0 || style > kPlotMaxStyle || !s.styleDashed[style]) {
        w.put("LT");
        return;
    }
    const i32 type = style <= kHpglTypes ? style : style - kHpglTypes;
    if (s.ext && s.typeOwner[type] != style) hpglUserType(s, type, style);
    w.put("LT");
    w.integer(s.adaptive ? -type : type);
    const double diag = std::hypot(double(s.p2x) - s.p1x, double(s.p2y) - s.p1y);
    if (diag > 0) {
        w.put(',');
        w.fixed(s.patternLength[style] / diag * 100.0, 3);
    }
}

i32 hpglSetAttrib(const DwireAt* at) {
    HpglState& s = hpglState();
    PlotFile& f = s.file;
    if (!f.live()) return 1;
    if (s.resetRequest) {
        s.style = s.width = s.pen = 99;
        s.resetRequest = false;
    }
    PlotAttr a;
    if (plotWireAttr(*at, plotNearColor, &a)) return f.fail();
    PlotWriter& w = f.out;
    if (a.style != s.style) {
        writeStyle(s, a.style);
        s.style = a.style;
        s.penUp = false;
    }
    if (s.ext) {
        if (a.width != s.width) {
            w.put("PUPW");
            w.fixed(f.rec.widthTable[a.width] * f.rec.widthScale * f.rec.plotScale);
            s.width = a.width;
        }
        s.penUp = false;
    }
    choosePen(s, f.rec.colorConvert ? 15 : a.color);
    return f.settle();
}

i32 hpglSetFaceAttrib(const DfaceDspAt* at) {
    HpglState& s = hpglState();
    if (!s.file.live()) return 1;
    const i32 colour = plotNearColor(at->front.r, at->front.g, at->front.b);
    choosePen(s, s.file.rec.colorConvert ? 15 : colour);
    return s.file.settle();
}

// How HP-GL/2 draws the pieces of the shared walks: pen-up moves and pen-down strokes, the
// drawn length added to the pen's wear.
struct HpglPen {
    explicit HpglPen(HpglState& state) : s(state) {}
    HpglState& s;
    bool firstVertex = true;   // of an unclipped path: no comma before it
    bool anyFacet = false;
    void point(const float* seg) {
        s.wear += 1.0;
        s.file.out.put("PU");
        xy(s, seg);
        s.file.out.put("PD");
        xy(s, seg);
    }
    void start(const float* seg) {
        wearSeg(s, seg);
        penUpFirst(s);
        xy(s, seg);
        s.file.out.put("PD");
        xy(s, seg + 2);
        s.penUp = false;
    }
    void on(const float* seg) {
        wearSeg(s, seg);
        commaXy(s, seg + 2);
    }
    void lift() { endUp(s); }
    // Rings go into the polygon buffer: PM0 before the first, PM1 between rings.
    void nextRing() {
        s.file.out.put("PM1");
        s.penUp = false;
    }
    void ringStart(const float* seg, bool first) {
        wearSeg(s, seg);
        penUpFirst(s);
        xy(s, seg);
        s.file.out.put(first ? "PM0PD" : "PD");
        xy(s, seg);
        commaXy(s, seg + 2);
        ringFirst_[0] = seg[0], ringFirst_[1] = seg[1];
        ringLast_[0] = seg[2], ringLast_[1] = seg[3];
        s.penUp = false;
    }
    void ringOn(const float* seg, bool rejoin) {
        wearSeg(s, seg);
        if (rejoin) commaXy(s, seg);
        commaXy(s, seg + 2);
        ringLast_[0] = seg[2], ringLast_[1] = seg[3];
        s.penUp = false;
    }
    // A ring that does not end where it started is closed.
    void ringEnd() {
        if (std::fabs(ringLast_[0] - ringFirst_[0]) > 0.01f || std::fabs(ringLast_[1] - ringFirst_[1]) > 0.01f)
            commaXy(s, ringFirst_);
    }
    void facetOn(const float* seg) {
        wearSeg(s, seg);
        s.file.out.put("PD");
        xy(s, seg);
        commaXy(s, seg + 2);
    }
    void facetClose(const float* first) {
        s.file.out.put("PD");
        xy(s, first);
        s.penUp = false;
        anyFacet = true;
    }
    void pathStart(const float* root) {
        xy(s, root);
        s.file.out.put("PD");
        s.penUp = false;
    }
    void pathTo(const float* last, const float* p) {
        wear(s, last, p);
        if (firstVertex) xy(s, p);
        else commaXy(s, p);
        firstVertex = false;
    }

private:
    float ringFirst_[2] = {0, 0}, ringLast_[2] = {0, 0};
};

i32 hpglPoints2(i32 n, const float* pts) {
    HpglState& s = hpglState();
    PlotFile& f = s.file;
    if (!f.live()) return 1;
    HpglPen pen(s);
    if (plotPoints(f, n, pts, pen)) endUp(s);
    return f.settle();
}

i32 hpglLine2(const float* a, const float* b) {
    HpglState& s = hpglState();
    PlotFile& f = s.file;
    if (!f.live()) return 1;
    if (f.clip(a, b)) {
        HpglPen pen(s);
        pen.start(f.seg);
        pen.lift();
    }
    return f.settle();
}

i32 hpglLineDev(const i32* a, const i32* b) { return plotLineDev(a, b, hpglLine2); }

// A run of kept segments is one pen-down stroke.
template <class P>
i32 hpglPolyline(i32 n, const P* pts) {
    HpglState& s = hpglState();
    if (!s.file.live()) return 1;
    HpglPen pen(s);
    PlotRun<HpglPen> run(s.file, pen);
    plotSegments(n, pts, run);
    if (run.down()) endUp(s);
    return s.file.settle();
}

i32 hpglPolyline2(i32 n, const float* pts) { return hpglPolyline(n, pts); }
i32 hpglPolylineDev(i32 n, const i32* pts) { return hpglPolyline(n, pts); }

// Rings in the polygon buffer (PM0, PM1 between rings, PM2), filled and edged.
i32 hpglPolygon2(i32 rings, const i32* counts, i32 total, const float* pts) {
    HpglState& s = hpglState();
    PlotFile& f = s.file;
    if (!f.live()) return 1;
    HpglPen pen(s);
    if (plotRings(f, rings, counts, total, pts, pen)) {
        f.out.put("PM2FPEP");
        endUp(s);
    }
    return f.settle();
}

// Label bytes: control bytes (the label terminator among them) are dropped.
void label(PlotWriter& w, const char* text) {
    for (const char* p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != 0x7F) w.put(*p);
    }
}

i32 hpglText2(const float* pos, const char* text) {
    HpglState& s = hpglState();
    PlotFile& f = s.file;
    if (!f.live()) return 1;
    if (f.clip(pos, pos)) {
        const DplotParam& p = f.rec;
        const bool upright = (p.useCustomPaper && p.customHeightMm > p.customWidthMm) || p.paperHeightMm > p.paperWidthMm;
        penUpFirst(s);
        xy(s, f.seg);
        f.out.put(upright ? "DI0,1SD3,12,4,6LO13LB" : "DI-1,0SD3,12,4,6LO13LB");
        label(f.out, text ? text : "");
        f.out.put('\x03');
        s.penUp = false;
    }
    return f.settle();
}

i32 hpglFacetSet3(i32 n, const Dfacet* facets) {
    HpglState& s = hpglState();
    PlotFile& f = s.file;
    if (!f.live()) return 1;
    HpglPen pen(s);
    if (!plotFacetEdges(f, n, facets, pen)) return f.fail();
    if (pen.anyFacet) endUp(s);
    return f.settle();
}

i32 hpglHierPline3(double tol, i32 children, const float*, const float*, const DhierNode* nodes, const float* verts) {
    HpglState& s = hpglState();
    PlotFile& f = s.file;
    if (!f.live()) return 1;
    const DevProj proj(QmDispPubVars::get());
    HierWalk walk(proj, tol, children, nodes, verts);
    float root[2];
    if (!walk.start(root)) return f.settle();
    penUpFirst(s);
    s.penUp = true;
    HpglPen pen(s);
    plotHierLines(f, walk, root, pen);
    if (!s.penUp) endUp(s);
    return f.settle();
}

}  // namespace

i32 diHpglDevInstall() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    t.kind = kDspDevHpgl;
    t.devSetView = diNullDevSetView;
    t.devSetAttrib = hpglSetAttrib;
    t.devSetFaceAttrib = hpglSetFaceAttrib;
    t.devClearView = diNullDevClearView;
    t.devClearScreen = diNullDevClearScreen;
    t.devPoints2 = hpglPoints2;
    t.devLine2 = hpglLine2;
    t.devPolyline2 = hpglPolyline2;
    t.devPolygon2 = hpglPolygon2;
    t.devText2 = hpglText2;
    t.devMarker2 = diNullDevMarker2;
    t.devLineDev = hpglLineDev;
    t.devPolylineDev = hpglPolylineDev;
    t.devFacetSet3 = hpglFacetSet3;
    t.devHierPline3 = hpglHierPline3;
    // devLoadMatrix .. devResetMatrix, devSetLight, devPrimitive2, devPoints3 .. devObjText3,
    // devTriSet3 .. devArc3 and devTriEdge3 .. devSpare keep the previous device's entries.
    return 0;
}
