// The GL device state of the OpenGL layer: one record for the library, beside the
// display environments.
#pragma once
#include <cstddef>

#include "disp/glcontext.h"
#include "disp/types.h"
#include "platform/types.h"

struct DglDevState {
    HDC dc = nullptr;          // the drawing window's device context
    i32 width = 0;
    i32 height = 0;
    u8 matFrozen = 0;          // the model-view matrix of the view entry is still valid
    u8 zbuffer = 0;            // 0, 1, 3, 5 or 7
    u8 backDraw = 0;           // drawing goes to the back buffer
    u8 swapParity = 0;
    u8 transMode = 0;          // last diTransModeSet / diHiddenModeSet value
    u8 logicOp = 0;            // 0 none, 1 GL_EXT_blend_logic_op, 2 colour logic operations
    u8 backFaces = 0;
    u8 bufRegion = 0;
    HGLRC ctx = nullptr;       // the context this library draws with
};

extern DglDevState gGLDev;
inline DglDevState& diGLDevState() { return gGLDev; }

// XOR drawing and pixel operations suspend an active z-buffer (7 -> 5, 3 -> 1) and give it
// back (5 -> 7, 1 -> 3).
void diZbufferSuspendForPixels();
void diZbufferResumeFromPixels();
// Enters XOR drawing without touching the z-buffer; 1 when entered, 0 when XOR is already on
// or colour logic operations are missing.
i32 diXorLogicOn();

// Pixel-copy thresholds compared with the frame time (microseconds).
extern i32 gGLPixCopyLo;
extern i32 gGLPixCopyHi;

// The pixel save buffer (RGBA8), grown to hold width x height pixels; null when that
// memory cannot be had. Its capacity in bytes goes to *bytes when given.
u8* diGLPixelSaveBuffer(i32 width, i32 height, size_t* bytes = nullptr);
void diGLPixelSaveBufferFree();

// Whether a name is a whole word of LgGLExtensions.
bool diGLHasExtension(const char* name);

// The texture-context id of a rendering context.
u32 diGLContextId(HGLRC ctx);

// Case-insensitive comparison of the first characters of the vendor text with prefix.
bool diGLVendorIs(const char* prefix);
