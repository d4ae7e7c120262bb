// Drawing sheets: the sheet-size table, the sheet frame echo and the view-border rubber band.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

constexpr int kSheetCount = 48;

// Reads the sheet sizes from a sheet-size file (a name in supp, or a path found there). 0 or 1.
DISP_API i32 diLoadSheetSize(const char* fileName);
// Sheet records whose name is not empty. 0.
DISP_API i32 diInqSheetCnt(i32* count);
// Name, width and height (millimetres) of record index (0 to 47); an empty record reports the
// default sheet "A (H)". 0, or 1 with error 182 for an index outside 0 to 47.
DISP_API i32 diInqSheet(i32 index, char* name, i32 nameSize, float* width, float* height);
// The name of the record of this size, "Custom" when none matches.
DISP_API i32 diInqSheetPaperName(float width, float height, char* name, i32 nameSize);
// The four border margins of set 0 or of the other set. 0, or 1 with error 182.
DISP_API i32 diInqSheetBorderMargin(i32 index, i32 set, double* margins);
// The same for the first record of this name in any case; 1 when none has it.
DISP_API i32 diInqShtBrdMrgnByName(const char* name, i32 set, double* margins);

// Paper and printable rectangles, plain and with the plot offset, about a device point in
// device pixels; each rectangle x min, x max, y min, y max. 0, or 1 when the plot
// parameters give no scale (nothing is stored then).
DISP_API i32 diInqSheetLim(const float* point, float* paper, float* printable, float* paperOff,
                           float* printableOff);
// Draws the sheet frame about a device point with the echo attributes.
DISP_API void diSheet(const float* point);
// Draws the sheet frame at the plot parameters' sheet location with these attributes. 0.
DISP_API i32 diShowSheetLoc(const DwireAt* at);
// The drawing scale of the plot writers: 1. 0.
DISP_API i32 diGetDwgScale(double* scale);
// The rubber band of a view border dragged with handle k (2, 3 dividers; 4 to 11 corners and
// edges of the layout work view; 12 the whole view) from start to cursor, in window pixels.
DISP_API void diBorder(i32 layout, i32 handle, const float* start, const float* cursor);
