// The background with which the window and its views are cleared.
#pragma once
#include "disp/types.h"

struct DclearBkgd {
    i32 kind;           // gradient flag: 0 with the sheet background
    const u8* color;    // three bytes
    const void* data;   // the four gradient corner colours
};

// The sheet background while the display state asks for it, else the window background.
DclearBkgd diClearBkgd();
