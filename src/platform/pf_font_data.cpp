// Font file data and Unicode coverage of the selected font.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "pf_font_state.h"
#include "pf_state.h"

namespace {

// Font files store numbers with the high byte first. Neither this nor be16 checks bounds, so
// callers must make sure that the bytes exist.
uint32_t be32(const std::vector<unsigned char>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
}
uint16_t be16(const std::vector<unsigned char>& b, size_t at) { return uint16_t(b[at] << 8 | b[at + 1]); }

// Reads the font file on first use and keeps it in the font object, so the returned pointer lasts
// no longer than that object. Null for a face that is not sfnt or a file under 12 bytes; that
// minimum is what lets isCollection and faceStart read the header unchecked.
const std::vector<unsigned char>* fileBytes(pffont::FontObject* f) {
    if (!f || !f->face || !f->face->sfnt) return nullptr;
    if (!f->bytesRead) {
        // Set before the file is opened, so a failed read is remembered and not tried again.
        f->bytesRead = true;
        std::ifstream in(f->face->file, std::ios::binary);
        if (in) f->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return f->bytes.size() >= 12 ? &f->bytes : nullptr;
}

bool isCollection(const std::vector<unsigned char>& b) { return std::memcmp(b.data(), "ttcf", 4) == 0; }

// Where the face's table directory starts; false when the file is malformed.
bool faceStart(const std::vector<unsigned char>& b, int index, size_t* at) {
    if (!isCollection(b)) {
        *at = 0;
        return true;
    }
    const uint32_t n = be32(b, 8);
    // A collection has its face count at byte 8 and a 4-byte offset per face from byte 12, so the
    // offset of face 2 is at byte 20.
    const size_t rec = 12 + 4 * static_cast<size_t>(index);
    if (index < 0 || static_cast<uint32_t>(index) >= n || rec + 4 > b.size()) return false;
    *at = be32(b, rec);
    // Leaves room for the 12-byte header at that place, from which tableSpan reads the table
    // count.
    return *at + 12 <= b.size();
}

// The bytes a table query covers: [begin, end) of the file.
bool tableSpan(const std::vector<unsigned char>& b, int index, DWORD table, size_t* begin, size_t* end) {
    if (table == PfTableTag('t', 't', 'c', 'f')) {
        if (!isCollection(b)) return false;
        *begin = 0;
        *end = b.size();
        return true;
    }
    size_t dir;
    if (!faceStart(b, index, &dir)) return false;
    // Table 0 asks for the font itself: from this face's directory to the end of the file, which
    // for a single font is the whole file.
    if (table == 0) {
        *begin = dir;
        *end = b.size();
        return true;
    }
    const uint16_t numTables = be16(b, dir + 4);
    for (uint16_t i = 0; i < numTables; ++i) {
        // Directory entries are 16 bytes each after the 12-byte header, so with the directory at 0
        // the third entry starts at byte 44.
        const size_t rec = dir + 12 + 16 * static_cast<size_t>(i);
        if (rec + 16 > b.size()) return false;
        const DWORD tag = PfTableTag(char(b[rec]), char(b[rec + 1]), char(b[rec + 2]), char(b[rec + 3]));
        if (tag != table) continue;
        // Table offsets count from the start of the file even inside a collection, so dir is not
        // added.
        const size_t off = be32(b, rec + 8), len = be32(b, rec + 12);
        if (off > b.size() || len > b.size() - off) return false;
        *begin = off;
        *end = off + len;
        return true;
    }
    return false;
}

}  // namespace

// Returns the byte count copied, or the count available from offset when there is no buffer or
// size is 0. An offset exactly at the end gives 0, one beyond it GDI_ERROR.
DWORD GetFontData(HDC hdc, DWORD table, DWORD offset, void* buffer, DWORD size) {
    if (!pf::liveDC(hdc) || pffont::failing(PfFontStep::GetFontData)) return GDI_ERROR;
    pffont::FontObject* f = pffont::selectedFont(hdc);
    const std::vector<unsigned char>* b = fileBytes(f);
    size_t begin, end;
    // A non-null b implies that f and its face exist, because fileBytes checked them, so reading
    // the index here needs no test of its own.
    if (!b || !tableSpan(*b, f->face->index, table, &begin, &end)) return GDI_ERROR;
    const size_t length = end - begin;
    // The upper limit keeps a length within a DWORD and distinct from GDI_ERROR.
    if (offset > length || length > 0xFFFFFFF0u) return GDI_ERROR;
    const size_t avail = length - offset;
    if (!buffer || size == 0) return static_cast<DWORD>(avail);
    const size_t n = std::min<size_t>(avail, size);
    std::memcpy(buffer, b->data() + begin + offset, n);
    return static_cast<DWORD>(n);
}

// Call it with null first to learn the size, then with a buffer of at least that many bytes.
// Returns 0 when no font with a known charset is selected.
DWORD GetFontUnicodeRanges(HDC hdc, GLYPHSET* gs) {
    if (!pf::liveDC(hdc) || pffont::failing(PfFontStep::GetFontUnicodeRanges)) return 0;
    pffont::FontObject* f = pffont::selectedFont(hdc);
    if (!f || !f->face || !f->face->charset) return 0;
    std::vector<WCRANGE> ranges;
    DWORD glyphs = 0;
    FcChar32 map[FC_CHARSET_MAP_SIZE], next;
    // Relies on codes arriving in ascending order: 65, 66, 67 and 97 become the ranges {65, 3} and
    // {97, 1}. The length is a 16-bit field, so a full range is closed at 0xFFFF and a new one
    // begins.
    auto addCode = [&](FcChar32 cp) {
        ++glyphs;
        if (!ranges.empty() && ranges.back().cGlyphs < 0xFFFF &&
            uint32_t(ranges.back().wcLow) + ranges.back().cGlyphs == cp)
            ++ranges.back().cGlyphs;
        else
            ranges.push_back(WCRANGE{static_cast<uint16_t>(cp), 1});
    };
    // Fontconfig hands out the charset in pages of 256 codes as a bitmap of 32-bit words. In the
    // page at 0x100, bit 5 of word 2 is code 0x100 + 64 + 5 = 0x145. Codes from 0x10000 up do not
    // fit the 16-bit wcLow, so the walk ends there.
    for (FcChar32 base = FcCharSetFirstPage(f->face->charset, map, &next); base != FC_CHARSET_DONE && base < 0x10000;
         base = FcCharSetNextPage(f->face->charset, map, &next))
        for (int w = 0; w < FC_CHARSET_MAP_SIZE; ++w)
            for (int bit = 0; bit < 32; ++bit)
                if (map[w] & (1u << bit)) {
                    const FcChar32 cp = base + 32 * w + bit;
                    if (cp < 0x10000) addCode(cp);
                }
    // Room for at least one range is counted even when there are none.
    const DWORD bytes = static_cast<DWORD>(offsetof(GLYPHSET, ranges) + sizeof(WCRANGE) * std::max<size_t>(ranges.size(), 1));
    if (!gs) return bytes;
    gs->cbThis = bytes;
    gs->flAccel = 0;
    gs->cGlyphsSupported = glyphs;
    gs->cRanges = static_cast<DWORD>(ranges.size());
    if (!ranges.empty()) std::memcpy(gs->ranges, ranges.data(), ranges.size() * sizeof(WCRANGE));
    return bytes;
}
