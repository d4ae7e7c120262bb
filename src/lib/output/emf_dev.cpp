// The EMF metafile device (code 9): its slots and installer. Device coordinates go to the
// metafile as trunc(v * scale + 0.5); strokes are paths.
#include <cmath>
#include <cstring>
#include <vector>

#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/util.h"
#include "draw/hier_walk.h"
#include "draw/null_entries.h"
#include "core/views/project.h"
#include "output/emf_state.h"
#include "output/plot_attr.h"
#include "output/plot_file.h"

namespace {

i32 X(float v) { return static_cast<i32>(v * emfState().scale + 0.5); }

// Clips a-b into the state's segment; the diLineClip answer (1 when clipping is off).
i32 clip(const float* a, const float* b) {
    // The result is left in the shared segment, which the next call overwrites, so a caller uses
    // or copies it before clipping again. A point is tested by passing it as both ends.
    EmfState& s = emfState();
    s.seg[0] = a[0], s.seg[1] = a[1], s.seg[2] = b[0], s.seg[3] = b[1];
    // This test comes before the clipping switch because X casts to an integer, and that cast is
    // undefined for a NaN or an infinity.
    for (float v : s.seg)
        if (!std::isfinite(v)) return 0;
    if (!s.rec.plotClip) return 1;
    float q0[2] = {a[0], a[1]}, q1[2] = {b[0], b[1]};
    const i32 r = diLineClip(a, b, LgPlotArea, q0, q1);
    s.seg[0] = q0[0], s.seg[1] = q0[1], s.seg[2] = q1[0], s.seg[3] = q1[1];
    return r;
}

bool moveTo(const float* p) { return MoveToEx(emfState().dc, X(p[0]), X(p[1]), nullptr) != 0; }
bool lineTo(const float* p) { return LineTo(emfState().dc, X(p[0]), X(p[1])) != 0; }

// Selects a new object and deletes the one it replaces.
bool swapIn(HGDIOBJ obj) {
    // Takes ownership of obj whatever happens: it ends up selected or deleted. Null means that its
    // creation failed, so callers can pass a create call straight in.
    if (!obj) return false;
    HGDIOBJ old = SelectObject(emfState().dc, obj);
    if (!old) {
        DeleteObject(obj);
        return false;
    }
    // Deleted only now, since GDI does not delete a pen or brush that is still selected into a
    // device context.
    DeleteObject(old);
    return true;
}

_Dcolor modeColor(i32 index) {
    const EmfState& s = emfState();
    return plotConvertColor(plotTableColor(index), s.rec.plotColorMode);
}

bool setColour(const _Dcolor& c) {
    EmfState& s = emfState();
    // Only recorded here: the selected pen and brush keep their old colour until makePen builds
    // new ones from this record. emfText2 takes its text colour from it too.
    s.brush = LOGBRUSH{BS_SOLID, RGB(c.r, c.g, c.b), 0};
    return SetBkColor(s.dc, s.brush.lbColor) != CLR_INVALID && SetBkMode(s.dc, OPAQUE) != 0;
}

bool makePen(bool dashed) {
    EmfState& s = emfState();
    // A geometric pen takes its colour from the brush record, so setColour must have run before,
    // and dashesOf as well for a dashed pen.
    HPEN pen = dashed ? ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, s.penWidth, &s.brush, DWORD(s.dashes.size()), s.dashes.data())
                      : ExtCreatePen(PS_GEOMETRIC | PS_SOLID, s.penWidth, &s.brush, 0, nullptr);
    return swapIn(pen) && swapIn(CreateBrushIndirect(&s.brush));
}

// The dash array of a style: lengths in metafile units; {100, 0} without lengths, {L, 0}
// with one. False for a definition without a comma.
bool dashesOf(i32 style, bool* dashed) {
    EmfState& s = emfState();
    *dashed = false;
    s.dashes.clear();
    if (style == 0) return true;
    PlotDashes d;
    if (!plotParseDashes(s.rec.lineStyles[style], sizeof s.rec.lineStyles[style], &d)) return false;
    for (double v : d.dashes) {
        const double u = std::floor(v * s.unitsPerMmScaled + 0.5);
        // Zero, negative, NaN and huge lengths all become 0, because converting a double outside
        // the range of DWORD is undefined. At 10 units per millimetre a dash of 2.54 gives
        // floor(25.9), which is 25.
        s.dashes.push_back(u > 0 && u < 4e9 ? DWORD(u) : 0);
        if (s.dashes.size() == 255) break;
    }
    if (s.dashes.empty()) s.dashes = {100, 0};
    else if (s.dashes.size() == 1) s.dashes.push_back(0);
    bool any = false;
    for (DWORD v : s.dashes) any = any || v > 0;
    // A list a pen cannot draw is solid.
    *dashed = any;
    return true;
}

