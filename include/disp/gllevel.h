// The GL level, the capability flags and the entry tables chosen by it.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API extern i32 LgDisplayLevel;         // 15, 20, 21 or 32 (11 or another value only by a bound)
DISP_API extern i32 LgDisplayLevelConfig;   // upper bound of the level, 0 for none
DISP_API extern i32 LgGraphicCardType;      // 0 Intel, 1 ATI, 2 NVIDIA, 3 other
DISP_API extern i32 LgOldIntelCard;
DISP_API extern i32 LgVBODisp;              // entities are drawn from vertex buffers
DISP_API extern u8 LgInstArraysEnable;
DISP_API extern u8 LgFrameBufferEnable;
DISP_API extern u8 LgGeomShdrEnable;
DISP_API extern i32 LgAntiAliasSamples;     // multisample count of off-screen targets
DISP_API extern i32 LgGLRectTexture;        // textures of any size are allowed
DISP_API extern i32 LgGLTextureType;        // GL_TEXTURE_2D or GL_TEXTURE_RECTANGLE_ARB

// Vertex attribute set-up entries, in slot order.
struct DspSetupTable {
    i32 (*setupFace)();
    i32 (*setupFacets)();
    i32 (*setupWire)();
    i32 (*atVert)(i32 stride);
    i32 (*atNorm)(i32 stride);
    i32 (*atCurv)(i32 stride);
    i32 (*atText)(i32 stride, i32 n);
    i32 (*atOff)();
};
// Lighting switch and face-attribute set-up.
struct DspUtilTable {
    i32 (*lighting)(i32 on);
    i32 (*setAtFace)();
};
DISP_API extern DspSetupTable LgDspSetup;
DISP_API extern DspUtilTable LgDspUtil;

// Draws several vertex ranges; set by the level at 21 and above.
typedef i32 (*DmultiDrawFn)(u32 mode, const i32* firsts, const i32* counts, i32 n);
DISP_API extern DmultiDrawFn diMultiDrawArrays;

// Decides the level and sets the flags and tables (a context is current).
DISP_API void diDispCardGLLevelInit();
// The level rule alone: LgDisplayLevel, LgGraphicCardType and LgOldIntelCard.
DISP_API void diDispCardGLLevel();

DISP_API i32 diLighting_GL_15(i32 on);
DISP_API i32 diLighting_NULL(i32 on);
