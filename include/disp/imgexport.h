// Image export: the active view to BMP, GIF, PNG, TIFF or JPEG at a chosen size.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

enum : u32 { kImgBmp = 1, kImgGif = 2, kImgPng = 3, kImgTiff = 4, kImgJpeg = 5 };
enum : u32 { kImgTrueColor = 0, kImgPalette = 1, kImgBlackWhite = 2, kImgGrey = 3 };

struct ImgExportRequest {
    u32 format;          // kImgBmp .. kImgJpeg
    u32 colorKind;       // kImgTrueColor .. kImgGrey
    i32 word;            // not read
    u32 width, height;   // pixels
    u32 quality;         // JPEG quality, 10 to 100
    i32 bgOverride;      // 1: bgColor is the background (not for black and white)
    u8 bgColor[3];
    i32 areaMode;        // 1 zoom to the model first; 2 the window rectangle below; else the view
    double areaLeft, areaRight, areaTop, areaBottom;   // window pixels from the top left
    char fileName[1024];
    i32 reserved[4];     // not read
    void (*progress)(i32 value);   // may be null
    i32 progressBase;    // reported at 0 %
    i32 progressRange;   // the span of 100 %
};

// In: the requested size; out: the limit the export compares against (strictly below).
DISP_API void LuImageMaxSize(u32* width, u32* height);
// 0 on success, 1 on failure (the cause in the error log; messages 7 and 8 to the host).
DISP_API i32 LuImgExport(ImgExportRequest* request);
