// The clipped walks the vector plot files share: which pieces of polylines, polygon rings,
// facet edges, points and hierarchical polylines reach the page. Each walk hands the pieces
// to the device's pen, which writes them in its own format; f.seg holds the clipped segment
// (start x, y, end x, y) of every call.
#pragma once
#include "disp/QmDispVars.h"
#include "draw/hier_walk.h"
#include "output/plot_file.h"

// The runs of kept segments of a polyline, each one stroke of the pen's
//   start(seg)  the first segment of a run,
//   on(seg)     a segment that goes on from the one before (its end point is new),
//   lift()      the run ends: at a rejected segment, and after one that leaves the plot area,
//               so that the next one drawn starts where it comes back in.
// Feed it with plotSegments; down() says whether the last run is still open.
template <class Pen>
class PlotRun {
public:
    PlotRun(PlotFile& f, Pen& pen) : f_(f), pen_(pen) {}
    void next(const float* a, const float* b) {
        const i32 r = f_.clip(a, b);
        if (!r) {
            if (down_) pen_.lift();
            down_ = false;
            return;
        }
        if (down_) pen_.on(f_.seg);
        else pen_.start(f_.seg);
        down_ = r != 3 && r != 4;
        if (!down_) pen_.lift();
    }
    bool down() const { return down_; }

private:
    PlotFile& f_;
    Pen& pen_;
    bool down_ = false;
};

// pen.point(seg) for each point inside the plot area (seg holds it twice); true when any was.
template <class Pen>
bool plotPoints(PlotFile& f, i32 n, const float* pts, Pen& pen) {
    bool any = false;
    for (i32 i = 0; i < n; ++i) {
        const float* p = pts + 2 * i;
        if (!f.clip(p, p)) continue;
        pen.point(f.seg);
        any = true;
    }
    return any;
}

// The rings of a polygon, through the pen's
//   nextRing()             before a ring when an earlier one was drawn,
//   ringStart(seg, first)  the first kept segment of a ring; first: nothing of the polygon was
//                          drawn before,
//   ringOn(seg, rejoin)    a later kept segment; rejoin: it does not go on from the last point
//                          drawn (it comes back into the plot area), so its start is drawn too,
//   ringEnd()              after a ring of which something was drawn.
// A ring that does not lie inside the points given ends the walk. True when anything was drawn.
template <class Pen>
bool plotRings(PlotFile& f, i32 rings, const i32* counts, i32 total, const float* pts, Pen& pen) {
    bool drawn = false;
    long first = 0;
    for (i32 k = 0; k < rings; ++k) {
        const i32 n = counts[k];
        if (n < 0 || first + n > total) break;
        if (k > 0 && drawn) pen.nextRing();
        bool ringDrawn = false, prevKept = false;
        for (i32 j = 0; j + 1 < n; ++j) {
            const float* a = pts + 2 * (first + j);
            const i32 r = f.clip(a, a + 2);
            if (r) {
                if (!ringDrawn) pen.ringStart(f.seg, !drawn);
                else pen.ringOn(f.seg, !prevKept || r == 2 || r == 4);
                ringDrawn = drawn = true;
            }
            prevKept = r == 1 || r == 2;
        }
        if (ringDrawn) pen.ringEnd();
        first += n;
    }
    return drawn;
}

// The kept edges of each facet, projected to device points, through the pen's
//   start(seg)          the first kept edge (as the first segment of a run),
//   facetOn(seg)        a later kept edge,
//   facetClose(first)   after the edges, with the first point drawn;
// the file is settled after each facet drawn. False when a write failed: the caller gives
// the file up.
template <class Pen>
bool plotFacetEdges(PlotFile& f, i32 n, const Dfacet* facets, Pen& pen) {
    const DevProj proj(QmDispPubVars::get());
    for (i32 i = 0; i < n; ++i) {
        float v[3][2];
        plotProjectFacet(proj, facets[i], v);
        bool any = false;
        float first[2] = {0, 0};
        for (int e = 0; e < 3; ++e) {
            if (!f.clip(v[e], v[(e + 1) % 3])) continue;
            if (!any) {
                pen.start(f.seg);
                first[0] = f.seg[0], first[1] = f.seg[1];
            } else {
                pen.facetOn(f.seg);
            }
            any = true;
        }
        if (!any) continue;
        pen.facetClose(first);
        if (!f.out.settle()) return false;
    }
    return true;
}

// The rest of a hierarchical polyline whose walk has started at root. Without clipping one
// path: pen.pathStart(root), then pen.pathTo(last, p) for each vertex; with clipping the runs
// of PlotRun (the pen's start, on and lift). True when the last run is still open (always
// without clipping).
template <class Pen>
bool plotHierLines(PlotFile& f, HierWalk& walk, const float* root, Pen& pen) {
    if (!f.rec.plotClip) {
        pen.pathStart(root);
        walk.run([&](const float* last, const float* p, i32) {
            pen.pathTo(last, p);
            return true;
        });
        return true;
    }
    PlotRun<Pen> run(f, pen);
    walk.run([&](const float* last, const float* p, i32) {
        run.next(last, p);
        return true;
    });
    return run.down();
}
