// The pixel save buffer of the double-buffering and its copy thresholds.
#pragma once
#include <cstddef>

#include "disp/types.h"

// Pixel-copy thresholds compared with the frame time (microseconds).
extern i32 gGLPixCopyLo;
extern i32 gGLPixCopyHi;

// The pixel save buffer (RGBA8), grown to hold width x height pixels; null when that
// memory cannot be had. Its capacity in bytes goes to *bytes when given.
u8* diGLPixelSaveBuffer(i32 width, i32 height, size_t* bytes = nullptr);
void diGLPixelSaveBufferFree();

