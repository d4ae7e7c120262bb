// Face display defaults and the face attributes in force.
#pragma once
#include "disp/types.h"

constexpr int kLstyleCount = 16;
constexpr int kLstyleDefLen = 18;   // with its end byte

// Face display modes: how the facet, triangle and strip functions draw faces.
enum : i32 {
    kFaceModeShaded = 1,        // shaded, lights follow the view
    kFaceModeWire = 2,          // the triangles' outlines
    kFaceModeNone = 3,          // nothing
    kFaceModeShadedDepth = 4,   // shaded with the z-buffer on for the call (the default)
    kFaceModeEdges = 5,         // the special face path: edges of shaded faces
    kFaceModeShadedLit = 6,     // shaded, lights follow the view, as mode 1
};

struct DspFaceVars {
    // The face attributes in force; colours as red, green, blue in 0 to 1.
    float res0 = 0.0f;
    float diffuse = 0.7f;
    float transparency = 0.0f;
    float specular = 1.0f;
    float emission = 0.0f;
    float res1 = 0.0f;
    float res2 = 1.0f;
    float shininess = 10.0f;
    float res3 = 0.25f;
    float res4 = 0.0f;
    _Dcolorf front = {0.74f, 0.90f, 0.96f};
    _Dcolorf specColor = {1.0f, 1.0f, 1.0f};
    _Dcolorf back = {1.0f, 0.0f, 0.0f};
    u8 curTransparent = 0;   // the face attributes in force are transparent

    // Wire-attribute override: nesting depth and the record pushed first.
    i32 orDepth = 0;
    DwireAt orRec = {};
    // Set-buffer switches of the host: edges drawn not at all, shaded edges in the override colour.
    i32 edgesOff = 0;
    i32 forceOverrideColor = 0;
    // With the host's override on, faces of sets take the whole override record, not only
    // its transparency.
    u8 overrideWholeFace = 0;

    u8 hiType = 2;           // highlight type, kept for the host
    char lstyleDefs[kLstyleCount][kLstyleDefLen] = {};
    // Plot dash patterns of the line-style file: the total, then ",%.3lf" per dash length.
    char plotDash[kLstyleCount][128] = {};
};
