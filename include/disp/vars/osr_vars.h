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
    i32 dshadowDirty = 0;    // nonzero asks for a new drop-shadow image; cleared by the save
    char captureFile[32] = "./OSRimage.bmp";
    // The depth view for the shaders (diOSRViewDepth): the target's colour texture, the view's
    // back and front, the box in the view frame and the two matrices below.
    u32 depthTex = 0;
    float depthBack = 0.0f;
    float depthFront = 0.0f;
    float depthBox[6] = {};
    // Projection-model-view and model-view of the depth view, column order.
    float mat[2][16] = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
                        {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
    u32 rtEchoTex[2][6] = {};  // texture names of the render-texture echo targets
    i32 rtEchoPass = 0;        // 1 while an echo chain renders
    i32 echoPassMode = 0;      // echo passes: 1 while the echo draws its layers
    i32 rtEchoOn = 0;          // the host asks for the render-texture echo
    i32 rtEchoBlock = 0;       // nonzero blocks the echo and the drop shadow

    // The image buffer.
    u32 imgBufFbo = 0;
    i32 imgBufHeight = 0, imgBufWidth = 0;
    u32 imgBufColorTex = 0;
    u32 imgBufDepthTex = 0;

    i32 imgMaxWindowOnly = 0;  // image exports no larger than the window
    i32 imageExportActive = 0; // 1 while an image export renders
    i32 drawNoEscape = 0;      // frames drawn off-screen run to their end
    i32 depthPassFlag = 0;     // depth-only passes (shadow, top grid, hidden line)
    i32 depthPassMode = 0;
    // The cached top-depth target and its box.
    u32 topDepthTex = 0;
    u32 topDepthFbo = 0;
    _Dlimit3 topDepthLimits = {1e12f, -1e12f, 1e12f, -1e12f, 1e12f, -1e12f};
    // Hidden-line passes.
    u32 hlViewDepth = 0;
    u32 hlModelDepth = 0;
    i32 hlQuadPass = 0;

    // Drop shadow.
    u8 shadowBlockA = 0, shadowBlockB = 0;
    i32 dshadowWidth = 0, dshadowHeight = 0;
    u32 dshadowTex = 0;
    float dshadowRatio = 4.0f;  // the saved view's pixel width / dshadowWidth
    float dshadowScaleX = 0.0f, dshadowScaleY = 0.0f;
    double dshadowCentre[3] = {0, 0, 0};
    double dshadowGround = 0.0;
    float dshadowZ = 0.0f;
    i32 dshadowGap = 0;
    i32 dshadowSaving = 0;
};
