// Test fonts made from the DejaVu files: a copy under another family name, and a one-font
// TrueType collection. Header only, shared by the font tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace texttest {

constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";

// A file that cannot be opened gives an empty vector.
inline std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::vector<unsigned char>& b) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
}

// TrueType numbers are big-endian: the bytes 0, 1, 0, 0 read as 65536. There is no range check, so
// at + 3 must lie inside b.
inline uint32_t rd32(const std::vector<unsigned char>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
inline uint16_t rd16(const std::vector<unsigned char>& b, size_t at) { return uint16_t(b[at] << 8 | b[at + 1]); }
inline void wr32(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}
inline void put16(std::vector<unsigned char>& b, uint16_t v) {
    b.push_back(static_cast<unsigned char>(v >> 8));
    b.push_back(static_cast<unsigned char>(v));
}

// A copy of a TrueType file whose name table gives the family `family` (Windows names).
inline std::vector<unsigned char> renamedFont(const std::string& src, const std::string& family) {
    std::vector<unsigned char> b = readFile(src);
    const uint16_t numTables = rd16(b, 4);
    size_t rec = 0;
    // The table directory starts at byte 12 with 16 bytes per entry: tag, checksum, offset at +8
    // and length at +12.
    for (uint16_t i = 0; i < numTables; ++i)
        if (std::string(b.begin() + 12 + 16 * i, b.begin() + 16 + 16 * i) == "name") rec = 12 + 16 * i;
    // Entries start at 12 or later, so 0 can stand for a font without a name table.
    if (!rec) return {};
    // The PostScript name, id 6, may not contain spaces: "My Font" becomes "MyFont".
    std::string ps;
    for (char c : family)
        if (c != ' ') ps += c;
    const std::pair<uint16_t, std::string> names[] = {{1, family}, {2, "Regular"}, {4, family}, {6, ps}};
    std::vector<unsigned char> table, strings;
    put16(table, 0);
    put16(table, 4);
    // The strings begin after the 6-byte header and four 12-byte records, at 54.
    put16(table, 6 + 12 * 4);
    for (const auto& n : names) {
        // Taken before the string is appended, so it marks where this one starts.
        const uint16_t offset = static_cast<uint16_t>(strings.size());
        // Each char becomes one two-byte UTF-16 unit, which suits ASCII names only and makes the
        // length 2 * size.
        for (char c : n.second) put16(strings, static_cast<unsigned char>(c));
        for (uint16_t v : {uint16_t(3), uint16_t(1), uint16_t(0x409), n.first,
                           static_cast<uint16_t>(2 * n.second.size()), offset})
            put16(table, v);
    }
    table.insert(table.end(), strings.begin(), strings.end());
    while (b.size() % 4) b.push_back(0);
    // The new table goes at the end, on a 4-byte boundary, so no other table moves. The size must
    // be read after the padding and before the append.
    wr32(b, rec + 8, static_cast<uint32_t>(b.size()));
    wr32(b, rec + 12, static_cast<uint32_t>(table.size()));
    b.insert(b.end(), table.begin(), table.end());
    return b;
}

// A TrueType collection holding the one font: a 16-byte header, then the font with every
// table offset moved by 16.
inline std::vector<unsigned char> collectionOf(const std::vector<unsigned char>& font) {
    static const unsigned char head[16] = {'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 16};
    std::vector<unsigned char> b(16 + font.size());
    std::copy(head, head + 16, b.begin());
    std::copy(font.begin(), font.end(), b.begin() + 16);
    const uint16_t numTables = rd16(font, 4);
    for (uint16_t i = 0; i < numTables; ++i) {
        // Skips the collection header, the font's own 12-byte header and i entries, then 8 bytes
        // to the offset field: 36 for the first table. Offsets in a collection count from the
        // start of the file, hence the added 16.
        const size_t at = 16 + 12 + 16 * static_cast<size_t>(i) + 8;
        wr32(b, at, rd32(b, at) + 16);
    }
    return b;
}

}  // namespace texttest
