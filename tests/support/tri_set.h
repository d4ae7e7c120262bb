// Face records over a test's own arrays.
#pragma once

#include "disp/records.h"

namespace disptest {

// A single-precision face record of count runs (each its header and indices) over vertCount
// positions and normals.
inline DtriSet faceRecord(i32 count, i32 vertCount, const i32* runs, const float* verts, const float* normals) {
    DtriSet r{};
    r.kind = 1;
    r.count = count;
    r.vertCount = vertCount;
    r.index = reinterpret_cast<const u32*>(runs);
    r.verts = verts;
    r.normals = normals;
    return r;
}

}  // namespace disptest
