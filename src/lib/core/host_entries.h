// The host entries of the global callback table that the view operations call.
#pragma once
#include "disp/types.h"
#include "pending/echo_pending.h"

namespace hostent {

// The host's view-modified notification: it redraws and updates its own view state.
inline void viewModified() { gEchoPendingDspPtrs.viewModified(); }
// Fills the model limits: x min, x max, y min, y max, z min, z max.
inline void modelLimits(float* lim) { gEchoPendingDspPtrs.modelLimits(lim); }
// 2: use the model limits when nothing was drawn; 3: always measure the drawing.
inline i32 zoomMode() { return gEchoPendingDspPtrs.zoomMode(); }
inline void stdView(_Dmatrix3* out) { gEchoPendingDspPtrs.stdView(out); }
// The frame in which the standard views are placed.
inline const _Dmatrix3& stdBase() { return *gEchoPendingDspPtrs.stdBase; }

}  // namespace hostent
