// The library's OpenGL rendering context, its pixel format, the GL strings and the
// device inquiries.
#pragma once
#include "disp/api.h"
#include "disp/colors.h"
#include "disp/types.h"
#include "platform/types.h"

// Driver strings, owned by the library.
DISP_API extern char* LgGLVendor;
DISP_API extern char* LgGLRenderer;
DISP_API extern char* LgGLVersion;
DISP_API extern char* LgGLExtensions;   // GL extensions, then a blank and the WGL ones
DISP_API extern double LgGLVerNum;
DISP_API extern i32 LgGLClampMethod;    // GL_CLAMP_TO_BORDER or GL_CLAMP
DISP_API extern i32 LgOpenGLdriver;     // 0 software only, 1 partial, 2 full hardware

// Probe status values.
enum : i32 {
    kProbeReady = 0,
    kProbeNoClass = 1,
    kProbeNoWindow = 2,
    kProbeNoPixelFormat = 3,
    kProbePixelFormatNotSet = 4,
    kProbeNoContext = 5,
    kProbeNotCurrent = 6,
};

// The hidden window and context of a start-up without a host window.
struct DglProbe {
    HDC dc;
    HGLRC ctx;
    HDC prevDC;
    HGLRC prevCtx;
    HWND window;
    i32 status;
};

DISP_API i32 diContextInit(HDC* dc);
DISP_API i32 diContextRelease();
DISP_API i32 diContextReset();
DISP_API i32 diGLDevStateInit(HDC* dc, i32 width, i32 height);
DISP_API i32 diGLContextSetup(i32 mode);
DISP_API void diGLInitialState();

DISP_API HDC* diGLProbeContextCreate();
DISP_API i32 diGLRegisterWindowClass();
DISP_API void diGLProbeContextDelete();
// The probe record while one exists, else null.
DISP_API const DglProbe* diGLProbe();

DISP_API i32 diGLStringsInit(i32 mode);
DISP_API void diGLVersionParse(double* out);
DISP_API i32 diGLStringsFree();

// 1 when frame-buffer objects can be used; decided on the first call.
DISP_API i32 diFBOAvail();

DISP_API i32 diInqGfxDevice(const char** vendor, const char** renderer, const char** version,
                            const char** extensions, const char** accel, i32* sixth);
DISP_API void diFinish();
DISP_API void diFlushLog();
DISP_API void diFlush();
DISP_API void diFlushDo(i32 force);
DISP_API i32 diLocalDisplayCheck();
