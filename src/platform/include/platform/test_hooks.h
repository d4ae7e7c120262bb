// Hooks for tests: make a step fail on purpose, change what the machine looks like, and
// put the layer back as it started.
#pragma once

#include <cstdint>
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
    // COM and the management query (com.h)
    CoInitializeEx,
    CoInitializeSecurity,
    CoCreateInstance,
    ConnectServer,
    CoSetProxyBlanket,
    ExecQuery,
    Next,
    Get,
    VariantClear,
    CoUninitialize,   // a failing call is lost: the thread stays in COM
};

// The next `times` calls of a step fail (a negative count: every call until cleared).
void PfFailStep(PfStep step, int times = 1);
// The same, a COM step answering code (E_FAIL when PfFailStep is used). A code that is not
// negative makes a step that hands out an object answer that code with a null object
// (CoCreateInstance, ConnectServer, ExecQuery, Next), and Get answer it with no value.
void PfFailStepWith(PfStep step, int32_t code, int times = 1);
void PfFailClear();

// The screen: size in pixels and pixels per inch (GetSystemMetrics, GetDeviceCaps), and its
// size in millimetres (HORZSIZE, VERTSIZE; -1: as the pixels and pixels per inch give it).
void PfSetScreen(int width, int height, int dpi, int widthMm = -1, int heightMm = -1);
// The display devices EnumDisplayDevicesA lists (the size field of each is ignored).
void PfSetDisplayDevices(const std::vector<DISPLAY_DEVICEA>& devices);
// The window-system extension string (null restores the built-in one).
void PfSetWglExtensions(const char* extensions);

// The video controllers of the management query: one per display device, in the list's
// order, with the properties "Name", "DriverDate", "DriverVersion", "AdapterRAM",
// "CurrentBitsPerPixel", "CurrentHorizontalResolution" and "CurrentVerticalResolution". By
// default the name and driver version are the renderer and version texts of the current GL
// context (without one: the device's description and no value), the bits and resolutions
// those of the screen, and the date and memory have no value (there is no video device).
// Tests give a controller's property a text, a 32-bit integer, no value (VT_NULL), or take
// it away (Get answers WBEM_E_NOT_FOUND). A controller index counts display devices from 0.
void PfSetVideoText(int controller, const char* property, const char* utf8);
void PfSetVideoInt(int controller, const char* property, uint32_t value);
void PfSetVideoNull(int controller, const char* property);
void PfSetVideoMissing(int controller, const char* property);
// Every controller back to its defaults.
void PfVideoDefaults();

// How many successful CoInitializeEx calls of this thread wait for their CoUninitialize,
// and how many COM objects are alive (for leak checks).
int PfComDepth();
int PfComLiveObjects();

// Destroys every context, window and object, unregisters every class and clears every
// hook: the layer is as it was at load.
void PfReset();

// How many contexts and windows are alive (for leak checks).
int PfLiveContexts();
int PfLiveWindows();
