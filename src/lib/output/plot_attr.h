// What the vector plot devices share: the attribute rule of a wire record, the colour
// lookups, pen maps, dash definitions, the paper and the escape expansion of start and
// end strings.
#pragma once
#include <string>
#include <vector>

#include "disp/plot.h"
#include "disp/types.h"

// Highest line style, width index and colour index a plot file knows.
constexpr i32 kPlotMaxStyle = 16;
constexpr i32 kPlotWidths = 7;
constexpr i32 kPlotMaxColor = 47;
constexpr i32 kPlotPenMap = 32;

struct PlotAttr {
    i32 color, style, width;
};

// Colour index by the smallest squared RGB distance to the 1-based colour table (the first
// of equals); 15 when the table is empty.
i32 plotNearestColor(u8 r, u8 g, u8 b);
// Colour index of the first table colour whose channels each differ by less than 6; else 16
// when the colour is within 5 of the background (the second one while bgAltFlag is set);
// else 15.
i32 plotNearColor(u8 r, u8 g, u8 b);
// The first table colour that matches exactly; 0 when none does.
i32 plotExactColor(u8 r, u8 g, u8 b);

// Style (above 16: 0), width (1 while thin lines are forced; 7 or more: 1) and colour by
// the given lookup, then the plot attribute mapping; mapped values beyond the limits are
// limited the same way. 0, or 1 when the mapping fails.
i32 plotWireAttr(const DwireAt& at, i32 (*lookup)(u8, u8, u8), PlotAttr* out);

// A value taken from a 32-entry pen map: an index outside the map passes unmapped, and a
// mapped colour outside the table becomes 15.
i32 plotMapPen(const i32* map, i32 index);
i32 plotLimitColor(i32 c);

// Colour conversion by the plot record's word: 1 grey, 2 black, else as given.
_Dcolor plotConvertColor(_Dcolor c, i32 mode);
// The table colour of index i (1 to the colour count), black otherwise.
_Dcolor plotTableColor(i32 i);
i32 plotColorCount();

// A line-style definition: the total length, then the dash lengths, separated by commas
// (spaces and tabs separate too). False when it has no comma.
struct PlotDashes {
    double total = 0;
    std::vector<double> dashes;
    // A dash list a device can draw: not empty, none negative, not all zero.
    bool drawable() const;
};
bool plotParseDashes(const char* def, size_t size, PlotDashes* out);
// True when line style k of the record has a definition (its text is not empty).
bool plotStyleNamed(const DplotParam& p, i32 k);

// Paper in millimetres: the custom pair when useCustomPaper is set.
void plotPaper(const DplotParam& p, double* width, double* height);

// The text with every "ESC" (any case) replaced by the escape byte 27, up to size bytes.
std::string plotExpandEsc(const char* text, size_t size);
