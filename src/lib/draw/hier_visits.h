// The visit rule of hierarchical polyline walks: a tree visits each node at most once.
// Nodes whose children name shared nodes (a graph, not a tree) would be walked once per
// path to them, exponentially often; the walks stop at the first visit beyond that rule.
#pragma once

#include "disp/types.h"

// Logged once when a walk stops on it.
constexpr const char* kHierNotATree = "Hierarchical polyline node reached twice: not a tree, walk stopped";

struct HierVisits {
    // Counts a visit of node k; false once more nodes were visited than the highest index
    // seen allows, which only a node reached a second time can cause.
    bool visit(u32 k) {
        if (k > highest) highest = k;
        return ++count <= uint64_t(highest) + 1;
    }
    uint64_t count = 0;
    u32 highest = 0;
};
