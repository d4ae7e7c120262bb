// Image sizes and grey-level arrays, through the host or the image library.
#include <magick/MagickCore.h>
#include <unistd.h>

#include <cstring>

#include "disp/callbacks.h"
#include "disp/image.h"
#include "norx_core.h"
#include "RT/image_library.h"

namespace {
bool hostReads(const char* path) { return LgDspPtrs.dspHostImageTest && LgDspPtrs.dspHostImageTest(path) == 1; }

// The image info for a readable file whose name the image library keeps whole; null otherwise
// (reported).
ImageInfo* infoFor(const char* path) {
    if (access(path, R_OK) != 0 || std::strlen(path) >= MaxTextExtent) {
        diImageReportUnreadable(path);
        return nullptr;
    }
    diMagickStart();
    ImageInfo* info = CloneImageInfo(nullptr);
    CopyMagickString(info->filename, path, MaxTextExtent);
    return info;
}
}  // namespace

i32 diImageSize(const char* file, i32* width, i32* height) {
    if (!file || !width || !height) return 1;
    if (hostReads(file)) return LgDspPtrs.dspHostImageSize(file, width, height);
    ImageInfo* info = infoFor(file);
    if (!info) return 1;
    ExceptionInfo* ex = AcquireExceptionInfo();
    Image* img = PingImage(info, ex);
    const bool ok = img != nullptr;
    if (ok) {
        *width = static_cast<i32>(img->columns);
        *height = static_cast<i32>(img->rows);
        DestroyImage(img);
    } else {
        CatchException(ex);
        diImageReportUnreadable(file);
    }
    DestroyExceptionInfo(ex);
    DestroyImageInfo(info);
    return ok ? 0 : 1;
}

i32 diImgArrayLoad(const char* path, i32* width, i32* height, u8*** out) {
    if (!path || !width || !height) return 1;
    if (hostReads(path)) return LgDspPtrs.dspHostImageArray(path, width, height, out);
    ImageInfo* info = infoFor(path);
    if (!info) return 1;
    ExceptionInfo* ex = AcquireExceptionInfo();
    Image* img = ReadImage(info, ex);
    i32 r = 1;
    if (!img) {
        CatchException(ex);
        diImageReportUnreadable(path);
    } else {
        const i32 w = static_cast<i32>(img->columns), h = static_cast<i32>(img->rows);
        *width = w;
        *height = h;
        r = 0;
        if (out) {
            // One block: the row table, then the rows.
            const size_t table = sizeof(u8*) * static_cast<size_t>(h);
            u8* block = nullptr;
            r = LuMemAlloc(table + static_cast<size_t>(w) * static_cast<size_t>(h) + 1, &block);
            if (r == 0) {
                TransformImageColorspace(img, GRAYColorspace);
                u8** rows = reinterpret_cast<u8**>(block);
                u8* data = block + table;
                for (i32 y = 0; y < h && r == 0; ++y) {
                    rows[y] = data + static_cast<size_t>(y) * w;
                    const PixelPacket* p = GetVirtualPixels(img, 0, y, static_cast<size_t>(w), 1, ex);
                    if (!p) {
                        r = 1;
                        break;
                    }
                    for (i32 x = 0; x < w; ++x) rows[y][x] = ScaleQuantumToChar(GetPixelRed(p + x));
                }
                if (r) LuMemFree(&block);
                else *out = rows;
            }
        }
        DestroyImage(img);
    }
    DestroyExceptionInfo(ex);
    DestroyImageInfo(info);
    return r;
}
