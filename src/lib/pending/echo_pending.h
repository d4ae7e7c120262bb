// Stand-in for the GL device state until the rendering-context code provides it.
#pragma once
#include "disp/types.h"
#include "platform/types.h"

struct EchoPendingGlDev {
    HDC dc;
    i32 width, height;
    u8 backBuf;      // back-buffer drawing flag
    u8 parity;       // swap parity
    u8 bufRegion;    // buffer-region flag
    u8* saveBuf;     // width x height x 4 bytes
};
extern EchoPendingGlDev gEchoPendingGlDev;

