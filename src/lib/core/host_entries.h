// The host entries of the global callback table that the view operations call. An entry that
// is not set behaves as its default: it does nothing and answers 0.
#pragma once
#include "disp/callbacks.h"
#include "disp/globals.h"
#include "disp/types.h"

namespace hostent {

template <class F>
F entry(int i) {
    return reinterpret_cast<F>(LgDspPtrs[i]);
}

// The host's view-modified notification: it redraws and updates its own view state.
inline void viewModified() {
    if (auto f = entry<i32 (*)()>(5)) f();
}
// Fills the model limits: x min, x max, y min, y max, z min, z max.
inline void modelLimits(float* lim) {
    if (auto f = entry<i32 (*)(float*)>(6)) f(lim);
}
// 2: use the model limits when nothing was drawn; 3: always measure the drawing.
inline i32 zoomMode() {
    auto f = entry<i32 (*)()>(7);
    return f ? f() : 0;
}
inline void stdView(_Dmatrix3* out) {
    if (auto f = entry<i32 (*)(_Dmatrix3*)>(9)) f(out);
}
// The frame in which the standard views are placed.
inline const _Dmatrix3& stdBase() {
    const auto* m = static_cast<const _Dmatrix3*>(LgDspPtrs[47]);
    return m ? *m : LgIdentMat;
}

}  // namespace hostent
