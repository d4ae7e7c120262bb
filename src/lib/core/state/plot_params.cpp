// The plot parameters, area and views.
#include "disp/plot.h"

// The host fills these before it opens a plot; the plot writers read them (the raster
// plot writers also set the area for the length of a plot).
DplotParam LgPlotParam = {};
float LgPlotArea[4] = {0, 0, 0, 0};
DviewRec LgPlotView = {};
DviewRec LgPlotView2 = {};
