// The box, tail and text origin of a balloon, in pixels from the view's lower-left corner.
#pragma once
#include "disp/types.h"

struct BalloonBox {
    float sx, sy;            // +1 or -1: the side of the anchor the box lies on
    float dx, dy;            // leader offset
    float xA, xB, yA, yB;    // outline corners; yA is the edge nearest the anchor
    float xL, xL2;           // tail base points on edge yA
    float nearX;             // the base point nearest the anchor side
    float minX, minY, w, h;  // the box as a rectangle
};

// Box of content W x H at anchor (x0, y0) for a direction code, with margin m, tail base L and
// tail inset s (pixels); offsets (pixels) only when hasLeader.
BalloonBox dspBalloonBox(u8 direction, bool hasLeader, float offX, float offY, float x0, float y0, float W, float H,
                         float m, float L, float s);
