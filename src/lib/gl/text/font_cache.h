// The library-wide font cache: font data per name, one glyph font per name and size.
#pragma once

#include <map>
#include <string>

#include "disp/types.h"
#include "gl/text/font_ftgl.h"

namespace LU {
namespace GLFont {

// A glyph font, or none when making it failed.
struct FontHolder {
    FTFont* font = nullptr;
    FontHolder() = default;
    ~FontHolder() { delete font; }
    FontHolder(const FontHolder&) = delete;
    FontHolder& operator=(const FontHolder&) = delete;
};

class Font {
public:
    // Reads the font data of the name at once.
    explicit Font(const char* name);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    i32 kind = 0;
    i32 length = 0;        // 0 or less: no data
    u8* data = nullptr;    // owned; outlives every glyph font made from it
    std::map<i32, FontHolder*> sizes;   // by requested size
};

class FMap {
public:
    FMap();
    virtual ~FMap();
    FMap(const FMap&) = delete;
    FMap& operator=(const FMap&) = delete;
    // Deletes every font entry, glyph fonts before their data.
    virtual void clear();

    std::map<std::string, Font*> fonts;
};

FMap& fontMap();

}  // namespace GLFont
}  // namespace LU

// The cache lookup: the glyph font of a name and size, made on first use; null when it cannot
// be made (a failure is kept until the cache is cleared).
FTFont* glFontGet(const char* name, i32 size);
LU::GLFont::FontHolder* glFontCreate(i32 kind, i32 length, const u8* data, i32 size);
// trunc(DPI x size / 72): one face-size unit is one screen pixel.
i32 glFontFaceSize(i32 size);
