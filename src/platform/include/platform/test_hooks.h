// Hooks for tests: make a step fail on purpose, change what the machine looks like, and
// put the layer back as it started.
#pragma once

#include <vector>

#include "platform/window.h"

enum class PfStep {
    RegisterClass,
    CreateWindow,
    GetDC,
    ChoosePixelFormat,
    SetPixelFormat,
    DescribePixelFormat,
    CreateContext,
    MakeCurrent,
    DeleteContext,
    SwapBuffers,
    GetProcAddress,
    SwapInterval,
    CreateIC,
    EnumDisplayDevices,
};

// The next `times` calls of a step fail (a negative count: every call until cleared).
void PfFailStep(PfStep step, int times = 1);
void PfFailClear();

// The screen: size in pixels and pixels per inch (GetSystemMetrics, GetDeviceCaps).
void PfSetScreen(int width, int height, int dpi);
// The display devices EnumDisplayDevicesA lists (the size field of each is ignored).
void PfSetDisplayDevices(const std::vector<DISPLAY_DEVICEA>& devices);
// The window-system extension string (null restores the built-in one).
void PfSetWglExtensions(const char* extensions);

// Destroys every context, window and object, unregisters every class and clears every
// hook: the layer is as it was at load.
void PfReset();

// How many contexts and windows are alive (for leak checks).
int PfLiveContexts();
int PfLiveWindows();
