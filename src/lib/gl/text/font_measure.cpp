// Measuring text: line height, bounding box and advance.
#include "disp/fonts.h"
#include "disp/tess.h"
#include "gl/text/font_cache.h"
#include "norx_core.h"

float glFontLineHeight(const char* name, i32 size) {
    try {
        FTFont* f = glFontGet(name, size);
        return f ? f->LineHeight() : 0.0f;
    } catch (...) {
        return 0.0f;
    }
}

void glFontBBox(const char* name, i32 size, const char16_t* line, float box[6]) {
    if (!box) return;
    // Without a glyph font the box stays inverted, so its width comes out negative.
    box[0] = box[1] = box[2] = 1000000.0f;
    box[3] = box[4] = box[5] = -1000000.0f;
    try {
        FTFont* f = glFontGet(name, size);
        if (!f) return;
        const std::wstring w = fontWide(line);
        const FTBBox b = f->BBox(w.c_str(), -1, FTPoint(), FTPoint());
        box[0] = static_cast<float>(b.Lower().X());
        box[1] = static_cast<float>(b.Lower().Y());
        box[2] = static_cast<float>(b.Lower().Z());
        box[3] = static_cast<float>(b.Upper().X());
        box[4] = static_cast<float>(b.Upper().Y());
        box[5] = static_cast<float>(b.Upper().Z());
    } catch (...) {
    }
}

float glFontGetAdvance(const char* name, i32 size, const char* text) {
    if (LuStrByteLen(text) == 1) return 0.0f;
    i32 count = 0;
    char16_t** lines = nullptr;
    float adv = 0.0f;
    try {
        FTFont* f = glFontGet(name, size);
        // A text that cannot be converted measures 0, like the empty text.
        if (f && drStringToUTF16(text, &count, &lines) == 0 && count > 0) {
            const std::wstring w = fontWide(lines[0]);
            adv = f->Advance(w.c_str(), -1, FTPoint());
        }
    } catch (...) {
        adv = 0.0f;
    }
    for (i32 i = 0; i < count; ++i) LuMemFree(&lines[i]);
    LuMemFree(&lines);
    return adv;
}