i32 emfSetAttrib(const DwireAt* at) {
    EmfState& s = emfState();
    if (!s.dc) return 1;
    if (s.reset) {
        // A new metafile has none of the pens built for an earlier one, so the cached values are
        // set to 99 to make the comparisons below rebuild style, width and colour.
        s.style = s.width = s.color = 99;
        s.reset = false;
    }
    PlotAttr a;
    if (plotWireAttr(*at, plotNearestColor, &a)) return emfFail();
    bool changed = false;
    if (a.style != s.style) {
        if (!dashesOf(a.style, &s.dashed)) return emfFail();
        s.style = a.style;
        changed = true;
    }
    if (a.width != s.width) {
        // Widths use the units without the drawing scale, unlike dash lengths. A table width of
        // 0.25 at width scale 1 and 10 units per millimetre gives 2.5 + 0.5, so 3. The fmax keeps
        // a negative or NaN product from reaching the unsigned cast.
        s.penWidth = DWORD(std::fmax(0.0, s.rec.widthTable[a.width] * s.rec.widthScale * s.unitsPerMm + 0.5));
        s.width = a.width;
        changed = true;
    }
    // The cache holds the index after the pen map, so two colours mapped to the same pen cause no
    // rebuild.
    const i32 colour = plotMapPen(s.penMap, a.color);
    if (colour != s.color) {
        if (!setColour(modeColor(colour))) return emfFail();
        s.color = colour;
        changed = true;
    }
    // Style, width and colour all live in one pen, so it is built once after all three are
    // settled, and not at all when none changed.
    if (changed && !makePen(s.dashed)) return emfFail();
    return 0;
}

i32 emfSetFaceAttrib(const DfaceDspAt* at) {
    EmfState& s = emfState();
    if (!s.dc) return 1;
    const i32 colour = plotMapPen(s.penMap, plotNearestColor(at->front.r, at->front.g, at->front.b));
    if (colour == s.faceColor) return 0;
    s.faceColor = colour;
    if (!setColour(modeColor(colour))) return emfFail();
    // makePen reads the width from the state, so the one-unit width for faces is lent to it and
    // the wire width put back afterwards.
    const DWORD keep = s.penWidth;
    s.penWidth = 1;
    const bool ok = makePen(false);
    s.penWidth = keep;
    // The wire attributes are built again at the next attribute call.
    s.style = s.width = s.color = 99;
    return ok ? 0 : emfFail();
}

// One stroked path of the calls draw makes; false on a failed call.
template <class F>
i32 stroked(F draw, bool fill = false) {
    // Returns 0 when the path is drawn and 1 on failure, the opposite sense to draw's own result.
    // A failure goes through emfFail, which closes the metafile, so later calls find no device
    // context and return 1 too.
    EmfState& s = emfState();
    if (!s.dc) return 1;
    if (!BeginPath(s.dc) || !draw() || !EndPath(s.dc)) return emfFail();
    if (!(fill ? StrokeAndFillPath(s.dc) : StrokePath(s.dc))) return emfFail();
    return 0;
}

i32 emfPoints2(i32 n, const float* pts) {
    for (i32 i = 0; i < n; ++i) {
        if (!clip(pts + 2 * i, pts + 2 * i)) continue;
        EmfState& s = emfState();
        const i32 x = X(s.seg[0]), y = X(s.seg[1]);
        // The line to the diagonal neighbour gives the path some length to stroke. Each point is a
        // path of its own.
        if (stroked([&] { return MoveToEx(s.dc, x, y, nullptr) && LineTo(s.dc, x + 1, y + 1); })) return 1;
    }
    return emfState().dc ? 0 : 1;
}

i32 emfLine2(const float* a, const float* b) {
    if (!emfState().dc) return 1;
    // A line wholly outside is a success that draws nothing; returning here avoids stroking an
    // empty path.
    if (!clip(a, b)) return 0;
    EmfState& s = emfState();
    return stroked([&] { return moveTo(s.seg) && lineTo(s.seg + 2); });
}

i32 emfLineDev(const i32* a, const i32* b) { return plotLineDev(a, b, emfLine2); }

