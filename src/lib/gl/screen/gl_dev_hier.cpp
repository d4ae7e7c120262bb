// The hierarchical polyline of the screen: a tree of spans refined down to a tolerance.
#include <epoxy/gl.h>

#include <cstdint>

#include "disp/glscreen.h"
#include "disp/module.h"
#include "draw/hier_visits.h"
#include "norx_core.h"

namespace {

constexpr u32 kNoChild = 0xFFFFFFFFu;
constexpr i32 kMaxDepth = 25;
constexpr i32 kErrTooDeep = 71;

// Visit depth, library-wide: back to its entry value after every visit.
i32 gDepth = 0;

struct Walk {
    double tol;
    i32 children;
    const DhierNode* nodes;
    const float* verts;
    bool malformed = false;
    bool tooDeep = false;   // error 71 is logged once per walk
    bool shared = false;    // a node was reached twice: the walk stops
    HierVisits visits;
};

// A node's span lies within its parent's, and its children come after it in the array: a
// node that breaks either is refused with its subtree, so no index outside the tree is read.
void visit(Walk& w, u32 k, u32 lo, u32 hi) {
    if (w.shared) return;
    if (gDepth + 1 > kMaxDepth) {
        if (!w.tooDeep) LuErrLogNum(LuToolsErrID(), kErrTooDeep, "");
        w.tooDeep = true;
        return;
    }
    if (!w.visits.visit(k)) {
        w.shared = true;
        return;
    }
    ++gDepth;
    const DhierNode& n = w.nodes[k];
    if (n.start < lo || n.end > hi || n.start > n.end) {
        w.malformed = true;
    } else if (n.firstChild != kNoChild && w.tol <= n.size) {
        const uint64_t last = uint64_t(n.firstChild) + uint64_t(w.children > 0 ? w.children : 0);
        if (n.firstChild <= k || last > kNoChild) {
            w.malformed = true;
        } else {
            for (i32 c = 0; c < w.children; ++c) visit(w, n.firstChild + u32(c), n.start, n.end);
        }
    } else {
        glVertex3fv(w.verts + 4 * size_t(n.end));
    }
    --gDepth;
}

}  // namespace

i32 diGLDevHierPline3(double tol, i32 children, const float*, const float*, const DhierNode* nodes,
                      const float* verts) {
    Walk w{tol, children, nodes, verts, false, false, false, {}};
    const DhierNode& root = nodes[0];
    glBegin(GL_LINE_STRIP);
    if (root.start <= root.end) {
        glVertex3fv(verts + 4 * size_t(root.start));
        visit(w, 0, root.start, root.end);
    } else {
        w.malformed = true;
    }
    glEnd();
    if (w.malformed) LuErrLogMsg(LuDispErrID(), "Hierarchical polyline node outside its tree refused");
    if (w.shared) LuErrLogMsg(LuDispErrID(), kHierNotATree);
    return 0;
}
