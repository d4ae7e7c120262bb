// Effects on RGBA8 pixel buffers: two 5 x 5 blurs, depth to grey and grey scale.
#include "disp/image.h"

namespace {
// 5 x 5 Gaussian weights by (dy, dx), 273 in all.
constexpr float kGauss[5][5] = {{1, 4, 7, 4, 1}, {4, 16, 26, 16, 4}, {7, 26, 41, 26, 7},
                                {4, 16, 26, 16, 4}, {1, 4, 7, 4, 1}};
constexpr float kBox[5][5] = {{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}};

// Every byte (alpha too) becomes the weighted mean of the same channel over the offsets that
// lie inside the image.
void blur(i32 w, i32 h, const unsigned char* src, unsigned char* dst, const float (&k)[5][5]) {
    if (!src || !dst || w < 1 || h < 1) return;
    for (i32 y = 0; y < h; ++y)
        for (i32 x = 0; x < w; ++x)
            for (i32 c = 0; c < 4; ++c) {
                float sum = 0.0f, weight = 0.0f;
                for (i32 dy = -2; dy <= 2; ++dy) {
                    const i32 yy = y + dy;
                    if (yy < 0 || yy >= h) continue;
                    for (i32 dx = -2; dx <= 2; ++dx) {
                        const i32 xx = x + dx;
                        if (xx < 0 || xx >= w) continue;
                        const float wt = k[dy + 2][dx + 2];
                        sum += wt * src[(static_cast<size_t>(yy) * w + xx) * 4 + c];
                        weight += wt;
                    }
                }
                dst[(static_cast<size_t>(y) * w + x) * 4 + c] = static_cast<unsigned char>(static_cast<int>(sum / weight));
            }
}
}  // namespace

void diPixelEffect_BoxBlur(i32 w, i32 h, const unsigned char* src, unsigned char* dst) { blur(w, h, src, dst, kBox); }

void diPixelEffect_GaussianBlur(i32 w, i32 h, const unsigned char* src, unsigned char* dst) {
    blur(w, h, src, dst, kGauss);
}

i32 diPixelEffect_Depth2Color(i32 w, i32 h, const float* limits, const float* depth, unsigned char* dst) {
    if (!limits || !depth || !dst) return 0;
    const float zmin = limits[4], zmax = limits[5];
    const float range = zmax - zmin;
    const size_t n = static_cast<size_t>(w > 0 ? w : 0) * static_cast<size_t>(h > 0 ? h : 0);
    for (size_t i = 0; i < n; ++i) {
        const float d = depth[i];
        int g = 0;
        // An empty pixel (cleared depth 1.0) is black; so is every pixel of a flat range.
        if (d != 1.0f && range > 0.0f) {
            const float t = (d - zmin) / range * 255.0f;
            g = t <= 0.0f ? 0 : t >= 255.0f ? 255 : static_cast<int>(t);
        }
        unsigned char* p = dst + i * 4;
        p[0] = p[1] = p[2] = static_cast<unsigned char>(g);
        p[3] = 255;
    }
    return 0;
}

void diPixelEffect_GreyScale(i32 w, i32 h, unsigned char* pixels) {
    if (!pixels) return;
    const size_t n = static_cast<size_t>(w > 0 ? w : 0) * static_cast<size_t>(h > 0 ? h : 0);
    for (size_t i = 0; i < n; ++i) {
        unsigned char* p = pixels + i * 4;
        const int g = static_cast<int>(0.3f * p[0] + 0.6f * p[1] + 0.1f * p[2]);
        p[0] = p[1] = p[2] = static_cast<unsigned char>(g > 255 ? 255 : g);
    }
}
