// Walk of a hierarchical polyline for the pick and extents devices: a node coarse enough
// for the tolerance, or without children, stands for the segment from the previous point
// to its end vertex; finer nodes are replaced by their children.
#pragma once
#include <cstddef>

#include "disp/records.h"
#include "core/views/project.h"
#include "draw/hier_visits.h"

class HierWalk {
public:
    static constexpr int kMaxDepth = 25;
    static constexpr u32 kNoChild = 0xFFFFFFFFu;

    HierWalk(const DevProj& proj, double tol, i32 children, const DhierNode* nodes, const float* verts)
        : proj_(proj), tol_(tol), children_(children), nodes_(nodes), verts_(verts) {}

    // Projects the start vertex of the root node into p; false when the data is unusable.
    bool start(float* p);

    // Calls seg(previous point, end point, node index) for every segment in order; seg
    // returns false to stop. False when stopped, too deep, malformed or not a tree.
    template <class F>
    bool run(F&& seg) {
        return visit(0, 1, seg);
    }

private:
    template <class F>
    bool visit(u32 k, int depth, F& seg) {
        if (depth > kMaxDepth) return tooDeep();
        if (!visits_.visit(k)) return notATree();
        const DhierNode& n = nodes_[k];
        if (n.firstChild != kNoChild && children_ > 0 && n.size >= tol_) {
            if (!childrenOk(k, n.firstChild)) return malformed();
            for (i32 c = 0; c < children_; ++c)
                if (!visit(n.firstChild + u32(c), depth + 1, seg)) return false;
            return true;
        }
        if (!vertexOk(n.end)) return malformed();
        float p[2];
        project(n.end, p);
        if (!seg(prev_, static_cast<const float*>(p), i32(k))) return false;
        prev_[0] = p[0];
        prev_[1] = p[1];
        return true;
    }

    void project(u32 v, float* out) const { proj_(verts_ + 4 * static_cast<size_t>(v), out); }
    // Children follow their parent and stay within the index range of an i32; vertices lie
    // within the root's span, which covers the whole polyline.
    bool childrenOk(u32 k, u32 first) const {
        return first > k && first <= 0x7FFFFFFFu && first + u32(children_) - 1 <= 0x7FFFFFFFu;
    }
    bool vertexOk(u32 v) const { return v >= lo_ && v <= hi_; }
    bool tooDeep() const;
    bool malformed();
    bool notATree() const;

    const DevProj& proj_;
    double tol_;
    i32 children_;
    const DhierNode* nodes_;
    const float* verts_;
    u32 lo_ = 0, hi_ = 0;
    float prev_[2] = {0, 0};
    bool reported_ = false;
    HierVisits visits_;
};
