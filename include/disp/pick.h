// Picking: the pick area (rectangle or fence polygon), the pick aperture, the pick traversal
// of the active view, the pick tests and the pick and extents devices.
//
// All points are float pairs in device pixels, x to the right and y downwards.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

// Pick modes.
enum : i32 {
    kPickTouch = 0,
    kPickInside = 1,
    kPickOutside = 2,
    kPickCrossing = 3,
    kPickNotInside = 4,
};

// Results of the segment and rectangle tests.
enum : i32 {
    kTestOutside = 0,
    kTestInside = 1,
    kTestCrossing = 2,
    kTestEncloses = 3,     // diTestRect2 only: the rectangle holds the whole pick rectangle
};

constexpr i32 kPickPolyMax = 64;

// Side of the square pick rectangle that diSetPickCenter makes, as a fraction of the
// current view's extent.
DISP_API extern float LgPickAperature;

DISP_API i32 diSetPickArea(const float* c1, const float* c2);
DISP_API i32 diSetPickCenter(const float* c);
DISP_API i32 diSetPickAper(double a);
// op 0 clears the fence, op 1 appends pt, any other op closes it.
DISP_API i32 diPickPolyLog(i32 op, const float* pt);
DISP_API i32 diPickPolyIsActive();
DISP_API i32 diPickPolyDraw();
DISP_API i32 diPickActVu();
DISP_API i32 diQpStart();
DISP_API i32 diQpEnd();

DISP_API i32 diTestPoint(const float* p);
DISP_API i32 diTestLine(const float* a, const float* b);
DISP_API i32 diTestRect(const float* corner, double w, double h);
DISP_API i32 diTestRect2(const float* corner, double w, double h);
// -1 wholly inside the view (screen only), 0 draw or test the entity, 1 skip it.
DISP_API i32 diBoxCheck(const float* lo, const float* hi);
DISP_API i32 diBox2Check(const float* lo, const float* hi);
DISP_API i32 diPickFrameUtil(const DframeRec* frame);

// The pick and extents device installers are declared with the others in disp/devices.h.
