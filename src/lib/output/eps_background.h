// The display background under an EPS plot: rendered off-screen and written as a hex RGB image.
#pragma once
#include "output/plot_writer.h"
#include "output/raster_plot.h"

// The window's background alone (colour, gradient or image, no model) at width x height;
// false when there is no off-screen target or the render fails.
bool epsRenderBackground(i32 width, i32 height, RasterImage& img);
// The image over the plot area (the whole page when the area is empty), page y up; a
// rotation of 90 or 270 writes each column as a row, the rightmost first, top down.
void epsWriteBackground(PlotWriter& w, const RasterImage& img, const float area[4], double pageW, double pageH,
                        i32 rotation);
