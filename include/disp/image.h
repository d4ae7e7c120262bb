// Raster images: the one image record the loader, the texture decals and the image library
// share; loading through the image library (or the host), saving, the own BMP writer, depth
// grids and pixel effects.
#pragma once
#include <cstddef>
#include <cstdint>

#include "disp/api.h"
#include "disp/types.h"

// What the loader remembers of a file, so that an unchanged file is not read twice.
struct DimageStat {
    int64_t size;
    int64_t mtime;
    int64_t ctime;
};

// The image record. Pixels are 4 bytes each, rows bottom first, texWidth pixels a row.
struct DimageRec {
    char name[256];       // the file; for a decal also the first part of its identity
    u8 loaded;            // set by diImageSet
    u8 notRect;           // texture flag: buffer in powers of two, outermost pixels transparent
    u8 transFlag;         // pixels of transColor load fully transparent
    u8 kind;              // decals: 2 one-dimensional, 3 two-dimensional
    i32 mode;             // decals: texture environment mode index
    u32 texture;          // decals: GL texture name, 0 none
    i32 width, height;    // the image
    i32 texWidth, texHeight;   // the buffer (the size uploaded)
    i32 capacity;         // bytes of pixels
    i32 format, type;     // GL enumerations of the pixels
    float opacity;        // 0..1, given to the alpha
    u8 transColor[3];
    u8* pixels;           // from LuMemAlloc
    i32 target;           // decals: 1 GL_TEXTURE_2D with repeat, 0 the configured target
    DimageStat stat;      // the file at its last load
};

// Loads the file named by rec->name into rec. limitToGL nonzero scales an image larger than
// GL_MAX_TEXTURE_SIZE down to it. 0 on success, 2 when the file is missing or unreadable,
// 1 when it cannot be decoded or the buffer cannot be had.
DISP_API i32 diImageLoad(i32 limitToGL, DimageRec* rec);
// Sets format and size, grows and zeroes the pixel buffer and sets the loaded flag;
// 0, or 1 when the buffer cannot be allocated.
DISP_API i32 diImageSet(DimageRec* rec, i32 format, i32 width, i32 height);
// Applies the record's opacity, transparent colour and texture border to a loaded image's alpha.
DISP_API void diImageAlpha(DimageRec* rec);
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
