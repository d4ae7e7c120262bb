/*
 * Test-opens font bytes in memory as an FTGL bitmap font, and converts counted or zero-terminated
 * UTF-16 into wide text for FTGL.
 */
#include "gl/text/font_ftgl.h"

#include "norx_core.h"

FTFont* ftglCreateBitmapFont2(const unsigned char* bytes, size_t length) {
    if (!bytes || length == 0) return nullptr;
    FTFont* f = new FTBitmapFont(bytes, length);
    if (f->Error()) {
        delete f;
        return nullptr;
    }
    return f;
}

void ftglDestroyFont(FTFont* font) { delete font; }

std::wstring fontWide(const char16_t* text, ptrdiff_t n) {
    std::wstring w;
    if (!text) return w;
    for (ptrdiff_t i = 0; n < 0 ? text[i] != 0 : i < n;) {
        // The last counted unit is paired with 0, so a high surrogate there does not read beyond
        // n.
        const char16_t next = (n < 0 || i + 1 < n) ? text[i + 1] : 0;
        uint32_t cp = 0;
        const bool pair = LuSurrogateToUTF32(text[i], next, &cp) != 0;
        w.push_back(static_cast<wchar_t>(cp));
        i += pair ? 2 : 1;
    }
    return w;
}
