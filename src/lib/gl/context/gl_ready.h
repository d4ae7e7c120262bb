// Whether GL may be called: the library is started and a rendering context is current.
// Every entry that reaches GL objects of its own (off-screen, echo, colour pick, buffer sets)
// asks here first, so that a call before the start, after the stop or after the host closed
// its window is refused instead of reaching a driver with no context.
#pragma once
#include "disp/types.h"

// The error numbers of a call refused for want of a context, and of a size no texture can have.
constexpr i32 kErrNoContext = 188;
constexpr i32 kErrTexture = 200;

// Set by a successful LuDispInit, cleared when LuDispExit has released everything.
void diGLSetStarted(bool on);

// True when a rendering context is current. Deletes ask this alone: without a context the
// objects died with theirs and their names are only forgotten.
bool diGLCurrent();

// True when the library is started and a rendering context is current; otherwise logs error
// 188 once with the entry's name and answers false.
bool diGLReady(const char* entry);

// True when w x h is a texture size the current context can make (1 to its largest side);
// otherwise logs error 200 once with the name and the size and answers false. Without a
// context the largest side reads 0 and every size is refused.
bool diGLTexSizeOk(i32 w, i32 h, const char* what);

// The largest window side a view can cover: the context's largest viewport side when one is
// current, else the largest window coordinate of the window system.
i32 diGLMaxWindowSide();
