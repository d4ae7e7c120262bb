// Frame cycle and host words of the public display variables.
#pragma once
#include "disp/types.h"

struct DspFrameVars {
    i32 widget = 1;
    i32 hostWord = 0;     // cleared by LuDispGlobalRepeat
    u8 plotQuiet = 0;
    i32 drawing = 0;      // 1 between frame begin and frame end
    i32 phase = 0;
    i32 travExitCode = 0; // written by the host; diTravExit compares its code with it
    i32 blankedView = 0;  // toggled by diRevVis: nonzero, the blanked entities are shown
    i32 vboReset = 0;     // set by diVBOClear: every buffer of the context group was dropped
    u8 markupImage = 0;   // a mark-up balloon drew an image; read by the host
    u8 framedContent = 0; // textured content was drawn framed this frame; cleared per frame draw
};
