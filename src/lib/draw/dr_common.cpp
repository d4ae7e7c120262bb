/*
 * Projects packed point arrays into x, y float pairs, stepping dim values per point; out must have
 * room for 2 * n floats.
 */
#include "draw/dr_common.h"

#include "norx_core.h"

void drProjectPts(const DevProj& proj, u8 kind, int dim, long n, const void* pts, float* out) {
    if (kind == 1) {
        const float* f = static_cast<const float*>(pts);
        for (long i = 0; i < n; ++i, f += dim) proj(f[0], f[1], dim == 3 ? f[2] : 0.0f, out + 2 * i);
    } else {
        const double* d = static_cast<const double*>(pts);
        for (long i = 0; i < n; ++i, d += dim) proj(d[0], d[1], dim == 3 ? d[2] : 0.0, out + 2 * i);
    }
}
