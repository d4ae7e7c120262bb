// The marker shapes shared by every point set: one GL buffer of unit-shape vertices per
// pattern-marker definition, built by diPointBuffersCreate.
#pragma once
#include <vector>

#include "disp/lstyle.h"

// Builds the vertices of a marker definition into scratch (emptied first) and uploads them to
// a new buffer in *buffer. 1, with no upload, when the definition cannot be used (no reals,
// an unknown kind, counts that need more reals than it holds); 0 otherwise, *buffer being 0
// when the upload failed.
i32 diPointShapeLoad(const DpMark& definition, unsigned* buffer, std::vector<float>& scratch);

// What a marker code has to draw with.
enum class DvboShape {
    Ready,     // a buffer of vertices
    Empty,     // an unusable definition: its markers draw nothing
    Missing,   // no shapes built (deleted, never made) or its buffer could not be made
};
DvboShape diPointShape(int code, unsigned* buffer, int* count);
// 1 while the shape buffers exist.
bool diPointShapesBuilt();
