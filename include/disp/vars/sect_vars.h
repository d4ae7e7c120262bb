// Section state of the display variables: the section clip-plane table read by the shaders,
// the section caps' settings (set by the host) and the profile section.
#pragma once
#include "disp/types.h"

struct DspSectVars {
    i32 count = 0;
    _Dplanef planes[6] = {};   // a x + b y + c z + d >= 0 on the kept side
    i32 flags[6] = {};         // 0 unused, 1 the plane in use (the active one in mode 4), 2 another
    i32 capColorSwitch = 0;    // nonzero: caps take the second colour
    _Dcolor capColor1{0, 0, 0};
    _Dcolor capColor2{0, 0, 0};   // also the profile cap's colour
    i32 capOpacity = 0;        // percent
    _Dcolor interfColor{0, 0, 0};  // caps of pass 5 where solids overlap
    i32 clipDispMode = 0;      // for the edge shader
    i32 hatchKind = 0;         // 1 "MAP002_" patterns, 2 "MAP001_", else none
    i32 hatchDiv = 0;          // divides the cap angle in the box mode
    double hatchScale = 0;
    i32 pass = 0;              // the section pass last set
    i32 profIdx[2] = {-1, -1}; // profile-section indices, set by the host
    i32 profData[12] = {};
};
