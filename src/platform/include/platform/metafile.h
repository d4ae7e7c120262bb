// Enhanced metafiles and the drawing calls a metafile device context records: paths, pens
// with user dashes, brushes, stock objects, text and the mapping set-up. A metafile DC
// streams its records to the file as they come; closing it writes the end record and
// patches the header's counts, bounds and frame.
#pragma once

#include "platform/types.h"

typedef uint32_t COLORREF;
constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;
inline COLORREF RGB(uint8_t r, uint8_t g, uint8_t b) { return COLORREF(r) | COLORREF(g) << 8 | COLORREF(b) << 16; }

struct POINT {
    int32_t x, y;
};
struct SIZE {
    int32_t cx, cy;
};

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    uintptr_t lbHatch;
};
enum : UINT { BS_SOLID = 0, BS_NULL = 1 };

// Pen styles.
enum : DWORD {
    PS_SOLID = 0,
    PS_NULL = 5,
    PS_USERSTYLE = 7,
    PS_GEOMETRIC = 0x10000,
};

enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { MM_TEXT = 1, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8 };
enum : UINT { TA_LEFT = 0, TA_TOP = 0, TA_RIGHT = 2, TA_BOTTOM = 8 };
constexpr UINT kGdiError = 0xFFFFFFFFu;   // GDI_ERROR of the calls that answer a UINT

struct PfMetafile;
typedef PfMetafile* HENHMETAFILE;

// A metafile DC writing to file (a memory metafile is not offered: file is required), with
// the reference device ref (the screen when null) and the picture frame in hundredths of a
// millimetre (from the drawing when null). Null when the file cannot be written.
HDC CreateEnhMetaFileA(HDC ref, const char* file, const RECT* frame, const char* description);
// Ends the recording; the handle stands for the file until DeleteEnhMetaFile. Null when the
// file could not be completed (it is then incomplete).
HENHMETAFILE CloseEnhMetaFile(HDC dc);
BOOL DeleteEnhMetaFile(HENHMETAFILE mf);

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD count, const DWORD* dashes);
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
HBRUSH CreateSolidBrush(COLORREF color);

BOOL BeginPath(HDC dc);
BOOL EndPath(HDC dc);
BOOL CloseFigure(HDC dc);
BOOL StrokePath(HDC dc);
BOOL FillPath(HDC dc);
BOOL StrokeAndFillPath(HDC dc);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL TextOutA(HDC dc, int x, int y, const char* text, int count);

// Each answers the value before, or its failure value: CLR_INVALID, 0, kGdiError.
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF SetTextColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);
UINT SetTextAlign(HDC dc, UINT align);
int SetMapMode(HDC dc, int mode);
BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* previous);
BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* previous);
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous);
// 0 on failure, else the depth of the saved state.
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int saved);
