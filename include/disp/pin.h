// The pin record the host fills for a set of pins: their marker mesh and their sticks.
#pragma once
#include <vector>

#include "disp/types.h"

struct _Dpin {
    std::vector<float> vertices;   // 6 floats a vertex: x, y, z, nx, ny, nz
    std::vector<u32> indices;      // triangles into vertices
    std::vector<float> sticks;     // 6 floats a pin: start x, y, z, end x, y, z
};
