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

// Stand-in for the host entries of the global callback table that the view operations call.
struct EchoPendingDspPtrs {
    i32 (*viewModified)();            // entry 5
    i32 (*modelLimits)(float* lim);   // entry 6
    i32 (*zoomMode)();                // entry 7
    i32 (*stdView)(_Dmatrix3* out);   // entry 9
    _Dmatrix3* stdBase;               // entry 47
};
extern EchoPendingDspPtrs gEchoPendingDspPtrs;