// The pen walk of a polyline: MoveTo where the pen is up or the start was moved, pen up after
// a segment whose end was moved or that lay outside.
class EmfWalk {
public:
    void next(const float* a, const float* b) {
        // Take A inside, B outside, C and D inside. A-B gives 3: move to A, line to the border,
        // pen up. B-C gives 2: move to the border, line to C, pen down. C-D gives 1: only a line
        // to D, as the pen already stands at C.
        const i32 r = clip(a, b);
        if (!r) {
            down_ = false;
            return;
        }
        const float* seg = emfState().seg;
        if (!down_ || r == 2 || r == 4) ok_ = ok_ && moveTo(seg);
        ok_ = ok_ && lineTo(seg + 2);
        // Kept for emfPolygon2, which closes a ring to the first point really drawn, not to a ring
        // start that may lie outside.
        if (!drawn_) first_[0] = seg[0], first_[1] = seg[1];
        drawn_ = true;
        down_ = r == 1 || r == 2;
    }
    bool ok_ = true, down_ = false, drawn_ = false;
    float first_[2] = {0, 0};
};

template <class P>
i32 emfPolyline(i32 n, const P* pts) {
    return stroked([&] {
        EmfWalk walk;
        plotSegments(n, pts, walk);
        return walk.ok_;
    });
}
i32 emfPolyline2(i32 n, const float* pts) { return emfPolyline(n, pts); }
i32 emfPolylineDev(i32 n, const i32* pts) { return emfPolyline(n, pts); }

// A triangle's outline in one path: the first drawn edge starts with a MoveTo, later ones
// add their clipped start and end, and the path returns to the first point.
bool triangle(const float* a, const float* b, const float* c, bool fill) {
    const float* v[3] = {a, b, c};
    EmfState& s = emfState();
    float seg[3][4];
    i32 res[3];
    bool any = false;
    for (int e = 0; e < 3; ++e) {
        // All three edges are clipped before the path begins, wrapping from the last corner to the
        // first. Each result is copied out because the next clip overwrites the shared segment.
        res[e] = clip(v[e], v[(e + 1) % 3]);
        std::memcpy(seg[e], s.seg, sizeof seg[e]);
        any = any || res[e];
    }
    if (!any) return true;
    return stroked(
               [&] {
                   bool first = true, ok = true;
                   float start[2] = {0, 0};
                   for (int e = 0; e < 3 && ok; ++e) {
                       if (!res[e]) continue;
                       if (first) {
                           ok = moveTo(seg[e]) && lineTo(seg[e] + 2);
                           start[0] = seg[e][0], start[1] = seg[e][1];
                           first = false;
                       } else {
                           // For an unclipped edge the first line has no length. Where the outline
                           // left the plot area, it joins the exit point to the entry point, so
                           // the outline stays one connected figure that can be filled.
                           ok = lineTo(seg[e]) && lineTo(seg[e] + 2);
                       }
                   }
                   return ok && lineTo(start);
               },
               fill) == 0;
}

i32 emfPrimitive2(i32 mode, i32 n, const float* pts) {
    if (!emfState().dc) return 1;
    const auto p = [&](i32 i) { return pts + 2 * i; };
    if (mode == 4) {
        // Mode 4 takes separate triples and ignores leftover points: 7 points give 2 triangles.
        // Mode 5 takes every three consecutive points, so 5 points give 3 triangles, and mode 6
        // fans out from point 0.
        for (i32 i = 0; i + 3 <= n; i += 3)
            if (!triangle(p(i), p(i + 1), p(i + 2), true)) return 1;
    } else if (mode == 5) {
        for (i32 i = 2; i < n; ++i)
            if (!triangle(p(i - 2), p(i - 1), p(i), true)) return 1;
    } else if (mode == 6) {
        for (i32 i = 2; i < n; ++i)
            if (!triangle(p(0), p(i - 1), p(i), true)) return 1;
    }
    // Other modes draw nothing.
    return 0;
}

i32 emfPolygon2(i32 rings, const i32* counts, i32 total, const float* pts) {
    EmfState& s = emfState();
    if (!s.dc) return 1;
    // Which segments are drawn decides whether there is a path at all.
    bool any = false;
    long first = 0;
    for (i32 k = 0; k < rings && !any; ++k) {
        const i32 n = counts[k];
        // A negative count, or a ring running past total, ends the list here. The drawing pass
        // repeats the same test, so both stop at the same ring and neither reads beyond the
        // points.
        if (n < 0 || first + n > total) break;
        for (i32 j = 0; j + 1 < n && !any; ++j) any = clip(pts + 2 * (first + j), pts + 2 * (first + j + 1)) != 0;
        first += n;
    }
    if (!any) return 0;
    // All rings share one path and are filled together, so the fill mode of the device context
    // decides whether a ring inside another is left open.
    return stroked(
        [&] {
            long at = 0;
            for (i32 k = 0; k < rings; ++k) {
                const i32 n = counts[k];
                if (n < 0 || at + n > total) break;
                EmfWalk walk;
                plotSegments(n, pts + 2 * at, walk);
                if (!walk.ok_) return false;
                // A ring with nothing drawn has no first point to return to. Closing the figure
                // keeps the next ring, which starts with its own MoveTo, separate from this one.
                if (walk.drawn_ && (!lineTo(walk.first_) || !CloseFigure(s.dc))) return false;
                at += n;
            }
            return true;
        },
        true);
}

