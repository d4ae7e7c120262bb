// Handles and basic types of the platform layer. The handles point to objects of this layer;
// a handle that was never handed out or is already destroyed is refused by every call.
#pragma once

#include <cstdint>

typedef int BOOL;
typedef uint32_t DWORD;
typedef uint16_t ATOM;
typedef unsigned int UINT;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;

enum : BOOL { PF_FALSE = 0, PF_TRUE = 1 };

struct PfWindow;
struct PfDeviceContext;
struct PfGlContext;
struct PfGdiObject;
struct PfInstance;
struct PfCursor;
struct PfMenu;

typedef PfWindow* HWND;
typedef PfDeviceContext* HDC;
typedef PfGlContext* HGLRC;
typedef PfInstance* HINSTANCE;
typedef PfCursor* HCURSOR;
typedef PfCursor* HICON;
typedef PfMenu* HMENU;
// Every GDI object kind shares one handle type, so selecting any of them needs no cast.
typedef PfGdiObject* HGDIOBJ;
typedef HGDIOBJ HFONT;
typedef HGDIOBJ HBRUSH;
typedef HGDIOBJ HPEN;
typedef HGDIOBJ HBITMAP;
typedef HGDIOBJ HPALETTE;

struct RECT {
    int32_t left, top, right, bottom;
};
