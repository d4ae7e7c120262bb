// The known image files and the clipping of pixel data.
#include <cstring>
#include <set>
#include <string>

#include "disp/image.h"
#include "norx_core.h"

namespace {
// Built empty at start-up; the host's files join as it names them.
std::set<std::string>& knownFiles() {
    static std::set<std::string> files;
    return files;
}
}  // namespace

i32 diImageFileExists(const char* path) { return path && knownFiles().count(path) ? 1 : 0; }

void diImageFileListClear() { knownFiles().clear(); }

i32 diImageClipPixelData(i32 srcWidth, i32 srcHeight, const void* src, i32 w, i32 h, unsigned char** out) {
    if (!src || !out || w < 0 || h < 0 || srcWidth < 0 || srcHeight < 0) return 1;
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    if (const i32 r = LuMemAlloc(bytes + 1, out)) return r;
    std::memset(*out, 0, bytes + 1);
    const i32 cw = w < srcWidth ? w : srcWidth;
    const i32 ch = h < srcHeight ? h : srcHeight;
    const unsigned char* s = static_cast<const unsigned char*>(src);
    for (i32 y = 0; y < ch; ++y)
        std::memcpy(*out + static_cast<size_t>(y) * w * 4, s + static_cast<size_t>(y) * srcWidth * 4,
                    static_cast<size_t>(cw) * 4);
    return 0;
}
