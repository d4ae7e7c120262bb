// Font cache and text.
#pragma once
#include "disp/api.h"

// Empties the font cache.
DISP_API void glFontClear();
// Releases the scratch buffers of the silhouette drawing.
DISP_API void glDrawFree();
