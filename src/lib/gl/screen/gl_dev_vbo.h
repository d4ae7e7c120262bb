// The screen's face-buffer branch.
#pragma once
#include "disp/records.h"

// Draws the record from its face buffer (building it when needed): true when that was done,
// false when the caller draws it in immediate mode. Buffers are used only while they are on,
// for an entity id, for single-precision records and while a rendering-context handle is
// current. A record of triangles (not runs) is handed over as runs of three.
bool diGLDevFaceBuffer(i32 id, const DtriSet* rec, bool triangles);
