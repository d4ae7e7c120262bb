// Devices and drawing spaces: what fills the device table and the entity table.
#pragma once
#include "disp/api.h"
#include "disp/tables.h"

// Draw spaces: the family of entity functions in the entity table.
enum : i32 {
    kDspSpaceIndep = 0,    // device-independent (dr) functions
    kDspSpaceDirect = 1,   // direct (do) functions
    kDspSpaceNull = 3,     // null entries
};

// Device codes.
enum : i32 {
    kDspDevScreen = 0,
    kDspDevPick = 1,
    kDspDevHpgl = 2,
    kDspDevEps = 3,
    kDspDevRefused4 = 4,   // refused, but selects a draw space of its own
    kDspDevExtent = 5,
    kDspDevPickVar = 8,
    kDspDevEmf = 9,
    kDspDevHostStrips = 11,   // a host device whose strips the strip-skip word can leave out
};

// Writes the entity-table column of draw space 0, 1 or 3 (other values are only stored);
// nothing happens when space is already the current one. Always 0.
DISP_API i32 diSetDspSpace(i32 space);
// Selects the output device by code: its draw space, then its installer. 1 with error 172
// for a code without a device; the code is stored as the device code in every case.
DISP_API i32 diSetDspDev(i32 code);
// The default draw space of each device: 0, 1/8, 2, 3, 4, 5, 9.
DISP_API i32 diInqDevSpace(i32* spaces);
// Stores t, or 0 for t below 1, in LgDmotionTimeout. Always 0.
DISP_API i32 diSetMotionTimeout(i32 t);

// Motion timeout for the host (milliseconds); only stored by the library.
DISP_API extern i32 LgDmotionTimeout;

// Installers: each writes its device code into the kind word and its own entries into the
// slots it fills; every other slot keeps what the previous device left there.
DISP_API i32 diGLDevInstall();
DISP_API i32 diPickDev1Install();
DISP_API i32 diPickDevInstall();
DISP_API i32 diExtentDevInstall();
DISP_API i32 diHpglDevInstall();
DISP_API i32 diEpsDevInstall();
DISP_API i32 diEmfDevInstall();

