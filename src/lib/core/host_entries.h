// The host entries of the global callback table that the view operations call.
#pragma once
#include "disp/callbacks.h"

namespace hostent {

// The host's view-modified notification: it redraws and updates its own view state.
inline void viewModified() { LgDspPtrs.dspViewModified(); }
// Fills the model limits: x min, x max, y min, y max, z min, z max.
inline void modelLimits(float* lim) { LgDspPtrs.dspModelLimits(lim); }
// 2: use the model limits when nothing was drawn; 3: always measure the drawing.
inline i32 zoomMode() { return LgDspPtrs.dspZoomMode(); }
inline void stdView(_Dmatrix3* out) { LgDspPtrs.dspStdViewQuery(out); }
// The frame in which the standard views are placed.
inline const _Dmatrix3& stdBase() { return *LgDspPtrs.dspStdViewBase; }

}  // namespace hostent
