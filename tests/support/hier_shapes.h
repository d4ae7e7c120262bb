// Hierarchical polylines whose children are shared between nodes: in-bounds arrays that are
// not trees. A walk that followed every path would visit exponentially many nodes.
//
//   for (const disptest::HierShape& s : disptest::hierShapes()) {
//       device.devHierPline3(1.0, s.children, lo, hi, s.nodes.data(), s.verts);
//   }
#pragma once

#include <vector>

#include "disp/records.h"

namespace disptest {

struct HierShape {
    const char* name;
    i32 children;
    std::vector<DhierNode> nodes;   // every node spans vertices 0 to 4, size 10
    bool tooDeep;                   // deeper than 25 levels along its first path
    const float* verts;
};

// Five vertices along x: -8, -4, 0, 4, 8 (y = 0, z = 0).
inline const float* hierShapeVerts() {
    static const float v[20] = {-8, 0, 0, 0, -4, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 8, 0, 0, 0};
    return v;
}

inline std::vector<HierShape> hierShapes() {
    constexpr u32 kNone = 0xFFFFFFFFu;
    // 61 nodes: the root, then 20 levels of 3 nodes, every node of a level naming the whole
    // next level as its children (3^20 paths to the last level).
    std::vector<DhierNode> layered(61, DhierNode{10, kNone, 0, 4});
    layered[0].firstChild = 1;
    for (u32 level = 1; level < 20; ++level)
        for (u32 j = 0; j < 3; ++j) layered[1 + 3 * (level - 1) + j].firstChild = 1 + 3 * level;
    // 40 nodes, node i having nodes i + 1 and i + 2 as its children (Fibonacci many paths).
    std::vector<DhierNode> chained(40, DhierNode{10, kNone, 0, 4});
    for (u32 i = 0; i + 2 < 40; ++i) chained[i].firstChild = i + 1;
    return {{"layered", 3, layered, false, hierShapeVerts()}, {"chained", 2, chained, true, hierShapeVerts()}};
}

}  // namespace disptest
