// Off-screen rendering and capture settings of the public display variables.
#pragma once
#include "disp/types.h"

struct DspOsrVars {
    float scale[2] = {1.0f, 1.0f};
    i32 active = 0;          // nonzero from diOSRInit until diOSRReset
    i32 running = 0;         // 1 while an off-screen rendering runs
    i32 scaleActive = 0;     // arrows are scaled by num / den while set
    i32 scaleNum = 1;
    i32 scaleDen = 1;
    i32 tiling = 0;          // a tiled rendering is in progress
    i32 tileRow = 0, tileCol = 0;
    i32 tileWidth = 0, tileHeight = 0;
    i32 imageWidth = 0, imageHeight = 0;
    i32 fboEcho[3] = {0, 0, 0};
    i32 dropShadowRecapture = 0;  // the drop shadow is captured again before the next use
    char captureFile[32] = "./OSRimage.bmp";
    float mat[2][16] = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
                        {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
    u32 rtEchoTex[2][6] = {};  // texture names of the render-texture echo targets
};
