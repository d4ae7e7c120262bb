/*
 * Keeps the process-wide configured palette and works out colours for directions and for positions
 * along a rainbow. Both global tables start as copies of one constant table; diColorInit replaces
 * the configured one whole, while the setters overwrite single entries in it. No call here redraws
 * anything, so a change shows where the table is next read.
 */
#include "core/attrib/colors.h"

#include <cmath>

#include "disp/QmDispVars.h"

namespace {

// Rows are found by position: adding or dropping one shifts the index of each row after it.
constexpr DcolorEnv kBuiltIn = {
    0,
    16,
    {
        {0, 0, 0},       {0, 255, 0},     {255, 0, 0},     {160, 96, 0},    {255, 188, 0},
        {0, 255, 255},   {255, 0, 255},   {96, 96, 96},    {0, 0, 255},     {140, 140, 235},
        {160, 255, 160}, {160, 255, 255}, {255, 160, 160}, {255, 160, 255}, {160, 160, 160},
        {255, 255, 255}, {0, 0, 0},       {255, 255, 0},   {135, 160, 130}, {102, 0, 153},
        {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {0, 0, 0},
        {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {0, 0, 0},
        {0, 0, 0},       {0, 0, 0},
        {55, 19, 119},    // 32 window background
        {55, 19, 119},    // 33 sheet background
        {255, 255, 255},  // 34
        {255, 255, 0},    // 35 highlight
        {160, 160, 160},  // 36 low-light
        {0, 0, 0},        // 37 first border
        {255, 0, 0},      // 38 second border
        {255, 160, 255},  // 39 entity
        {0, 255, 255},    // 40 face edge
        {255, 255, 0},    // 41
        {4, 6, 3},        // 42
        {55, 19, 119},    // 43 gradient south-west
        {55, 19, 119},    // 44 south-east
        {0, 0, 0},        // 45 north-east
        {0, 0, 0},        // 46 north-west
        {0, 0, 0},        // 47
    },
};

// Seven stops bound six equal spans, hence the factor 6 in diRainbowColor.
constexpr _Dcolor kRainbow[7] = {{255, 0, 0},   {255, 152, 0}, {255, 255, 0}, {0, 255, 0},
                                 {0, 255, 255}, {0, 0, 255},   {150, 0, 255}};

constexpr double kAxisEps = 1e-5;

// The axis a unit direction lies on: 0 x, 1 y, 2 z, -1 none.
int axisOf(double x, double y, double z) {
    // Squaring makes opposite directions equal, so (-1, 0, 0) also lies on x. The input must have
    // unit length: (2, 0, 0) matches no axis.
    if (std::fabs(x * x - 1.0) < kAxisEps) return 0;
    if (std::fabs(y * y - 1.0) < kAxisEps) return 1;
    if (std::fabs(z * z - 1.0) < kAxisEps) return 2;
    return -1;
}

constexpr i32 kAxisCode[3] = {2, 1, 8};   // palette numbers of red, green and blue
constexpr _Dcolor kAxisBright[3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
constexpr _Dcolor kAxisDark[3] = {{120, 30, 30}, {30, 120, 30}, {30, 30, 120}};

}  // namespace

DcolorEnv LgEnvDsp = kBuiltIn;
DcolorEnv LgColorEnv = kBuiltIn;

// A null table keeps the current colours and still returns 0.
i32 diColorInit(const DcolorEnv* table) {
    if (table) LgColorEnv = *table;
    return 0;
}

const DcolorEnv& dspBuiltInColors() { return kBuiltIn; }

// The setters copy the colour without checking the pointer, so it must not be null.
i32 diSetEntColor(const _Dcolor* c) {
    LgColorEnv.colors[kClrEntity] = *c;
    return 0;
}
i32 diSetBgColor(const _Dcolor* c) {
    LgColorEnv.colors[kClrBackground] = *c;
    return 0;
}
i32 diSetHiColor(const _Dcolor* c) {
    LgColorEnv.colors[kClrHighlight] = *c;
    return 0;
}
i32 diSetLoColor(const _Dcolor* c) {
    LgColorEnv.colors[kClrLowlight] = *c;
    return 0;
}
i32 diSetBorderColor(const _Dcolor* first, const _Dcolor* second) {
    LgColorEnv.colors[kClrBorder1] = *first;
    LgColorEnv.colors[kClrBorder2] = *second;
    return 0;
}

i32 diInqColor(DcolorEnv* out) {
    *out = LgColorEnv;
    return 0;
}

i32 LuGetEnvColor(u32 index, u32* r, u32* g, u32* b) {
    *r = *g = *b = 0;
    // Refused after the outputs were zeroed, so the caller gets black along with the 1. A negative
    // index arrives as a large unsigned value and is refused too.
    if (index > 15) return 1;
    const _Dcolor& c = LgColorEnv.colors[index];
    *r = c.r;
    *g = c.g;
    *b = c.b;
    return 0;
}

// Starts from a fallback colour, which stays when the direction lies on no axis. Given a frame,
// the direction is first turned by the object matrix and compared with the frame's columns, where
// a match takes the bright colour of that column. Without a frame, (0, -1, 0) gives code 1 and
// bright green.
i32 diDirColor(const double* d, const _Dmatrix3* frame, i32* code, _Dcolor* color) {
    *code = 4;
    *color = {160, 96, 0};
    const _Dcolor* colors = kAxisBright;
    if (frame) {
        // Only the rotation of the object matrix acts on the direction.
        const _Dmatrix3& o = QmDispPubVars::get()->mat.obj;
        float p[3];
        for (int r = 0; r < 3; ++r) {
            p[r] = o.ident ? static_cast<float>(d[r])
                           : static_cast<float>(o.m[r][0] * static_cast<float>(d[0]) +
                                                o.m[r][1] * static_cast<float>(d[1]) +
                                                o.m[r][2] * static_cast<float>(d[2]));
        }
        // Column j of the frame is its axis j. Absolute values let a direction match whichever way
        // it points, and the first column that passes wins.
        for (int j = 0; j < 3; ++j) {
            // One-sided tests: a component well below the column's passes too.
            if (std::fabs(p[0]) - std::fabs(frame->m[0][j]) < kAxisEps &&
                std::fabs(p[1]) - std::fabs(frame->m[1][j]) < kAxisEps &&
                std::fabs(p[2]) - std::fabs(frame->m[2][j]) < kAxisEps) {
                *code = kAxisCode[j];
                *color = kAxisBright[j];
                return 0;
            }
        }
        // Past this point no frame axis matched, so a hit on a main axis is shown in the dark set.
        colors = kAxisDark;
    }
    // Tests the direction as passed in, not the turned copy in p.
    int a = axisOf(d[0], d[1], d[2]);
    if (a >= 0) {
        *code = kAxisCode[a];
        *color = colors[a];
    }
    return 0;
}

// Blends the two stops around t. For t = 0.25, x is 1.5 and i is 1, halfway from {255, 152, 0} to
// {255, 255, 0}, which gives {254, 203, 0}.
_Dcolor diRainbowColor(double t) {
    if (t <= 0.0) return kRainbow[0];
    // Returning here keeps i at 5 or less, so that the stop at i + 1 exists.
    if (t >= 1.0) return kRainbow[6];
    double x = 6.0 * t;
    int i = static_cast<int>(std::floor(x));
    const _Dcolor& a = kRainbow[i];
    const _Dcolor& b = kRainbow[i + 1];
    auto mix = [&](u8 ca, u8 cb) {
        // Each share is truncated on its own, so a blend of equal channels can come out one lower:
        // 127 + 127 is 254, not 255.
        long v = static_cast<long>(std::trunc(ca * (i + 1 - x))) + static_cast<long>(std::trunc(cb * (x - i)));
        return static_cast<u8>(v & 0xFF);
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}
