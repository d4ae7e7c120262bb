// The rectangle a frame marker covers in its own plane, shared by its drawing and its pick test.
#pragma once
#include "disp/records.h"

struct DframeSteps {
    double x, y;   // grid steps after subdivision
    int d;         // subdivisions per spacing (1 when not subdivided)
};

struct DframeExtents {
    double xmin, xmax, ymin, ymax;
};

DframeSteps dspFrameSteps(const DframeRec& f);

// A step that can walk across a frame: positive and finite.
bool dspFrameWalkable(double step);

// Without grid or outline the frame is its axes: 0 to axisLen on both sides.
DframeExtents dspFrameExtents(const DframeRec& f, const DframeSteps& s, double axisLen);
