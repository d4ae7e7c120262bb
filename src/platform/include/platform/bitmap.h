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