i32 emfText2(const float* pos, const char* text) {
    EmfState& s = emfState();
    if (!s.dc) return 1;
    if (!clip(pos, pos)) return 0;
    const i32 x = X(s.seg[0]), y = X(s.seg[1]);
    static const UINT kAlign[5] = {0, TA_LEFT | TA_TOP, TA_LEFT | TA_BOTTOM, TA_RIGHT | TA_TOP, TA_RIGHT | TA_BOTTOM};
    if (!MoveToEx(s.dc, x, y, nullptr)) return emfFail();
    // Alignments outside 1 to 4 leave the device context's current setting in force.
    if (s.rec.textAlign >= 1 && s.rec.textAlign <= 4 && SetTextAlign(s.dc, kAlign[s.rec.textAlign]) == kGdiError)
        return emfFail();
    // Text in the line colour, without a box of the background colour behind it.
    const char* t = text ? text : "";
    // The opaque mode that setColour established is put back after the text, since only the text
    // is to be drawn transparent.
    if (SetTextColor(s.dc, s.brush.lbColor) == CLR_INVALID || !SetBkMode(s.dc, TRANSPARENT) ||
        !TextOutA(s.dc, x, y, t, int(std::strlen(t))) || !SetBkMode(s.dc, OPAQUE))
        return emfFail();
    return 0;
}

i32 emfFacetSet3(i32 n, const Dfacet* facets) {
    if (!emfState().dc) return 1;
    const DevProj proj(QmDispPubVars::get());
    for (i32 i = 0; i < n; ++i) {
        float v[3][2];
        // Facets are projected to device coordinates and only outlined, with the projection built
        // once for the whole set.
        plotProjectFacet(proj, facets[i], v);
        if (!triangle(v[0], v[1], v[2], false)) return 1;
    }
    return 0;
}

i32 emfHierPline3(double tol, i32 children, const float*, const float*, const DhierNode* nodes, const float* verts) {
    EmfState& s = emfState();
    if (!s.dc) return 1;
    const DevProj proj(QmDispPubVars::get());
    HierWalk walk(proj, tol, children, nodes, verts);
    float root[2];
    if (!walk.start(root)) return 0;
    return stroked([&] {
        bool ok = true;
        // Without clipping each position simply continues the line from the root. With it, the
        // walk needs both ends of every segment, because either may be moved to the border.
        if (!s.rec.plotClip) {
            ok = moveTo(root);
            walk.run([&](const float*, const float* p, i32) {
                ok = ok && lineTo(p);
                return ok;
            });
            return ok;
        }
        EmfWalk pen;
        walk.run([&](const float* last, const float* p, i32) {
            pen.next(last, p);
            return pen.ok_;
        });
        return pen.ok_;
    });
}

}  // namespace

// Installing only fills the table of the current device and opens no file: the entries need the
// device context that d_emf_open creates.
i32 diEmfDevInstall() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    t.kind = kDspDevEmf;
    t.devSetView = diNullDevSetView;
    t.devSetAttrib = emfSetAttrib;
    t.devSetFaceAttrib = emfSetFaceAttrib;
    t.devClearView = diNullDevClearView;
    t.devClearScreen = diNullDevClearScreen;
    t.devPoints2 = emfPoints2;
    t.devLine2 = emfLine2;
    t.devPolyline2 = emfPolyline2;
    t.devPrimitive2 = emfPrimitive2;
    t.devPolygon2 = emfPolygon2;
    t.devText2 = emfText2;
    t.devMarker2 = diNullDevMarker2;
    t.devLineDev = emfLineDev;
    t.devPolylineDev = emfPolylineDev;
    t.devFacetSet3 = emfFacetSet3;
    t.devHierPline3 = emfHierPline3;
    // devLoadMatrix .. devResetMatrix, devSetLight, devPoints3 .. devObjText3,
    // devTriSet3 .. devArc3 and devTriEdge3 .. devSpare keep the previous device's entries.
    return 0;
}
