// The shared 3D noise texture of the procedural shaders: four octaves of simplex noise, one
// per colour channel.
#include <epoxy/gl.h>

#include <cmath>
#include <cstdint>

#include "disp/shaders.h"
#include "gl/context/gl_ready.h"
#include "norx_core.h"
#include "shaders/noise3d.h"

// Builds one 64 x 64 x 64 RGBA noise texture and keeps its GL name in LgNoiseId, where 0 means
// that there is none. diShdrNoise3DCreate fills a buffer through diShdrNoise3DTexels, which
// samples diShdrNoise3 at four frequencies, and then uploads it. Creation does nothing while the
// id is set. diShdrNoise3DDel clears the id, so a later create builds the texture again.
u32 LgNoiseId = 0;

namespace {
constexpr int kSide = 64;

// Ken Perlin's reference permutation.
const uint8_t kP[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

const int kGrad[12][3] = {{1, 1, 0},  {-1, 1, 0},  {1, -1, 0},  {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                          {1, 0, -1}, {-1, 0, -1}, {0, 1, 1},   {0, -1, 1},  {0, 1, -1}, {0, -1, -1}};

// The permutation is stored twice over so that the nested look-ups need no wrapping: the largest
// index is 255 + 1 + 255 = 511. permMod12 holds the same entries reduced to a row of kGrad.
struct Tables {
    int16_t perm[512];
    int16_t permMod12[512];
    Tables() {
        for (int i = 0; i < 512; ++i) {
            perm[i] = kP[i & 255];
            permMod12[i] = static_cast<int16_t>(perm[i] % 12);
        }
    }
};
const Tables kT;

// One simplex corner's share: the gradient's dot product with the offset, weighted by the fourth
// power of 0.6 minus the squared distance. For offset (0.5, 0, 0) and gradient 0, t is 0.35 and
// the result about 0.0075.
double corner(int g, double x, double y, double z) {
    double t = 0.6 - x * x - y * y - z * z;
    if (t < 0) return 0.0;
    t *= t;
    return t * t * (kGrad[g][0] * x + kGrad[g][1] * y + kGrad[g][2] * z);
}
}  // namespace

double diShdrNoise3(double xin, double yin, double zin) {
    const double F3 = 1.0 / 3.0, G3 = 1.0 / 6.0;
    const double s = (xin + yin + zin) * F3;
    // Floor, not a plain cast, which would round negative coordinates towards zero and pick the
    // wrong cell.
    const int i = static_cast<int>(std::floor(xin + s));
    const int j = static_cast<int>(std::floor(yin + s));
    const int k = static_cast<int>(std::floor(zin + s));
    const double t = (i + j + k) * G3;
    const double x0 = xin - (i - t), y0 = yin - (j - t), z0 = zin - (k - t);
    int i1, j1, k1, i2, j2, k2;
    // Ranks the offsets to choose the tetrahedron within the cell: the second corner steps along
    // the largest one, the third also along the middle one. Offsets (0.5, 0.25, 0) give steps (1,
    // 0, 0) and (1, 1, 0).
    if (x0 >= y0) {
        if (y0 >= z0) { i1 = 1; j1 = 0; k1 = 0; i2 = 1; j2 = 1; k2 = 0; }
        else if (x0 >= z0) { i1 = 1; j1 = 0; k1 = 0; i2 = 1; j2 = 0; k2 = 1; }
        else { i1 = 0; j1 = 0; k1 = 1; i2 = 1; j2 = 0; k2 = 1; }
    } else {
        if (y0 < z0) { i1 = 0; j1 = 0; k1 = 1; i2 = 0; j2 = 1; k2 = 1; }
        else if (x0 < z0) { i1 = 0; j1 = 1; k1 = 0; i2 = 0; j2 = 1; k2 = 1; }
        else { i1 = 0; j1 = 1; k1 = 0; i2 = 1; j2 = 1; k2 = 0; }
    }
    // Each lattice step taken adds G3 back to all three coordinates when unskewed, so the last
    // corner, three steps away, lies at x0 - 0.5.
    const double x1 = x0 - i1 + G3, y1 = y0 - j1 + G3, z1 = z0 - k1 + G3;
    const double x2 = x0 - i2 + 2.0 * G3, y2 = y0 - j2 + 2.0 * G3, z2 = z0 - k2 + 2.0 * G3;
    const double x3 = x0 - 1.0 + 3.0 * G3, y3 = y0 - 1.0 + 3.0 * G3, z3 = z0 - 1.0 + 3.0 * G3;
    // The mask also brings negative cells into the table's range: -1 becomes 255.
    const int ii = i & 255, jj = j & 255, kk = k & 255;
    const int16_t* perm = kT.perm;
    const int16_t* m12 = kT.permMod12;
    const int g0 = m12[ii + perm[jj + perm[kk]]];
    const int g1 = m12[ii + i1 + perm[jj + j1 + perm[kk + k1]]];
    const int g2 = m12[ii + i2 + perm[jj + j2 + perm[kk + k2]]];
    const int g3 = m12[ii + 1 + perm[jj + 1 + perm[kk + 1]]];
    return 32.0 * (corner(g0, x0, y0, z0) + corner(g1, x1, y1, z1) + corner(g2, x2, y2, z2) + corner(g3, x3, y3, z3));
}

void diShdrNoise3DTexels(u8* texels) {
    for (int c = 0; c < 4; ++c) {
        // Channels 0 to 3 use frequencies 4, 8, 16 and 32, which must divide kSide because the
        // step below uses integer division: 64 / 4 gives a step of 1/16.
        const int f = 4 << c;
        // The amplitude halves with each octave, so noise of -1 to 1 maps to about 0 to 128 in red
        // but 0 to 16 in alpha.
        const double a = std::pow(0.5, c + 1);
        const double s = 1.0 / (kSide / f);
        // These run on across the loops: each full k pass moves w on by f, and each full j pass
        // does the same to v.
        double u = 0.0, v = 0.0, w = 0.0;
        u8* out = texels + c;
        for (int i = 0; i < kSide; ++i, u += s) {
            for (int j = 0; j < kSide; ++j, v += s) {
                for (int k = 0; k < kSide; ++k, w += s) {
                    *out = static_cast<u8>(static_cast<int>((diShdrNoise3(u, v, w) + 1.0) * a * 128.0));
                    out += 4;
                }
            }
        }
    }
}

void diShdrNoise3DCreate() {
    // Repeated calls are cheap, so callers need not check the id first.
    if (LgNoiseId) return;
    // 3D textures are core from 1.2.
    if (epoxy_gl_version() < 12 && !epoxy_has_gl_extension("GL_EXT_texture3D")) return;
    u8* texels = nullptr;
    if (LuMemAlloc(static_cast<size_t>(kSide) * kSide * kSide * 4, &texels) == 0) diShdrNoise3DTexels(texels);
    GLuint id = 0;
    glGenTextures(1, &id);
    // The texture is still bound to the active unit's 3D target on return.
    glBindTexture(GL_TEXTURE_3D, id);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_R, GL_REPEAT);
    // Only level 0 is uploaded. GL's default minification filter expects mipmaps and would leave
    // the texture incomplete.
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The unpack alignment is global to the context, so the caller's value is saved here and put
    // back after the upload.
    GLint align = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &align);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The k loop runs fastest in the buffer, so k lies along the texture's width and i along its
    // depth.
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA, kSide, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, align);
    LuMemFree(&texels);
    LgNoiseId = id;
}

// The id is cleared with or without a current context, so that a stale name cannot block the next
// create.
void diShdrNoise3DDel() {
    if (!LgNoiseId) return;
    GLuint id = LgNoiseId;
    // Without a context the texture died with its own.
    if (diGLCurrent()) glDeleteTextures(1, &id);
    LgNoiseId = 0;
}
