// Device contexts, device capabilities, stock objects and pixel formats.
#pragma once

#include "platform/types.h"

// The device context of a window (one per window, kept until the window is destroyed), or
// of the screen for a null window. ReleaseDC answers 1 for a context GetDC handed out.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);
// An information context; only the driver "DISPLAY" (the screen) is known here.
HDC CreateICA(const char* driver, const char* device, const char* port, const void* devMode);
// A device context; only the driver "DISPLAY" (the screen) is known here.
HDC CreateDCA(const char* driver, const char* device, const char* port, const void* devMode);
BOOL DeleteDC(HDC hdc);

enum : int {
    HORZSIZE = 4,     // millimetres
    VERTSIZE = 6,
    HORZRES = 8,      // pixels
    VERTRES = 10,
    BITSPIXEL = 12,
    PLANES = 14,
    LOGPIXELSX = 88,  // pixels per inch
    LOGPIXELSY = 90,
    PHYSICALOFFSETX = 112,   // device units
    PHYSICALOFFSETY = 113,
};
int GetDeviceCaps(HDC hdc, int index);

// Stock objects.
enum : int {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1,
    GRAY_BRUSH = 2,
    DKGRAY_BRUSH = 3,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
    OEM_FIXED_FONT = 10,
    ANSI_FIXED_FONT = 11,
    ANSI_VAR_FONT = 12,
    SYSTEM_FONT = 13,
    DEVICE_DEFAULT_FONT = 14,
    DEFAULT_PALETTE = 15,
    SYSTEM_FIXED_FONT = 16,
    DEFAULT_GUI_FONT = 17,
};
HGDIOBJ GetStockObject(int index);
// Selects an object into a device context; returns the object of the same kind selected
// before, null when either handle is bad.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj);
// Deletes an object made by this layer; stock objects stay. PF_FALSE while it is selected.
BOOL DeleteObject(HGDIOBJ obj);

// Pixel format descriptor: 40 bytes, the fields in the order the callers expect.
struct PIXELFORMATDESCRIPTOR {
    uint16_t size;
    uint16_t version;
    uint32_t flags;
    uint8_t pixelType;
    uint8_t colorBits;
    uint8_t redBits, redShift;
    uint8_t greenBits, greenShift;
    uint8_t blueBits, blueShift;
    uint8_t alphaBits, alphaShift;
    uint8_t accumBits;
    uint8_t accumRedBits, accumGreenBits, accumBlueBits, accumAlphaBits;
    uint8_t depthBits;
    uint8_t stencilBits;
    uint8_t auxBuffers;
    uint8_t layerType;
    uint8_t reserved;
    uint32_t layerMask;
    uint32_t visibleMask;
    uint32_t damageMask;
};
static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "pixel format descriptor layout");

enum : uint32_t {
    PFD_DOUBLEBUFFER = 0x1,
    PFD_STEREO = 0x2,
    PFD_DRAW_TO_WINDOW = 0x4,
    PFD_DRAW_TO_BITMAP = 0x8,
    PFD_SUPPORT_GDI = 0x10,
    PFD_SUPPORT_OPENGL = 0x20,
    PFD_GENERIC_FORMAT = 0x40,
    PFD_SWAP_COPY = 0x400,
    PFD_GENERIC_ACCELERATED = 0x1000,
};
enum : uint8_t { PFD_TYPE_RGBA = 0, PFD_TYPE_COLORINDEX = 1, PFD_MAIN_PLANE = 0 };

// The formats: RGBA or RGB with 8 bits a channel, depth 0, 16, 24 or 32 bits, stencil 8
// with depth 24. They draw off-screen in software: PFD_GENERIC_FORMAT is set, and
// PFD_DOUBLEBUFFER with one buffer standing for both.
//
// ChoosePixelFormat: the 1-based format that best meets the request (enough stencil, then
// enough depth, then alpha, then the least excess), 0 when none can (no window drawing, no
// OpenGL, colour index, more than 8 bits a channel).
int ChoosePixelFormat(HDC hdc, const PIXELFORMATDESCRIPTOR* pfd);
// Sets the format of a window's device context; a window keeps its first format, and
// setting another later fails.
BOOL SetPixelFormat(HDC hdc, int format, const PIXELFORMATDESCRIPTOR* pfd);
// The format set on the device context, 0 when none.
int GetPixelFormat(HDC hdc);
// Fills *pfd (when given) for format; returns the number of formats, 0 for a bad format,
// a bad context or a short record.
int DescribePixelFormat(HDC hdc, int format, UINT bytes, PIXELFORMATDESCRIPTOR* pfd);
// Shows what was drawn; the off-screen surface is single-buffered, so nothing moves.
BOOL SwapBuffers(HDC hdc);
