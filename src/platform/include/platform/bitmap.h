// Memory device contexts, bitmaps, their bits, and the playing of enhanced metafiles onto
// them.
#pragma once

#include "platform/metafile.h"
#include "platform/types.h"

struct BITMAPINFOHEADER {
    uint32_t biSize;
    int32_t biWidth, biHeight;
    uint16_t biPlanes, biBitCount;
    uint32_t biCompression, biSizeImage;
    int32_t biXPelsPerMeter, biYPelsPerMeter;
    uint32_t biClrUsed, biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40, "bitmap information header layout");
struct RGBQUAD {
    uint8_t rgbBlue, rgbGreen, rgbRed, rgbReserved;
};
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
enum : uint32_t { BI_RGB = 0, DIB_RGB_COLORS = 0 };
enum : DWORD { PATCOPY = 0x00F00021u };

// The fields of the metafile header record, as GetEnhMetaFileHeader copies them.
struct ENHMETAHEADER {
    uint32_t iType, nSize;
    RECT rclBounds, rclFrame;
    uint32_t dSignature, nVersion, nBytes, nRecords;
    uint16_t nHandles, sReserved;
    uint32_t nDescription, offDescription, nPalEntries;
    SIZE szlDevice, szlMillimeters;
    uint32_t cbPixelFormat, offPixelFormat, bOpenGL;
    SIZE szlMicrometers;
};
static_assert(sizeof(ENHMETAHEADER) == 108, "metafile header layout");

HDC CreateCompatibleDC(HDC dc);
// A 24-bit bitmap of width x height (each 1 to 16384); null otherwise.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Fills the rectangle with the selected brush (PATCOPY only).
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
// Copies rows of the bitmap, bottom row first, in the depth of info's header (24 or 32 bits,
// rows padded to 4 bytes); with bits null only fills the header. The number of rows, 0 on
// failure.
int GetDIBits(HDC dc, HBITMAP bmp, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);

// A metafile read from its file; null when it is missing, short or not a metafile.
HENHMETAFILE GetEnhMetaFileA(const char* file);
// Copies the header (up to size bytes) and answers its size; 0 on failure. With header null,
// answers the size only.
UINT GetEnhMetaFileHeader(HENHMETAFILE mf, UINT size, ENHMETAHEADER* header);
// Draws the metafile's frame into rect of a memory DC's bitmap. Unknown records are
// skipped; a malformed record (sizes, offsets, counts, handles) stops the play with PF_FALSE.
BOOL PlayEnhMetaFile(HDC dc, HENHMETAFILE mf, const RECT* rect);

// Device-independent bitmaps loaded from BMP files (DIB sections): their bits stay as the
// file has them, bottom row first, rows padded to 4 bytes, with the colour table of 1-, 4-
// and 8-bit bitmaps.
enum : UINT { IMAGE_BITMAP = 0 };
enum : UINT { LR_LOADTRANSPARENT = 0x20, LR_LOADFROMFILE = 0x10, LR_CREATEDIBSECTION = 0x2000 };
enum : DWORD { SRCCOPY = 0x00CC0020u };

struct BITMAP {
    int32_t bmType, bmWidth, bmHeight, bmWidthBytes;
    uint16_t bmPlanes, bmBitsPixel;
    void* bmBits;
};
struct DIBSECTION {
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3];
    void* dshSection;
    DWORD dsOffset;
};

// A BMP file (uncompressed, 1, 4, 8, 24 or 32 bits, either row order) as a DIB section of
// cx x cy pixels (its own size for 0); with LR_LOADTRANSPARENT the colour-table entry of
// the first pixel becomes white. Only LR_LOADFROMFILE images; null for a missing, short or
// malformed file.
HGDIOBJ LoadImageA(HINSTANCE instance, const char* name, UINT type, int cx, int cy, UINT flags);
// A bitmap's BITMAP (size of BITMAP) or DIBSECTION (size of DIBSECTION); the bytes written,
// 0 for another object or a short buffer.
int GetObjectA(HGDIOBJ obj, int size, void* out);
// Colour-table entries of the DIB section selected into dc, from start; the number copied.
UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors);

// Palettes: kept and recorded, never used to map colours (every surface here is true colour).
struct PALETTEENTRY {
    uint8_t peRed, peGreen, peBlue, peFlags;
};
struct LOGPALETTE {
    uint16_t palVersion, palNumEntries;
    PALETTEENTRY palPalEntry[1];
};
HPALETTE CreatePalette(const LOGPALETTE* palette);
HPALETTE CreateHalftonePalette(HDC dc);
// Entries of a palette from start; the number copied (the palette's size for entries null).
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
// The palette selected before, null on failure.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL background);
// The number of entries realised, kGdiError on failure.
UINT RealizePalette(HDC dc);

// Draws a DIB's source rectangle (from its bottom-left corner) stretched over the
// destination rectangle, SRCCOPY only: recorded on a metafile DC, drawn on a memory DC's
// bitmap. The number of rows drawn, 0 on failure.
int StretchDIBits(HDC dc, int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc, int hSrc,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
// Copies width x height pixels of the DIB section selected into src, SRCCOPY only, onto a
// metafile DC (recorded) or a memory DC's bitmap.
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop);
