// Windows, window classes, the screen and display devices.
//
// A window here has no pixels on a screen: it is a size, and once a rendering context is
// made current on its device context, an off-screen surface of that size holds what is
// drawn into it (front and back buffer are the same).
#pragma once

#include "platform/types.h"

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

// A window class record.
struct WNDCLASSEXA {
    UINT size;            // sizeof(WNDCLASSEXA)
    UINT style;           // CS_ flags
    WNDPROC wndProc;
    int classExtra;
    int windowExtra;
    HINSTANCE instance;
    HICON icon;
    HCURSOR cursor;
    HBRUSH background;
    const char* menuName;
    const char* className;
    HICON smallIcon;
};

enum : UINT { CS_OWNDC = 0x20 };
enum : DWORD {
    WS_POPUP = 0x80000000u,
    WS_CLIPSIBLINGS = 0x04000000u,
    WS_CLIPCHILDREN = 0x02000000u,
    WS_VISIBLE = 0x10000000u,
};
enum : UINT { WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_SIZE = 0x0005 };
enum : uintptr_t { IDC_ARROW = 32512 };
enum : int { SM_CXSCREEN = 0, SM_CYSCREEN = 1 };

// Registers a class; returns its atom, 0 when the record is bad or the name is taken.
ATOM RegisterClassExA(const WNDCLASSEXA* wc);
BOOL UnregisterClassA(const char* className, HINSTANCE instance);
// Fills *wc with a registered class; PF_FALSE when there is none of that name.
BOOL GetClassInfoExA(HINSTANCE instance, const char* className, WNDCLASSEXA* wc);

// Creates a window of a registered class, width x height pixels (at least 1 x 1). The
// class's window procedure receives WM_CREATE before the call returns and WM_DESTROY from
// DestroyWindow. Null when the class is unknown or the size is not positive.
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND hwnd);
// Moves and resizes; a context current on the window draws into the new size at once.
// The window procedure receives WM_SIZE with the new client size.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL GetClientRect(HWND hwnd, RECT* rect);
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
HCURSOR LoadCursorA(HINSTANCE instance, uintptr_t id);
HINSTANCE GetModuleHandleA(const char* name);

// SM_CXSCREEN, SM_CYSCREEN: the screen size in pixels (1920 x 1080 unless a test sets it).
int GetSystemMetrics(int index);

// Display devices. The record is 424 bytes; its size field must be set by the caller.
struct DISPLAY_DEVICEA {
    DWORD size;
    char deviceName[32];
    char deviceString[128];
    DWORD stateFlags;
    char deviceId[128];
    char deviceKey[128];
};
static_assert(sizeof(DISPLAY_DEVICEA) == 424, "display device record layout");
enum : DWORD {
    DISPLAY_DEVICE_ATTACHED_TO_DESKTOP = 0x1,
    DISPLAY_DEVICE_PRIMARY_DEVICE = 0x4,
    DISPLAY_DEVICE_REMOTE = 0x04000000,
};
// The display device at index (device must be null: adapters only); PF_FALSE past the end.
BOOL EnumDisplayDevicesA(const char* device, DWORD index, DISPLAY_DEVICEA* dd, DWORD flags);

// For hosts and tests: a window of the given size, of a class this layer registers itself.
HWND PfCreateHostWindow(int width, int height);
