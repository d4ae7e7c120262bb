// Small BMP files for the background and bitmap tests: 8-bit (or 4-bit) with a colour table or
// 24-bit, bottom row first, each pixel given by a function of (x, y) from the top left.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace plottest {

struct BmpColor {
    uint8_t r, g, b;
};

// 8-bit with the table when it is given (pixel() answers indexes), else 24-bit (pixel()
// answers colours as 0xRRGGBB); 4-bit indexes when asked, two pixels a byte, the left one in
// the high nibble. False when the file cannot be written.
inline bool writeBmp(const std::string& file, int w, int h, const std::vector<BmpColor>& table,
                     const std::function<uint32_t(int, int)>& pixel, int indexBits = 8) {
    const bool indexed = !table.empty();
    const int bits = indexed ? indexBits : 24;
    const uint32_t stride = ((uint32_t(w) * uint32_t(bits) + 31) & ~31u) / 8;
    const uint32_t tableBytes = indexed ? 4 * uint32_t(table.size()) : 0;
    const uint32_t off = 54 + tableBytes, size = off + stride * uint32_t(h);
    std::vector<uint8_t> b;
    auto u16 = [&](uint32_t v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); };
    auto u32 = [&](uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    b.push_back('B'), b.push_back('M');
    u32(size), u32(0), u32(off);
    u32(40), u32(uint32_t(w)), u32(uint32_t(h)), u16(1), u16(uint32_t(bits)), u32(0), u32(stride * uint32_t(h));
    u32(2835), u32(2835), u32(uint32_t(table.size())), u32(0);
    for (const BmpColor& c : table) b.insert(b.end(), {c.b, c.g, c.r, 0});
    for (int y = h - 1; y >= 0; --y) {
        const size_t start = b.size();
        for (int x = 0; x < w; ++x) {
            const uint32_t v = pixel(x, y);
            if (bits == 4 && x % 2) b.back() = uint8_t(b.back() | (v & 0xF));
            else if (bits == 4) b.push_back(uint8_t(v << 4));
            else if (indexed) b.push_back(uint8_t(v));
            else b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16)});
        }
        b.resize(start + stride, 0);
    }
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace plottest
