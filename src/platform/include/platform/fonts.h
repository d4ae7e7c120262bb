// Fonts: the GDI font calls over fontconfig and FreeType.
//
// The installed families are those fontconfig lists. A face name names a family
// (compared ignoring case, as GDI does); a font made for a face name that is not installed
// has no file, so GetFontData and GetFontUnicodeRanges fail for it (GDI would substitute
// another font). Families of sfnt files (TrueType and OpenType) are reported as TrueType.
#pragma once

#include <cstdint>

#include "platform/types.h"

enum : int { LF_FACESIZE = 32 };

struct LOGFONTA {
    int32_t lfHeight;
    int32_t lfWidth;
    int32_t lfEscapement;
    int32_t lfOrientation;
    int32_t lfWeight;
    uint8_t lfItalic;
    uint8_t lfUnderline;
    uint8_t lfStrikeOut;
    uint8_t lfCharSet;
    uint8_t lfOutPrecision;
    uint8_t lfClipPrecision;
    uint8_t lfQuality;
    uint8_t lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONTA) == 60, "LOGFONTA layout");

// What EnumFontFamiliesExA reports: the record the callback receives begins with it.
struct ENUMLOGFONTEXA {
    LOGFONTA elfLogFont;
    char elfFullName[64];
    char elfStyle[32];
    char elfScript[32];
};

struct TEXTMETRICA {
    int32_t tmHeight, tmAscent, tmDescent, tmInternalLeading, tmExternalLeading;
    int32_t tmAveCharWidth, tmMaxCharWidth, tmWeight, tmOverhang;
    int32_t tmDigitizedAspectX, tmDigitizedAspectY;
    char tmFirstChar, tmLastChar, tmDefaultChar, tmBreakChar;
    uint8_t tmItalic, tmUnderlined, tmStruckOut, tmPitchAndFamily, tmCharSet;
};

enum : uint8_t {
    ANSI_CHARSET = 0,
    DEFAULT_CHARSET = 1,
    OUT_DEFAULT_PRECIS = 0,
    OUT_OUTLINE_PRECIS = 8,
};
enum : DWORD { RASTER_FONTTYPE = 1, DEVICE_FONTTYPE = 2, TRUETYPE_FONTTYPE = 4 };
enum : int32_t { FW_NORMAL = 400, FW_BOLD = 700 };

// Return 0 to stop the enumeration.
typedef int (*FONTENUMPROCA)(const LOGFONTA* lf, const TEXTMETRICA* tm, DWORD fontType, LPARAM param);
// Reports every installed family once (its character set ANSI_CHARSET), or only the family
// that lf's face name names. Returns the last answer of the callback (1 when none ran);
// 0 for a bad device context.
int EnumFontFamiliesExA(HDC hdc, const LOGFONTA* lf, FONTENUMPROCA proc, LPARAM param, DWORD flags);

// Makes a font object for the record (the closest weight and slant of the family); null for
// a null record.
HFONT CreateFontIndirectA(const LOGFONTA* lf);

// The Unicode coverage of the font selected into the device context (code units below
// 0x10000): returns the size of the record, filling it when gs is given; 0 on failure.
struct WCRANGE {
    uint16_t wcLow;
    uint16_t cGlyphs;
};
struct GLYPHSET {
    DWORD cbThis;
    DWORD flAccel;
    DWORD cGlyphsSupported;
    DWORD cRanges;
    WCRANGE ranges[1];
};
DWORD GetFontUnicodeRanges(HDC hdc, GLYPHSET* gs);

// The font file of the selected font: table 0 from the start of the font (for a font in a
// collection, from its own table directory), "ttcf" the whole collection file, another tag
// that table. With no buffer returns the length from offset; otherwise copies at most size
// bytes and returns how many. GDI_ERROR when there is no such data.
constexpr DWORD GDI_ERROR = 0xFFFFFFFFu;
constexpr DWORD PfTableTag(char a, char b, char c, char d) {
    return DWORD(uint8_t(a)) | DWORD(uint8_t(b)) << 8 | DWORD(uint8_t(c)) << 16 | DWORD(uint8_t(d)) << 24;
}
DWORD GetFontData(HDC hdc, DWORD table, DWORD offset, void* buffer, DWORD size);

// System metrics of the window frame and its fonts (only the call below is served).
struct NONCLIENTMETRICSA {
    UINT cbSize;
    int32_t iBorderWidth;
    int32_t iScrollWidth;
    int32_t iScrollHeight;
    int32_t iCaptionWidth;
    int32_t iCaptionHeight;
    LOGFONTA lfCaptionFont;
    int32_t iSmCaptionWidth;
    int32_t iSmCaptionHeight;
    LOGFONTA lfSmCaptionFont;
    int32_t iMenuWidth;
    int32_t iMenuHeight;
    LOGFONTA lfMenuFont;
    LOGFONTA lfStatusFont;
    LOGFONTA lfMessageFont;
    int32_t iPaddedBorderWidth;   // not part of the 340-byte record of older systems
};
static_assert(sizeof(NONCLIENTMETRICSA) == 344, "NONCLIENTMETRICSA layout");

enum : UINT { SPI_GETNONCLIENTMETRICS = 41 };
// SPI_GETNONCLIENTMETRICS: param and the record's cbSize must both be 344 (or 340, the size
// without iPaddedBorderWidth; only 340 on a platform version below 6). Every font of the
// record is the message font: the family fontconfig chooses for "sans-serif", 9 points.
BOOL SystemParametersInfoA(UINT action, UINT param, void* pv, UINT winIni);

// Hooks for tests.
enum class PfFontStep { CreateFont, GetFontData, GetFontUnicodeRanges, SystemParametersInfo };
// The next `times` calls of a step fail (a negative count: every call until cleared).
void PfFontFail(PfFontStep step, int times = 1);
// The face name of the message font (null: the family fontconfig chooses for "sans-serif").
void PfSetMessageFont(const char* faceName);
// Adds a font file to the installed fonts (as an application font of fontconfig).
bool PfFontAddFile(const char* path);
// Drops the added font files, clears the hooks and reads the installed fonts again on next use.
void PfFontReset();
