// The plot parameters, area and views.
#include "disp/plot.h"

// Not built yet: the plot devices that fill and read these.
DplotParam LgPlotParam = {};
float LgPlotArea[4] = {0, 0, 0, 0};
DviewRec LgPlotView = {};
DviewRec LgPlotView2 = {};
