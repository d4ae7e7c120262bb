// Basic value types shared by the host, the display library and its sibling libraries.
#pragma once

#include <cstdint>

typedef int32_t i32;
typedef uint8_t u8;
typedef uint32_t u32;
typedef int16_t i16;

// A 3D point or vector.
struct _Dpt3d {
    double x, y, z;
};
struct _Dpt3f {
    float x, y, z;
};

// A 3D transformation: a row-major 3 x 4 matrix whose last column is the translation.
// The columns of the 3 x 3 block are the local axes in the parent space.
// Only the low byte of the identity word is meaningful; operations that change the
// values clear it, and multiplication with a flagged matrix copies the other operand.
struct _Dmatrix3 {
    u8 ident;
    u8 identPad[3];
    double m[3][4];
};

struct _Dcolor {
    u8 r, g, b;
};
struct _Dcolorf {
    float r, g, b;
};

// A plane a*x + b*y + c*z + d = 0, passed by value.
struct _Dplanef {
    float a, b, c, d;
};

// Axis-aligned limits, minimum and maximum interleaved per axis:
// xmin, xmax, ymin, ymax, zmin, zmax. An empty box holds minimums of 1e12 and maximums of -1e12.
struct _Dlimit3 {
    float xmin, xmax, ymin, ymax, zmin, zmax;
};
struct LsLim3 {
    double xmin, xmax, ymin, ymax, zmin, zmax;
};

// Wire attribute record: heads every wire entity record.
// Flag bit 0: the attributes are already applied to the device.
// Flag bit 2: set by the point functions on the record they draw.
// Flag bit 3: skip the bounding-box test (and stay out of the extents).
struct DwireAt {
    u8 flags;
    u8 red, green, blue;
    u8 style;
    u8 width;
};

// A material appearance record (the built-in metals): F1 to F16 of the table in order.
struct _DfaceAt {
    i32 f1;
    float f2;
    i32 f3;
    float f4;        // finish factor A
    i32 f5;
    float f6;        // finish factor B
    float f7;        // refractive index
    float f8;
    float f9;        // roughness
    float f10;       // finish factor S
    float f11, f12, f13;   // base colour
    float f14, f15, f16;   // second colour
};

// Face display record: heads every face entity record and is what devSetFaceAttrib receives.
struct DfaceDspAt {
    u8 flags;          // the bits of DwireAt
    u8 style;
    u8 width;
    u8 res0;
    u8 twoSided;
    u8 shininess;
    u8 transparency;   // percent
    u8 res1;
    u8 diffuse;        // percent
    u8 specular;       // percent
    u8 emission;       // percent
    u8 res2[2];
    _Dcolor front;
    _Dcolor back;
    _Dcolor specColor;
};

enum : u8 {
    kAtApplied = 0x01,
    kAtPointDrawn = 0x04,
    kAtNoBoxTest = 0x08,
};
