// State of the EMF plot file: one metafile open at a time.
#pragma once
#include <vector>

#include "disp/plot.h"
#include "platform/platform.h"

struct EmfState {
    HDC dc = nullptr;             // the metafile DC; null while no file is open
    DplotParam rec{};             // the plot record as it was at open
    double scale = 1;             // metafile units per device unit
    double unitsPerMm = 1;        // of the reference printer
    double unitsPerMmScaled = 1;  // times the drawing scale
    LOGBRUSH brush{BS_SOLID, 0, 0};
    DWORD penWidth = 0;
    std::vector<DWORD> dashes;
    bool dashed = false;          // the pen draws the dash array
    i32 style = 99, width = 99, color = 99, faceColor = 99;
    bool reset = false;
    i32 penMap[32] = {}, penMap2[32] = {};
    float savedScale = 1.0f;
    float seg[4] = {0, 0, 0, 0};
};

EmfState& emfState();
// Ends the file as d_emf_close does and answers 1: what a failed slot returns.
i32 emfFail();
