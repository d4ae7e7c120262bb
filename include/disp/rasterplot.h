// Raster plots of the plot area: PCL raster jobs, TIFF files and BMP files, rendered
// off-screen at the plot resolution from LgPlotParam and LgPlotArea.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// A failed plot leaves no file and logs why.
DISP_API void PlotPcl(const char* file);
DISP_API void PlotTiff(const char* file);
// 0 on success, 1 when the file cannot be opened (or written), 2 when the render fails.
DISP_API i32 PlotBmp(const char* file);
DISP_API i32 PlotSheetBmp(const char* file, double sheetWidth, double sheetHeight);
// The whole window as a TIFF file; 0, or nonzero on failure.
DISP_API i32 PlotTiffForVrel(const char* file);
