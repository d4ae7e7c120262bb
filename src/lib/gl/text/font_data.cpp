// The TrueType data behind a font name, read through GDI and checked with FTGL.
#include <cstring>

#include "disp/fonts.h"
#include "gl/text/font_ftgl.h"
#include "gl/text/glyph_ranges.h"
#include "norx_core.h"
#include "platform/fonts.h"
#include "platform/platform.h"
#include "platform/version.h"

namespace {

constexpr DWORD kCollectionTag = PfTableTag('t', 't', 'c', 'f');

bool isSystemName(const char* name) { return LuStrSame(name, DISP_SYSTEM_FONT) || LuStrSame(name, DISP_SYSTEM_PIX_FONT); }

// GetFontData delivers outline fonts only, hence the outline precision. The height does not
// matter, as the font file is the same at each size.
HFONT namedFont(const char* name) {
    LOGFONTA lf{};
    lf.lfHeight = 24;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_OUTLINE_PRECIS;
    LuStrCpy(lf.lfFaceName, name, sizeof lf.lfFaceName);
    return CreateFontIndirectA(&lf);
}

// The message font of the system, its face replaced by an installed family when it is none.
HFONT messageFont() {
    NONCLIENTMETRICSA ncm{};
    // Before Windows 6.0 the structure had no iPaddedBorderWidth, and the call fails when cbSize
    // is not a size the system knows.
    const UINT size = diOSVersionAtLeast(6, 0, 0) ? sizeof ncm : sizeof ncm - sizeof ncm.iPaddedBorderWidth;
    ncm.cbSize = size;
    if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, size, &ncm, 0)) return nullptr;
    char face[LF_FACESIZE] = {};
    // One byte fewer than the zeroed buffer holds, so the face name is terminated even if the
    // field is full.
    std::memcpy(face, ncm.lfMessageFont.lfFaceName, LF_FACESIZE - 1);
    LU::TTFont::checkFaceName(face, sizeof face);
    LuStrCpy(ncm.lfMessageFont.lfFaceName, face, sizeof ncm.lfMessageFont.lfFaceName);
    HFONT font = CreateFontIndirectA(&ncm.lfMessageFont);
    // Recorded only once the font exists; text drawing starts its fallback search from this name.
    if (font) LU::TTFont::setSystemFaceName(face);
    return font;
}

// Short sends the caller on to try the collection, while NoMemory ends the attempt.
enum class Read { Ok, NoMemory, Short };

// Reads one GetFontData query whole into a new buffer. A short read leaves no buffer, so that
// no unread bytes pass for font data.
Read readQuery(HDC dc, DWORD table, i32 length, u8** data) {
    *data = nullptr;
    if (LuMemAlloc(static_cast<size_t>(length), data)) return Read::NoMemory;
    // A failure returns GDI_ERROR, which differs from the length and so counts as a short read
    // too.
    if (GetFontData(dc, table, 0, *data, static_cast<DWORD>(length)) != static_cast<DWORD>(length)) {
        LuMemFree(data);
        return Read::Short;
    }
    return Read::Ok;
}

bool ftglAccepts(const u8* data, i32 length) {
    FTFont* check = ftglCreateBitmapFont2(data, static_cast<size_t>(length));
    if (!check) return false;
    ftglDestroyFont(check);
    return true;
}

}  // namespace

// Tries the font as a single file first, then as part of a collection. The kind stays 0 on every
// path, which makes glFontCreate build a pixmap font. On success the caller owns the buffer.
void diSysFontData(const char* name, i32* kind, i32* length, u8** data) {
    i32 k, n;
    u8* d;
    if (!kind) kind = &k;
    if (!length) length = &n;
    if (!data) data = &d;
    *kind = 0;
    *length = 0;
    *data = nullptr;
    HDC dc = GetDC(nullptr);
    if (!dc) return;
    bool ok = false;
    HFONT font = nullptr;
    HGDIOBJ old = nullptr;
    try {
        font = isSystemName(name) ? messageFont() : namedFont(name);
        old = font ? SelectObject(dc, font) : nullptr;
        if (old) {
            *length = static_cast<i32>(GetFontData(dc, 0, 0, nullptr, 0));
            // GDI_ERROR becomes -1 as an i32, so this one test catches both failure and an empty
            // answer.
            Read r = *length > 0 ? readQuery(dc, 0, *length, data) : Read::Short;
            if (r == Read::Ok && ftglAccepts(*data, *length)) {
                ok = true;
            } else if (r != Read::NoMemory) {
                // A font inside a collection: the whole collection file is the data.
                LuMemFree(data);
                *length = static_cast<i32>(GetFontData(dc, kCollectionTag, 0, nullptr, 0));
                // No data is a valid result here: the length stays 0 or -1 with a null buffer, and
                // glFontCreate then makes a holder without a font.
                if (*length < 1) {
                    ok = true;
                } else if (readQuery(dc, kCollectionTag, *length, data) == Read::Ok) {
                    ftglAccepts(*data, *length);   // kept whether or not FTGL takes it
                    ok = true;
                }
            }
        }
    } catch (...) {
        ok = false;
    }
    // The old font goes back first, because GDI does not delete an object that is still selected
    // into a device context.
    if (old) SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    if (font) DeleteObject(font);
    // Reached after a missing font, lack of memory, a short collection read or an exception.
    // Length and buffer are reset together, so no length is left without its data.
    if (!ok) {
        *length = 0;
        LuMemFree(data);
    }
}

// The parts are compared in order of weight, so a higher major version settles the matter: asking
// for 6.1 on 10.0 answers true although minor 0 is below 1.
bool diOSVersionAtLeast(uint16_t major, uint16_t minor, uint16_t spMajor) {
    OSVERSIONINFOEXW v;
    std::memset(&v, 0, sizeof v);
    v.dwOSVersionInfoSize = sizeof v;
    v.dwMajorVersion = major;
    v.dwMinorVersion = minor;
    v.wServicePackMajor = spMajor;
    uint64_t mask = VerSetConditionMask(0, VER_MAJORVERSION, VER_GREATER_EQUAL);
    mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
    mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
    return VerifyVersionInfoW(&v, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR, mask) != 0;
}
