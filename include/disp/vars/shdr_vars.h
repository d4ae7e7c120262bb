// What the entity shader kinds read of the display state beyond the face and wire
// attributes: textures and values that the off-screen passes, the echo, the analyses and
// the machining verification leave for them.
#pragma once
#include "disp/types.h"

struct DspShdrVars {
    u8 drawClass = 0;        // what the pass draws: 1 faces, 2 wireframe geometry, 3 images
    u8 hilitePass = 0;       // highlighted geometry is being drawn
    u8 sharedMaterial = 0;   // one registered material object serves every face id
    u8 hiddenFade = 0;       // hidden geometry is drawn faded (LgDispHiddenFade)
    u8 pointSize = 1;        // the current point size
    i32 pointMode = 0;       // the display mode word of the point style (11 and 17 fade)
    i32 depthMapTex = 0;     // depth capture: the depth and colour maps
    i32 colorMapTex = 0;
    i32 peelTex = 0;         // the previous render texture of the echo passes
    i32 hlDepthTex = 0;      // the highlight pass's depth texture (image buffers)
    i32 cmHeightTex = 0;     // machining verification: the height map
    i32 offsetHeightTex = 0; // surface offset: the height map
    _Dpt3d stockOrigin = {0, 0, 0};
    _Dpt3d stockLimits = {0, 0, 0};
    // Render-texture echo.
    i32 rteDepthTex = 0;
    float rteFront = 0.0f, rteBack = 0.0f;
    _Dpt3d rteMin = {0, 0, 0}, rteMax = {0, 0, 0};
    float rteModelView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float rteModel[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    i32 rteBaseTex[6] = {};
    i32 rteEchoTex[6] = {};
    i32 rteCombine = 0;
    i32 rtePending = 0;
    i32 rteMode = 0;
    // Undercut analysis.
    float ucMatTop[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float ucMatBottom[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    i32 ucDepthTop = 0, ucDepthBottom = 0;
    _Dcolor ucColor = {255, 0, 0}, ucColorTop = {255, 255, 0}, ucColorBottom = {0, 0, 255},
            ucColorVertical = {0, 255, 0};
    _Dpt3d ucDir = {0, 0, 1};
    i32 ucUseColor = 0, ucUseColorTop = 0, ucUseColorBottom = 0, ucUseColorVertical = 0, ucUseNegDir = 0;
};
