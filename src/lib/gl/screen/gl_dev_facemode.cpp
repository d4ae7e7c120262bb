// The special face path of the silhouette passes: faces while a frame draws, silhouette
// lines found on the processor otherwise.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geom/silhouette.h"
#include "core/util/counts.h"
#include "disp/QmDispVars.h"
#include "disp/geom.h"
#include "disp/gllevel.h"
#include "disp/glscreen.h"
#include "disp/vbo.h"
#include "gl/screen/gl_dev_vbo.h"
#include "gl/screen/face_scratch.h"
#include "gl/screen/gl_dev_face.h"
#include "norx_core.h"

// Kept between calls; glDrawFree releases it at library stop.
GlFaceScratch gGlFaceScratch = {nullptr, nullptr, 0, nullptr, 0};

namespace {

// One end of a segment. Sorting by key brings points that lie close together near each other in
// the list, so joins are searched among neighbours instead of all points.
struct Entry {
    i32 point;     // index of the point
    i32 partner;   // the other point of its segment
    float key;
};

// The chaining state of one call.
struct Chainer {
    i32 n;
    const float* pts;
    std::vector<Entry> sorted;
    std::vector<i32> pos;      // sorted position of every point
    std::vector<u8> used;      // per segment
    float tol;                 // one pixel in model units

    const float* at(i32 point) const { return pts + 3 * point; }
    // Both ends share one flag: points 6 and 7 map to segment 3, so taking either end takes the
    // whole segment.
    bool segUsed(i32 point) const { return used[point / 2] != 0; }
    void use(i32 point) { used[point / 2] = 1; }
    // Compares axis by axis, not by distance. A difference of exactly tol passes only when
    // inclusive is set.
    bool within(const float* a, const float* b, bool inclusive) const {
        for (int k = 0; k < 3; ++k) {
            const float d = std::fabs(a[k] - b[k]);
            if (inclusive ? d > tol : d >= tol) return false;
        }
        return true;
    }
    static float manhattan(const float* a, const float* b) {
        return std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) + std::fabs(a[2] - b[2]);
    }

    // Follows the chain from sorted position p, appending the points it passes to list.
    i32 walk(i32 p, LuList* list) {
        // Each join marks one more segment as used, so the loop ends after at most n / 2 joins.
        // The closer sort neighbour is tried first and the wider scan second. Returns 1 only when
        // the list can't take a point.
        for (;;) {
            bool stepped = false;
            // The first and last sorted positions lack a neighbour on one side and go straight to
            // scan.
            if (p > 0 && p < n - 1) {
                const float* c = at(sorted[p].point);
                // On equal distances the later neighbour, p + 1, is taken.
                const i32 q = manhattan(at(sorted[p - 1].point), c) < manhattan(at(sorted[p + 1].point), c) ? p - 1
                                                                                                          : p + 1;
                const Entry& e = sorted[q];
                if (!segUsed(e.point) && within(at(e.point), c, false)) {
                    if (LuListAdd(list, &e.point)) return 1;
                    use(e.point);
                    // Crosses to the far end of the segment just joined: entering at point 4
                    // continues from point 5. Only the entry point has been stored so far; the far
                    // end is stored at the dead end, or replaced by the next segment's entry
                    // point.
                    p = pos[e.partner];
                    stepped = true;
                }
            }
            if (stepped) continue;
            const Entry* found = scan(p);
            if (found) {
                if (LuListAdd(list, &found->point)) return 1;
                use(found->point);
                p = pos[found->partner];
                continue;
            }
            // At a dead end the last far end closes the list. An empty list means that nothing was
            // joined, and the starting point is then left out because the caller already has it in
            // the other list.
            if (LuListCount(list) > 0 && LuListAdd(list, &sorted[p].point)) return 1;
            return 0;
        }
    }

    // An unused point within one pixel among the sort neighbours of p, within ten pixels of key.
    const Entry* scan(i32 p) const {
        const float* c = at(sorted[p].point);
        const float window = 10.0f * tol;
        // The keys are sorted, so the first one outside the window ends the search. The first
        // match wins, not the nearest, and later positions are tried before earlier ones.
        for (i32 q = p + 1; q < n && sorted[q].key - sorted[p].key <= window; ++q)
            if (!segUsed(sorted[q].point) && within(at(sorted[q].point), c, true)) return &sorted[q];
        for (i32 q = p - 1; q >= 0 && sorted[p].key - sorted[q].key <= window; --q)
            if (!segUsed(sorted[q].point) && within(at(sorted[q].point), c, true)) return &sorted[q];
        return nullptr;
    }
};

void freeList(LuList*& l) { LuListFree(&l); }

}  // namespace

