/*
 * Gives typed access to the untyped slots of LgDspPtrs. Each call looks its slot up afresh, so a
 * callback replaced by the host takes effect at once, and a cleared slot yields 0, black or null.
 */
#include "core/disp_util_host.h"

#include "disp/callbacks.h"

namespace {
template <class F>
F entry(int i) {
    return reinterpret_cast<F>(LgDspPtrs[i]);
}
}  // namespace

i32 dspHostOption(i32 code) {
    auto f = entry<i32 (*)(i32)>(2);
    return f ? f(code) : 0;
}

i32 dspHostWord(int entry) {
    const i32* p = static_cast<const i32*>(LgDspPtrs[entry]);
    return p ? *p : 0;
}

const DfaceDspAt* dspHostOverrideFace() { return static_cast<const DfaceDspAt*>(LgDspPtrs[46]); }

i32 dspHostTriangulate(const double* pts, i32 n, i32** index, i32* count) {
    auto f = entry<i32 (*)(const double*, i32, i32**, i32*)>(14);
    return f ? f(pts, n, index, count) : 0;
}

_Dcolor dspHostColor(const void* recAddr) {
    auto f = entry<_Dcolor (*)(const void*)>(29);
    return f ? f(recAddr) : _Dcolor{0, 0, 0};
}
