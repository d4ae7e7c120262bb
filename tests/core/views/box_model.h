// The test model of the zoom tests: the twelve edges of the box 0..10 x 0..20 x 0..30, drawn
// in white as 3D polylines through the entity table (so on whichever device is installed).
#pragma once
#include "disp/QmDispVars.h"
#include "disp/passes.h"

namespace echotest {

constexpr float kBoxX = 10, kBoxY = 20, kBoxZ = 30;

inline void drawBoxEdges() {
    diDrawSetupWire();
    const float x[2] = {0, kBoxX}, y[2] = {0, kBoxY}, z[2] = {0, kBoxZ};
    for (int k = 0; k < 8; ++k) {
        for (int axis = 0; axis < 3; ++axis) {
            if (k & (1 << axis)) continue;
            const int j = k | (1 << axis);
            const float pts[6] = {x[k & 1], y[(k >> 1) & 1], z[(k >> 2) & 1],
                                  x[j & 1], y[(j >> 1) & 1], z[(j >> 2) & 1]};
            Dpline3Rec l{};
            l.at = {0, 255, 255, 255, 0, 1};
            l.kind = 1;
            l.count = 2;
            l.pts = pts;
            QmDispPubVars::get()->dev.ent.entPline3(0, &l);
        }
    }
}

}  // namespace echotest
