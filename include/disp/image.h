// Raster images: loading through the image library (or the host), saving, the own BMP writer,
// depth grids and pixel effects.
#pragma once
#include <cstddef>

#include "disp/api.h"
#include "disp/types.h"

// An image ready for GL upload: RGBA8 rows, bottom row first, rows bufWidth pixels long.
struct DimageBuf {
    char path[1024];      // the file to load
    u8 loaded;            // set by diImageSet
    u8 texture;           // buffer in powers of two; the outermost pixels transparent
    u8 transFlag;         // pixels of the transparent colour get alpha 0
    u8 trans[3];
    float opacity;        // 0..1
    i32 width, height;    // the image
    i32 bufWidth, bufHeight;
    size_t capacity;      // bytes of pixels
    u32 glFormat;         // GL_RGBA
    u32 glType;           // GL_UNSIGNED_BYTE
    long long fileSize;   // the file at its last load
    long long fileMtime;
    long long fileCtime;
    u8* pixels;           // LuMemAlloc
};

// Loads the file named in the record; 0, or 1 (reported). limitToGL scales an image larger than
// the maximum texture size down to it.
DISP_API i32 diImageLoad(i32 limitToGL, DimageBuf* img);
// Sets format and size, grows and zeroes the pixels; 0, or 1 when the allocation fails.
DISP_API i32 diImageSet(DimageBuf* img, i32 format, i32 width, i32 height);
// Sets the alpha bytes of a loaded image from the record.
DISP_API void diImageAlpha(DimageBuf* img);
// Pixel size of an image file: 0, or 1 when it cannot be read.
DISP_API i32 diImageSize(const char* file, i32* width, i32* height);
// Writes RGBA pixels (bottom row first) in the format the name asks for; 0, or 1.
DISP_API i32 diImageSave(const char* path, i32 w, i32 h, const unsigned char* pixels);
// Reads an image as grey levels: *out gets a row table and the rows (top row first) in one
// LuMemAlloc block; out may be null to ask for the size only. 0, or 1.
DISP_API i32 diImgArrayLoad(const char* path, i32* width, i32* height, u8*** out);
// The lower-left w x h pixels of a srcWidth-wide RGBA image into a new buffer.
DISP_API i32 diImageClipPixelData(i32 srcWidth, i32 srcHeight, const void* src, i32 w, i32 h,
                                  unsigned char** out);
// Known image files: 1 when path is in the list.
DISP_API i32 diImageFileExists(const char* path);
DISP_API void diImageFileListClear();

// Pixel output.
DISP_API i32 diOSRPixels2Bmp(i32 w, i32 h, const unsigned char* pixels, const char* path);
DISP_API i32 diOSRPixels2File(i32 w, i32 h, const unsigned char* pixels, const char* path);
DISP_API i32 diOSRDepth2Bmp(i32 w, i32 h, const float* limits, const float* depth, const char* path);
DISP_API i32 diOSRDepth2file(i32 w, i32 h, double step, const float* limits, const float* heights,
                             const char* path);

// Pixel effects on RGBA8 buffers (src and dst distinct, w x h x 4 bytes).
DISP_API void diPixelEffect_BoxBlur(i32 w, i32 h, const unsigned char* src, unsigned char* dst);
DISP_API void diPixelEffect_GaussianBlur(i32 w, i32 h, const unsigned char* src, unsigned char* dst);
DISP_API i32 diPixelEffect_Depth2Color(i32 w, i32 h, const float* limits, const float* depth, unsigned char* dst);
DISP_API void diPixelEffect_GreyScale(i32 w, i32 h, unsigned char* pixels);
