// Line styles and pattern markers read from the support files, the support-file record
// reader they share with the sheet sizes, and the size of copious-data streams.
#pragma once
#include <cstdio>

#include "disp/api.h"
#include "disp/types.h"

constexpr int kPmarkCount = 19;
constexpr int kPlotDashLen = 128;        // a plot dash text with its end byte
constexpr int kCopMaxPrims = 500000;     // primitives a copious stream may hold

// One pattern marker: its drawing as copious data. Size 0 and no values: no marker.
struct DpMark {
    i32 size;       // bytes of values
    float* vals;    // owned
};

DISP_API extern DpMark LgDpMark[kPmarkCount];
// Bytes of the marker scratch buffer (four per value of the "MAX_REALS" record), and the
// buffer itself, where diGetPmark leaves the scaled marker.
DISP_API extern i32 LgDpMarkBuf;
DISP_API extern float* LgDpMarkScratch;

// Reads the next record of a support file into buf, without its semicolon and white space.
// 0 for a record; 1 at the end of the file or for a record too long for buf (error 123).
DISP_API i32 diNextLine(FILE* f, char* buf, i32 size);

// Screen line styles and plot dash patterns from a line-style file in supp. 0 or 1.
DISP_API i32 diLoadLstyle(const char* name);

// Pattern markers from a marker file in supp; a load frees the markers of the previous one.
DISP_API i32 diLoadPmark(const char* name);
// Frees every pattern marker and the scratch buffer; a second call does nothing. 0.
DISP_API i32 diFreePmark();
// Scales marker index for a marker size into LgDpMarkScratch. 0 or 1.
DISP_API i32 diGetPmark(i32 index, i32 size);

// Length of a copious-data stream in 32-bit values, the primitive count included. 0 or 1.
DISP_API i32 diInqCopSize(const float* data, i32* size);
