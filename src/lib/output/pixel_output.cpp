// Pixel buffers and depth grids to files: the own 24-bit BMP writer, other formats through
// the image library, grey depth images and x y z text.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "disp/image.h"
#include "norx_core.h"
#include "core/util/replace_file.h"

namespace {
void put16(u8* p, unsigned v) {
    p[0] = static_cast<u8>(v);
    p[1] = static_cast<u8>(v >> 8);
}
void put32(u8* p, unsigned v) {
    put16(p, v & 0xffff);
    put16(p + 2, v >> 16);
}

// The extension of the file name (after the last "." of its last component), or "".
std::string extensionOf(const char* path) {
    const char* name = std::strrchr(path, '/');
    name = name ? name + 1 : path;
    const char* dot = std::strrchr(name, '.');
    if (!dot) return "";
    std::string e(dot);
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

bool writeAll(FILE* f, const void* p, size_t n) { return std::fwrite(p, 1, n, f) == n; }
}  // namespace

i32 diOSRPixels2Bmp(i32 w, i32 h, const unsigned char* pixels, const char* path) {
    // A header-only file would stand where the caller expects a picture.
    if (!pixels || !path || w < 0 || h < 0) return 1;
    const size_t pad = static_cast<size_t>(w % 4);
    const size_t rowBytes = 3 * static_cast<size_t>(w) + pad;
    const size_t fileSize = 54 + static_cast<size_t>(h) * rowBytes;
    // The header holds the size in 32 bits.
    if (fileSize > 0xFFFFFFFFu) return 1;
    ReplaceFile f;
    if (!f.open(path, "wb")) return 1;
    u8 head[54] = {'B', 'M'};
    put32(head + 2, static_cast<unsigned>(fileSize));
    put32(head + 10, 54);
    put32(head + 14, 40);
    put32(head + 18, static_cast<unsigned>(w));
    put32(head + 22, static_cast<unsigned>(h));
    put16(head + 26, 1);
    put16(head + 28, 24);
    put32(head + 38, 3780);
    put32(head + 42, 3780);
    bool ok = writeAll(f.stream(), head, sizeof head);
    std::vector<u8> row(rowBytes, 0);
    for (size_t y = 0; ok && y < static_cast<size_t>(h); ++y) {
        const unsigned char* src = pixels + y * static_cast<size_t>(w) * 4;
        for (size_t x = 0; x < static_cast<size_t>(w); ++x) {
            row[3 * x] = src[4 * x + 2];
            row[3 * x + 1] = src[4 * x + 1];
            row[3 * x + 2] = src[4 * x];
        }
        ok = writeAll(f.stream(), row.data(), rowBytes);
    }
    // A cut file would read as a damaged image: the old one stays instead.
    return f.commit(ok) ? 0 : 1;
}

i32 diOSRPixels2File(i32 w, i32 h, const unsigned char* pixels, const char* path) {
    if (!path) return 1;
    const std::string ext = extensionOf(path);
    // A name without an extension gets the own writer: the image library would not know a format.
    if (ext.empty() || ext == ".bmp") return diOSRPixels2Bmp(w, h, pixels, path);
    return diImageSave(path, w, h, pixels);
}

i32 diOSRDepth2Bmp(i32 w, i32 h, const float* limits, const float* depth, const char* path) {
    if (w < 1 || h < 1 || !limits || !depth) return 1;
    unsigned char* px = nullptr;
    if (const i32 r = LuMemAlloc(static_cast<size_t>(w) * static_cast<size_t>(h) * 4 + 4, &px)) return r;
    diPixelEffect_Depth2Color(w, h, limits, depth, px);
    const i32 r = diOSRPixels2Bmp(w, h, px, path);
    LuMemFree(&px);
    return r;
}

i32 diOSRDepth2file(i32 w, i32 h, double step, const float* limits, const float* heights, const char* path) {
    if (!path || !limits || !heights || w < 0 || h < 0) return 1;
    ReplaceFile f;
    if (!f.open(path, "w")) return 1;
    bool ok = true;
    char line[128];
    for (i32 r = 0; ok && r < h; ++r)
        for (i32 c = 0; ok && c < w; ++c) {
            // Locale-free numbers: a decimal comma would split each value in two.
            const int n = LuSprintf(line, sizeof line, "%f %f %f\n", limits[0] + c * step, limits[2] + r * step,
                                    static_cast<double>(heights[static_cast<size_t>(r) * w + c]));
            ok = n == 0 && writeAll(f.stream(), line, std::strlen(line));
        }
    return f.commit(ok) ? 0 : 1;
}
