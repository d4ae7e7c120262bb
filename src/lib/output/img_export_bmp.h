// The export's own BMP files: 24-bit, 8-bit grey, 8-bit palette and 1-bit dithered.
#pragma once
#include <cstdio>
#include <vector>

#include "disp/types.h"

// Pixels read back for an export: rows bottom first, W pixels without gaps; BGR (3 bytes)
// for colour, one grey byte for grey and black and white.
struct ExportPixels {
    i32 width = 0, height = 0;
    i32 bytesPerPixel = 3;
    std::vector<u8> data;
    u8 background = 255;   // the background's grey (black and white only)
};

enum class BmpKind { Rgb24, Grey8, Palette8, Dither1 };

// The bytes a pixel of the kind is read back in: 3 (BGR) for the colour kinds, 1 (grey) else.
i32 diImgBmpPixelBytes(BmpKind kind);
// The header and the pixel rows of a BMP of the kind; false when the pixels cannot be made
// (pixels not read back for the kind; for the palette, the image library's quantization
// failed).
bool diImgBmpEncode(const ExportPixels& px, BmpKind kind, std::vector<u8>& out);
// Row stride and pixel-data offset of a kind, as the header states them.
i32 diImgBmpStride(BmpKind kind, i32 width);
i32 diImgBmpOffset(BmpKind kind);
// The standard 8 x 8 ordered-dither matrix (0 to 63).
extern const u8 kBayer8[8][8];
