// The rendering context and the GL device state.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// State bytes of the OpenGL device shared by the whole OpenGL layer.
struct DspGLDevState {
    u8 matrixFrozen;   // the model-view matrix loaded by the view-matrix entry stays valid
    u8 transMode;      // last value given to the transparency or hidden mode toggles
    u8 logicOp;        // 0 none, 1 through the blend extension, 2 colour logic operations
    u8 backFaces;      // value of diBackFacesSet
};
DspGLDevState& diGLDevState();

DISP_API extern double LgGLVerNum;
DISP_API extern i32 LgOpenGLdriver;
#include "disp/colors.h"

DISP_API i32 diColorInit(const DcolorEnv* table);
// 1 when every display device of the system is remote.
DISP_API i32 diLocalDisplayCheck();
