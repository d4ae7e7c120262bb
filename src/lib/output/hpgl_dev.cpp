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

// Drawn length of the clipped segment, for the pen wear.
void wearSeg(HpglState& s, const float* seg) {
    s.wear += std::hypot(double(seg[2]) - seg[0], double(seg[3]) - seg[1]) * s.units;
}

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
    if (s.ext && s.typeOwner[type] != style) {
        w.put("UL");
        w.integer(type);
        for (double v : s.dashes[style].dashes) {
            w.put(',');
            w.fixed(v, 4);
        }
        s.typeOwner[type] = style;
    }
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

i32 hpglPoints2(i32 n, const float* pts) {
    HpglState& s = hpglState();
    PlotFile& f = s.file;
    if (!f.live()) return 1;
    bool any = false;
    for (i32 i = 0; i < n; ++i) {
        const float* p = pts + 2 * i;
        if (!f.clip(p, p)) continue;
        s.wear += 1.0;
        f.out.put("PU");
        xy(s, f.seg);
        f.out.put("PD");
        xy(s, f.seg);
        any = true;
    }
    if (any) endUp(s);
    return f.settle();
}

i32 hpglLine2(const float* a, const float* b) {
    HpglState& s = hpglState();
    PlotFile& f = s.file;
    if (!f.live()) return 1;
    if (f.clip(a, b)) {
        wearSeg(s, f.seg);
        penUpFirst(s);
        xy(s, f.seg);
        f.out.put("PD");
        xy(s, f.seg + 2);
        endUp(s);
    }
    return f.settle();
}

i32 hpglLineDev(const i32* a, const i32* b) { return plotLineDev(a, b, hpglLine2); }

// The kept segments of a polyline: a run of kept segments is one pen-down stroke.
class PenRun {
public:
    explicit PenRun(HpglState& s) : s_(s) {}
    void next(const float* a, const float* b) {
        PlotFile& f = s_.file;
        const i32 r = f.clip(a, b);
        if (!r) {
            cont_ = false;
            return;
        }
        wearSeg(s_, f.seg);
        if (cont_) {
            commaXy(s_, f.seg + 2);
        } else {
            if (!s_.penUp || any_) f.out.put("PU");
            xy(s_, f.seg);
            f.out.put("PD");
            xy(s_, f.seg + 2);
        }
        any_ = true;
        // After a segment that leaves the plot area the next one starts where it comes back in.
        cont_ = r != 3 && r != 4;
    }
    void end() {
        if (any_) endUp(s_);
    }

private:
    HpglState& s_;
    bool any_ = false, cont_ = false;
};

template <class P>
i32 hpglPolyline(i32 n, const P* pts) {
    HpglState& s = hpglState();
    if (!s.file.live()) return 1;
    PenRun run(s);
    plotSegments(n, pts, run);
    run.end();
    return s.file.settle();
}

i32 hpglPolyline2(i32 n, const float* pts) { return hpglPolyline(n, pts); }
i32 hpglPolylineDev(i32 n, const i32* pts) { return hpglPolyline(n, pts); }

// Rings in the polygon buffer (PM0, PM1 between rings, PM2), filled and edged.
i32 hpglPolygon2(i32 rings, const i32* counts, i32 total, const float* pts) {
    HpglState& s = hpglState();
    PlotFile& f = s.file;
    if (!f.live()) return 1;
    PlotWriter& w = f.out;
    bool any = false;
    long first = 0;
    for (i32 k = 0; k < rings; ++k) {
        const i32 n = counts[k];
        if (n < 0 || first + n > total) break;
        if (k > 0 && any) {
            w.put("PM1");
            s.penUp = false;
        }
        bool ringDrawn = false, prevKept = false;
        float ringStart[2] = {0, 0}, lastEnd[2] = {0, 0};
        for (i32 j = 0; j + 1 < n; ++j) {
            const float* a = pts + 2 * (first + j);
            const i32 r = f.clip(a, a + 2);
            if (r) {
                wearSeg(s, f.seg);
                if (!ringDrawn) {
                    penUpFirst(s);
                    xy(s, f.seg);
                    w.put(any ? "PD" : "PM0PD");
                    xy(s, f.seg);
                    commaXy(s, f.seg + 2);
                    ringStart[0] = f.seg[0], ringStart[1] = f.seg[1];
                } else {
                    if (!prevKept || r == 2 || r == 4) commaXy(s, f.seg);
                    commaXy(s, f.seg + 2);
                }
                lastEnd[0] = f.seg[2], lastEnd[1] = f.seg[3];
                ringDrawn = any = true;
                s.penUp = false;
            }
            prevKept = r == 1 || r == 2;
        }
        if (ringDrawn && (std::fabs(lastEnd[0] - ringStart[0]) > 0.01f || std::fabs(lastEnd[1] - ringStart[1]) > 0.01f))
            commaXy(s, ringStart);
        first += n;
    }
    if (any) {
        w.put("PM2FPEP");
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
    PlotWriter& w = f.out;
    const DevProj proj(QmDispPubVars::get());
    bool anyFacet = false;
    for (i32 i = 0; i < n; ++i) {
        float v[3][2];
        plotProjectFacet(proj, facets[i], v);
        bool first = true;
        float start[2] = {0, 0};
        for (int e = 0; e < 3; ++e) {
            if (!f.clip(v[e], v[(e + 1) % 3])) continue;
            wearSeg(s, f.seg);
            if (first) {
                penUpFirst(s);
                xy(s, f.seg);
                w.put("PD");
                xy(s, f.seg + 2);
                start[0] = f.seg[0], start[1] = f.seg[1];
                first = false;
            } else {
                w.put("PD");
                xy(s, f.seg);
                commaXy(s, f.seg + 2);
            }
        }
        if (first) continue;
        w.put("PD");
        xy(s, start);
        s.penUp = false;
        anyFacet = true;
        if (!w.settle()) return f.fail();
    }
    if (anyFacet) endUp(s);
    return f.settle();
}

i32 hpglHierPline3(double tol, i32 children, const float*, const float*, const DhierNode* nodes, const float* verts) {
    HpglState& s = hpglState();
    PlotFile& f = s.file;
    if (!f.live()) return 1;
    PlotWriter& w = f.out;
    const DevProj proj(QmDispPubVars::get());
    HierWalk walk(proj, tol, children, nodes, verts);
    float root[2];
    if (!walk.start(root)) return f.settle();
    penUpFirst(s);
    s.penUp = true;
    if (!f.rec.plotClip) {
        xy(s, root);
        w.put("PD");
        s.penUp = false;
        bool firstV = true;
        walk.run([&](const float* last, const float* p, i32) {
            s.wear += std::hypot(double(p[0]) - last[0], double(p[1]) - last[1]) * s.units;
            if (firstV) xy(s, p);
            else commaXy(s, p);
            firstV = false;
            return true;
        });
    } else {
        bool down = false;
        walk.run([&](const float* last, const float* p, i32) {
            const i32 r = f.clip(last, p);
            if (!r) {
                if (down) endUp(s);
                down = false;
                return true;
            }
            wearSeg(s, f.seg);
            if (down) {
                commaXy(s, f.seg + 2);
            } else {
                xy(s, f.seg);
                w.put("PD");
                xy(s, f.seg + 2);
                s.penUp = false;
                down = true;
            }
            if (r == 3 || r == 4) {
                endUp(s);
                down = false;
            }
            return true;
        });
    }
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
