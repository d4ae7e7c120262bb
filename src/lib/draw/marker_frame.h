// The frame of a screen-space marker.
#pragma once
#include "disp/types.h"

// At pos: z along the normal, x along xDir, completed to a right-handed frame; with neither,
// the identity orientation. A normal along x, either way, takes y as its x direction.
void diMarkerFrame(const _Dpt3d* pos, const _Dpt3d* normal, const _Dpt3d* xDir, _Dmatrix3* out);
