// Flags and values of the display state that the part-face and face-set draws test: most are
// written by the host around its drawing passes.
#pragma once
#include "disp/types.h"

struct DspFaceDrawVars {
    i32 drawSuppressed = 0;   // nonzero: part-face buffers draw nothing
    u8 hilite = 0;            // entities are drawn highlighted
    u8 hiliteDraw = 0;
    u8 vboFacesDrawn = 0;     // set by every part-face buffer draw
    u8 overrideFaceAt = 0;    // with the host's override on, faces take its override record
    i32 analysisActive = 0;   // an analysis is shown
    i32 edgePass = 0;         // the silhouette presets draw edges
    i32 faceAtLocked = 0;     // the face attributes in force are kept
    i32 cullOff = 0;          // back faces are never culled
    u8 edgeColorOn = 0;       // silhouettes take the shaded-edge colour
    i32 faceOpacity = 100;    // percent; below 100 nothing is culled
    _Dcolor sectionColor = {0, 0, 0};   // colour of the dynamic section caps
};
