// Glyph coverage of the installed TrueType families and the fallback font choice.
#include "gl/text/glyph_ranges.h"

#include <cstring>

#include "norx_core.h"
#include "platform/fonts.h"
#include "platform/platform.h"

namespace LU {
namespace TTFont {
namespace {

// One byte for each 16-bit code point, 0 to 0xFFFF.
constexpr size_t kCoverage = 0x10000;

// In order of preference: the first installed family that has the character wins.
const char* const kPreferred[] = {"Arial Unicode MS", "Microsoft JhengHei", "SimSun", "Arial",
                                  "PMingLiU",         "Gulim",              "MS UI Gothic"};

// The flag tells a list not yet built from one that is empty because none of the families is
// installed.
struct Preferred {
    bool filled = false;
    std::vector<std::string> names;
};
Preferred& preferred() {
    static Preferred p;
    return p;
}

std::string& sysFace() {
    static std::string s;
    return s;
}

// A face name field of a font record may fill all its bytes without a terminating zero.
std::string faceName(const char (&field)[LF_FACESIZE]) { return std::string(field, strnlen(field, LF_FACESIZE)); }

void setFaceName(LOGFONTA& lf, const std::string& name) {
    LuStrCpy(lf.lfFaceName, name.c_str(), sizeof lf.lfFaceName);
}

// A family may be reported once per character set; emplace keeps the first entry. A null table
// means the coverage is not loaded yet. Returning 1 continues the enumeration.
int addFamily(const LOGFONTA* lf, const TEXTMETRICA*, DWORD type, LPARAM param) {
    if (lf && (type & TRUETYPE_FONTTYPE)) {
        auto* fams = reinterpret_cast<std::map<std::string, u8*>*>(param);
        fams->emplace(faceName(lf->lfFaceName), nullptr);
    }
    return 1;
}

bool covers(const u8* table, i32 cp) { return table && cp >= 0 && cp < static_cast<i32>(kCoverage) && table[cp]; }

}  // namespace

FontGlyphRange::~FontGlyphRange() { clear(); }

// The entries of recent_ point into the tables deleted here, so both must be emptied together. The
// next query then enumerates the families again.
void FontGlyphRange::clear() {
    for (auto& kv : families_) delete[] kv.second;
    recent_.clear();
    families_.clear();
    familiesLoaded_ = 0;
}

void FontGlyphRange::loadFamilies() {
    if (familiesLoaded_) return;
    HDC dc = GetDC(nullptr);
    // The loaded flag stays 0 here, so a later call tries again.
    if (!dc) return;
    LOGFONTA lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(dc, &lf, addFamily, reinterpret_cast<LPARAM>(&families_), 0);
    // A family that is the only one found is kept, even under one of these names.
    if (families_.size() >= 2) {
        families_.erase("3DS Fonticon CID");
        families_.erase("3DS Fonticon");
    }
    ReleaseDC(nullptr, dc);
    familiesLoaded_ = 1;
}

// Builds the coverage table of a family once and keeps it in families_, which owns it. An unknown
// name would be added to the map, so callers pass names already in it; findFallbackFont relies on
// that while it iterates over the map.
u8* FontGlyphRange::loadGlyphRanges(const std::string& name) {
    u8*& slot = families_[name];
    if (slot) return slot;
    // Stored in the map before any GDI call, so a failure is remembered and not tried again.
    slot = new u8[kCoverage]();
    u8* table = slot;
    // Any failure below leaves the table all zero: the family covers nothing from now on.
    HDC dc = GetDC(nullptr);
    if (!dc) return table;
    LOGFONTA lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    setFaceName(lf, name);
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    GLYPHSET* gs = nullptr;
    const DWORD bytes = old ? GetFontUnicodeRanges(dc, nullptr) : 0;
    // The size is 0 when no font was selected or the query failed, and this test then skips the
    // reading.
    if (bytes >= offsetof(GLYPHSET, ranges) && LuMemAlloc(bytes, &gs) == 0) {
        LuMemZero(gs, bytes);
        if (GetFontUnicodeRanges(dc, gs) == bytes) {
            // Only the ranges that lie inside the record are read.
            const size_t fit = (bytes - offsetof(GLYPHSET, ranges)) / sizeof(WCRANGE);
            // The header takes 16 bytes and a range 4, so a record of 56 bytes has room for 10
            // ranges, whatever cRanges says.
            const size_t n = gs->cRanges < fit ? gs->cRanges : fit;
            for (size_t i = 0; i < n; ++i) {
                const uint32_t lo = gs->ranges[i].wcLow;
                // A range from 0x20 with 95 glyphs marks 0x20 to 0x7E. The counter has 32 bits, so
                // a range reaching 0xFFFF ends instead of wrapping to 0.
                for (uint32_t cp = lo; cp < lo + gs->ranges[i].cGlyphs && cp <= maxCodePoint_; ++cp) table[cp] = 1;
            }
        }
    }
    LuMemFree(&gs);
    if (old) SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    if (font) DeleteObject(font);
    return table;
}

// Looks through the few recent families before the map. A family that is not installed covers
// nothing and is not remembered.
bool FontGlyphRange::hasGlyph(const std::string& name, i32 cp) {
    if (cp < 0 || cp > maxCodePoint_) return false;
    loadFamilies();
    for (auto& rec : recent_)
        if (rec.first == name) {
            if (!rec.second) rec.second = loadGlyphRanges(name);
            return covers(rec.second, cp);
        }
    auto it = families_.find(name);
    if (it == families_.end()) return false;
    u8* table = it->second ? it->second : loadGlyphRanges(name);
    // The entry added first goes, even if it was used since, because a hit does not move it. Its
    // table lives on in families_.
    if (recent_.size() >= 5) recent_.pop_front();
    recent_.emplace_back(name, table);
    return covers(table, cp);
}

FontGlyphRange& glyphRanges() {
    static FontGlyphRange registry;
    return registry;
}

// Answers 1 when the name was replaced, by the first family in the map's sort order. With no
// families known the name stays as it is.
i32 checkFaceName(char* name, i32 size) {
    if (!name || size < 1) return 0;
    FontGlyphRange& reg = glyphRanges();
    reg.loadFamilies();
    const auto& fams = reg.families();
    if (fams.empty() || fams.count(name)) return 0;
    LuStrCpy(name, fams.begin()->first.c_str(), static_cast<size_t>(size));
    return 1;
}

// Answers 1 only when the name was replaced. 0 means that the font has the character, that no
// family has it, or that it lies above 0xFFFF; renderLine then stays with its own font.
i32 findFallbackFont(char* name, i32 size, i32 cp) {
    if (!name || size < 1 || cp < 0 || cp > 0xFFFF) return 0;
    FontGlyphRange& reg = glyphRanges();
    if (reg.hasGlyph(name, cp)) return 0;
    Preferred& pref = preferred();
    if (!pref.filled) {
        pref.filled = true;
        for (const char* p : kPreferred)
            if (reg.families().count(p)) pref.names.emplace_back(p);
    }
    // Tried before the full scan, which may have to load a 64 KB table for each family it passes.
    for (const std::string& p : pref.names)
        if (reg.hasGlyph(p, cp)) {
            LuStrCpy(name, p.c_str(), static_cast<size_t>(size));
            return 1;
        }
    // Vertical variants (names beginning with an at sign) are never chosen.
    for (const auto& kv : reg.families())
        if (kv.first[0] != '@' && covers(reg.loadGlyphRanges(kv.first), cp)) {
            LuStrCpy(name, kv.first.c_str(), static_cast<size_t>(size));
            return 1;
        }
    return 0;
}

// The pointer holds only until the next setSystemFaceName, which may move the text.
const char* systemFaceName() { return sysFace().c_str(); }
void setSystemFaceName(const char* name) { sysFace() = name ? name : ""; }

// The next fallback search collects the preferred names again from the families known then.
void resetPreferred() {
    preferred().filled = false;
    preferred().names.clear();
}

}  // namespace TTFont
}  // namespace LU
