// OpenGL rendering contexts on window device contexts (desktop OpenGL, compatibility
// profile, over EGL without a display server).
#pragma once

#include "platform/types.h"

typedef void (*PROC)();

// A context for the pixel format set on hdc; null when hdc has no format.
HGLRC wglCreateContext(HDC hdc);
// The same, sharing objects with `share` (null for none). attribs is a zero-ended list of
// name/value pairs; none is understood yet, and any pair makes the call fail.
HGLRC wglCreateContextAttribsARB(HDC hdc, HGLRC share, const int* attribs);
// Deletes a context (made not current first when it is current).
BOOL wglDeleteContext(HGLRC ctx);
// Makes ctx current on hdc (their pixel formats must agree); a null ctx releases the
// current context.
BOOL wglMakeCurrent(HDC hdc, HGLRC ctx);
HGLRC wglGetCurrentContext();
HDC wglGetCurrentDC();
// The wgl entry points of this layer by name, and GL entry points of the driver. GL names
// are answered for any name, as the driver does: decide presence from the GL version and the
// extension string.
PROC wglGetProcAddress(const char* name);
// The window-system extensions: "WGL_ARB_extensions_string WGL_ARB_create_context
// WGL_EXT_swap_control".
const char* wglGetExtensionsStringARB(HDC hdc);
// Swap interval of the current context (kept; the off-screen surface never waits).
BOOL wglSwapIntervalEXT(int interval);
int wglGetSwapIntervalEXT();

// A number that names the current context and is never used for another one (0 when no
// context is current), for caches of per-context state.
uint64_t PfCurrentContextSerial();
// The same number for a live context, current or not (0 for a stale or null handle).
uint64_t PfContextSerial(HGLRC ctx);
