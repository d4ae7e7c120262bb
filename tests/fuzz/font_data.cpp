// Glyph fonts made from font data as the font cache makes them: any bytes and any size give
// a usable font or none, and a font that is made measures text without a crash.
#include <string>

#include "fuzz_support.h"
#include "gl/text/font_cache.h"
#include "norx_core.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (dispfuzz::quietLog(), true);
    (void)quiet;
    if (size == 0 || size > (1u << 24)) return 0;
    // The whole input is the font data (seeds are real font files); the sizes are the ends
    // of FreeType's range and one picked by the last byte.
    const i32 sizes[] = {-1, 0, 49152, 2147483647, 1 + data[size - 1] % 100};
    for (i32 fontSize : sizes) {
        LU::GLFont::FontHolder* h = glFontCreate(0, static_cast<i32>(size), data, fontSize);
        if (h->font) {
            const unsigned px = h->font->FaceSize();
            FUZZ_CHECK(px >= 1 && px <= 65535, "a glyph font outside FreeType's sizes");
            const float lh = h->font->LineHeight();
            (void)lh;
            const std::wstring text = fontWide(u"Ag\u00e9\u4e2d");
            h->font->BBox(text.c_str(), -1, FTPoint(), FTPoint());
            h->font->Advance(text.c_str(), -1, FTPoint());
        }
        delete h;
    }
    LuErrLogClear();
    return 0;
}
