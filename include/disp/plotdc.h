// The device context the EMF plot file and printing are referenced to: a printer (or the
// display) set up in millimetre-based units.
#pragma once
#include "disp/api.h"
#include "disp/types.h"
#include "platform/types.h"

// The device context of the printer (the display for an empty saved printer), in an
// isotropic mapping of the paper; plotRect is the paper in hundredths of a millimetre,
// printable the printable area in device units. Null on any failure.
DISP_API HDC diPlotPrtDCOpen(const char* printer, i32* plotRect, i32* printable, double* unitsPerMm);
// Puts the saved state back and deletes the device context. 0.
DISP_API i32 diPlotPrtDCClose(HDC dc);
// A BMP file as a DIB section of width x height (its own size for 0) with a palette: the
// bitmap's colour table (entries past it black) for 8 bits or fewer, else a halftone
// palette. Both outputs start null; 0, or 1 when the file cannot be loaded.
DISP_API i32 diPlotBmpLoad(const char* path, HBITMAP* bitmap, HPALETTE* palette, i32 width, i32 height, i32 transparent);
