// Which installed TrueType family covers a character: the family list, per-family coverage
// tables read on demand, the five most recent lookups and the fallback choice.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "disp/types.h"

namespace LU {
namespace TTFont {

class FontGlyphRange {
public:
    FontGlyphRange() = default;
    virtual ~FontGlyphRange();
    FontGlyphRange(const FontGlyphRange&) = delete;
    FontGlyphRange& operator=(const FontGlyphRange&) = delete;

    // Frees every coverage table and forgets the families and the recent lookups.
    virtual void clear();

    // The family is an installed TrueType family and covers the code point.
    bool hasGlyph(const std::string& name, i32 codePoint);
    // The coverage table of a family of the family map (65,536 flags), read on first use.
    u8* loadGlyphRanges(const std::string& name);
    // Lists the installed TrueType families once (a call without a screen tries again later).
    void loadFamilies();

    const std::map<std::string, u8*>& families() const { return families_; }
    const std::deque<std::pair<std::string, u8*>>& recent() const { return recent_; }

private:
    std::map<std::string, u8*> families_;
    u8 familiesLoaded_ = 0;
    uint16_t maxCodePoint_ = 0xFFFF;
    std::deque<std::pair<std::string, u8*>> recent_;
};

// The library-wide registry.
FontGlyphRange& glyphRanges();

// 1 when the buffer now names another family that covers the code point; 0 when the named
// font covers it or no family does (the buffer is then unchanged).
i32 findFallbackFont(char* name, i32 size, i32 codePoint);
// Replaces a face name that is not an installed TrueType family by the first family in byte
// order; 1 when replaced.
i32 checkFaceName(char* name, i32 size);

// The face name the system font names stand for, set whenever one of them is resolved.
const char* systemFaceName();
void setSystemFaceName(const char* name);

// Forgets the preferred fallback families, so that the next search lists them again.
void resetPreferred();

}  // namespace TTFont
}  // namespace LU