void diGLSilChainsFree(i32** chains, i32 count) {
    // The blocks go before the array, which holds the only pointers to them here.
    for (i32 i = 0; i < count && chains; ++i) LuMemFree(&chains[i]);
    LuMemFree(&chains);
}

i32 diGLSilChains(i32 n, const float* pts, i32*** chains, i32* count) {
    *chains = nullptr;
    *count = 0;
    n &= ~1;  // whole segments only
    // No whole segment is a success with a null array and a count of 0.
    if (n < 2) return 0;
    const DviewRec* v = QmDispPubVars::get()->curVu;
    // With sx = 4 a pixel is 0.25 model units; without a view or with a zero scale the tolerance
    // is 1.
    Chainer ch{n, pts, {}, {}, {}, v && v->sx != 0 ? 1.0f / v->sx : 1.0f};
    ch.sorted.resize(n);
    for (i32 i = 0; i < n; ++i) {
        const float* p = pts + 3 * i;
        // i ^ 1 gives the other end of the segment: 6 pairs with 7 and 7 with 6. Distant points
        // can share a key, which is why matches are still checked by coordinates.
        ch.sorted[i] = Entry{i, i ^ 1, (p[1] * 7.4623837f + p[0] * 1.2753527f) + p[2] * 4.328724f};
    }
    // A stable sort keeps points with equal keys in input order, so the same input gives the same
    // chains.
    std::stable_sort(ch.sorted.begin(), ch.sorted.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    ch.pos.resize(n);
    // The inverse of the sorted order, valid only as long as sorted isn't reordered.
    for (i32 i = 0; i < n; ++i) ch.pos[ch.sorted[i].point] = i;
    ch.used.assign(n / 2, 0);

    LuList* fwd = LuListMk(2, sizeof(i32), 10, 10, 0);
    LuList* bwd = LuListMk(2, sizeof(i32), 10, 10, 0);
    LuList* all = LuListMk(2, sizeof(i32*), 10, 10, 0);
    i32 err = (fwd && bwd && all) ? 0 : 1;
    for (i32 p = 0; p < n && !err; ++p) {
        const Entry& e = ch.sorted[p];
        if (ch.segUsed(e.point)) continue;
        // The far end opens the forward list, and the walk then leaves from the near end. The
        // segment must be marked used before walking, or the walk could join it to itself.
        err = LuListAdd(fwd, &e.partner);
        ch.use(e.point);
        if (!err) err = ch.walk(p, fwd);
        // Extends the chain from the other end. A closed ring is already used up by the forward
        // walk, so this one adds nothing.
        if (!err) err = ch.walk(ch.pos[e.partner], bwd);
        if (err) break;
        const i32 nf = LuListCount(fwd), nb = LuListCount(bwd);
        i32* chain = nullptr;
        err = LuMemAlloc(sizeof(i32) * size_t(nf + nb + 1), &chain);
        if (err) break;
        chain[0] = nf + nb;
        // The backward list is turned round and put in front. Take segments 0-1, 2-3 and 4-5
        // touching at 1/2 and 3/4, started from point 2: fwd is 3, 1, 0 and bwd is 4, 5, so the
        // block becomes {5, 5, 4, 3, 1, 0}.
        for (i32 k = 0; k < nb; ++k) LuListGet(bwd, nb - 1 - k, &chain[1 + k]);
        for (i32 k = 0; k < nf; ++k) LuListGet(fwd, k, &chain[1 + nb + k]);
        LuListReset(fwd);
        LuListReset(bwd);
        err = LuListAdd(all, &chain);
        // A chain that didn't get into the list is out of reach of the cleanup below, so it is
        // released here.
        if (err) LuMemFree(&chain);
    }
    if (!err) {
        void* arr = nullptr;
        err = LuListCnvrtArr(all, &arr, count);
        *chains = static_cast<i32**>(arr);
    }
    if (err && all) {
        // Release the chains made so far.
        for (i32 i = 0; i < LuListCount(all); ++i) {
            i32* c = nullptr;
            LuListGet(all, i, &c);
            LuMemFree(&c);
        }
        *count = 0;
    }
    freeList(fwd);
    freeList(bwd);
    freeList(all);
    return err;
}

namespace {

// A triangle that names a vertex outside the record's vcount is left out; a strip or fan with
// one is drawn triangle by triangle without it.
void facesOnly(i32 kind, i32 count, const u32* index, i32 vcount, const float* v) {
    auto vertex = [v](u32 i) { glVertex3fv(v + 3 * size_t(i)); };
    if (kind == 0) {
        glBegin(GL_TRIANGLES);
        // Counts in 64 bits, since three times a 32-bit count need not fit in 32.
        for (int64_t i = 0; i < dspItems(count, 3); i += 3) {
            const u32* t = index + i;
            if (!dspTriangleIn(vcount, t[0], t[1], t[2])) continue;
            for (int k = 0; k < 3; ++k) vertex(t[k]);
        }
        glEnd();
        return;
    }
    const u32* p = index;
    for (i32 s = 0; s < count; ++s) {
        const i32 c = static_cast<i32>(*p++);
        i32 m = 0;
        // The next run starts m indices further on, so without a usable length nothing after this
        // point can be located. The return comes before glBegin, leaving no primitive open.
        if (!dspStripLength(c, &m)) return;
        const bool fan = c < 1;
        const u32* ix = p;
        p += m;
        if (dspRunIn(vcount, ix, m)) {
            glBegin(fan ? GL_TRIANGLE_FAN : GL_TRIANGLE_STRIP);
            for (i32 k = 0; k < m; ++k) vertex(ix[k]);
        } else {
            glBegin(GL_TRIANGLES);
            dspEachRunTriangle(ix, m, fan, [&](const u32 t[3]) {
                if (dspTriangleIn(vcount, t[0], t[1], t[2]))
                    for (i32 v = 0; v < 3; ++v) vertex(t[v]);
                return true;
            });
        }
        glEnd();
    }
}

i32 silhouettes(i32 kind, u8 ckind, i32 count, const u32* index, i32 vcount, const float* verts,
                const float* normals) {
    GlFaceScratch& s = gGlFaceScratch;
    // The arrays only grow. vertCap is raised after both have been resized, so a failure in
    // between makes the next call try again.
    if (vcount > s.vertCap) {
        if (LuMemResize(sizeof(float) * size_t(vcount), &s.vertVals)) return 1;
        if (LuMemResize(size_t(vcount), &s.vertClass)) return 1;
        s.vertCap = vcount;
    }
    if (kind == 0 && dspItems(count, 2) > s.segCap) {
        if (dspItems(count, 2) > INT_MAX) return 1;
        // Room for two points per triangle, each of three 4-byte floats: 100 triangles take 2400
        // bytes, and segCap, counted in points, becomes 200.
        if (LuMemResize(size_t(count) * 24, &s.segPts)) return 1;
        s.segCap = 2 * count;
    }
    i32 points = 0;
    // Double data or missing normals leave points at 0, and nothing is drawn.
    if (ckind == 1 && normals) {
        diSilVtxClass(vcount, normals, s.vertVals, s.vertClass);
        diSilFindEdgeIn(kind, count, reinterpret_cast<const i32*>(index), vcount, verts, s.vertVals, s.vertClass,
                        &points, &s.segCap, &s.segPts);
    }
    if (points <= 0) return 0;
    i32** chains = nullptr;
    i32 n = 0;
    if (diGLSilChains(points, s.segPts, &chains, &n) == 0) {
        for (i32 c = 0; c < n; ++c) {
            glBegin(GL_LINE_STRIP);
            // Starts at 1 because element 0 holds the chain's length.
            for (i32 k = 1; k <= chains[c][0]; ++k) glVertex3fv(s.segPts + 3 * size_t(chains[c][k]));
            glEnd();
        }
    }
    diGLSilChainsFree(chains, n);
    return 0;
}

}  // namespace

i32 diGLFaceModeImm(i32 kind, u8 ckind, i32 count, const u32* index, i32 vcount, const void* verts,
                    const void* normals) {
    if (QmDispPubVars::get()->frame.drawing == 1) {
        // The cast to float holds only for ckind 1, so other data is skipped here, just as
        // silhouettes leaves it unread.
        if (ckind == 1) facesOnly(kind, count, index, vcount, static_cast<const float*>(verts));
        return 0;
    }
    return silhouettes(kind, ckind, count, index, vcount, static_cast<const float*>(verts),
                       static_cast<const float*>(normals));
}

i32 diGLDevFaceMode3(i32 id, i32 strip, const DtriSet* rec) {
    const i32 code = QmDispPubVars::get()->pass.passCode;
    const bool silhouettePass = code == kPassFaceSilhouettes || code == kPassFaceSilhouettesHidden;
    // The buffer is passed over in a silhouette pass with LgGeomShdrEnable off, where the lines
    // must be found on the processor, and for records without normals. In the other cases a
    // nonzero result means the buffer has done the work; zero falls through to the immediate path.
    if (!(!LgGeomShdrEnable && silhouettePass) && rec->normals && diGLDevFaceBuffer(id, rec, strip == 0)) return 0;
    return diGLFaceModeImm(strip, rec->kind, rec->count, rec->index, rec->vertCount, rec->verts, rec->normals);
}
