// Pick state and the extents rectangle of the extents device.
#pragma once
#include "disp/types.h"

constexpr float kExtEmpty = 1e12f;

// Device-pixel rectangle the extents device widens; empty when min > max.
struct DspExtRect {
    float xmin = kExtEmpty;
    float xmax = -kExtEmpty;
    float ymin = kExtEmpty;
    float ymax = -kExtEmpty;
};

struct DspPickVars {
    // Pick rectangle in device pixels (x right, y down); both bounds belong to it.
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    i32 mode = 0;          // 0 touch, 1 inside, 2 outside, 3 crossing, 4 not inside
    i32 hit = 0;           // outcome of the latest pick-device test
    i32 tests = 0;         // tests made by the pick device; cleared by the host
    i32 hits = 0;          // tests that set the hit; cleared by the host
    DspExtRect ext;        // what the extents device has measured
};
