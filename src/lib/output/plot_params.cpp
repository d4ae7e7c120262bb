/*
 * Defines the shared plot settings, clip area and views, zeroed at start.
 */
#include "disp/plot.h"

DplotParam LgPlotParam = {};
float LgPlotArea[4] = {0, 0, 0, 0};
DviewRec LgPlotView = {};
DviewRec LgPlotView2 = {};
