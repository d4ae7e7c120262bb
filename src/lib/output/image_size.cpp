// Image sizes and grey-level arrays, through the host or the image library.
#include <magick/MagickCore.h>
#include <unistd.h>

#include <cstring>

#include "disp/callbacks.h"
#include "disp/image.h"
#include "norx_core.h"
#include "RT/image_library.h"
#include "RT/magick_files.h"

namespace {
// A host that sets no test callback reads nothing, and an answer other than 1 leaves the file to
// the image library.
bool hostReads(const char* path) { return LgDspPtrs.dspHostImageTest && LgDspPtrs.dspHostImageTest(path) == 1; }

// Whether the file can be read; reported when not.
bool readable(const char* path) {
    // An empty name is refused without asking the system.
    if (*path && access(path, R_OK) == 0) return true;
    diImageReportUnreadable(path);
    return false;
}
}  // namespace

// Returns 0 and fills both sizes, or 1 with them untouched when the image library finds no usable
// picture. For a file the host reads, its answer is passed on as it is.
i32 diImageSize(const char* file, i32* width, i32* height) {
    if (!file || !width || !height) return 1;
    if (hostReads(file)) return LgDspPtrs.dspHostImageSize(file, width, height);
    if (!readable(file)) return 1;
    ExceptionInfo* ex = AcquireExceptionInfo();
    Image* img = diMagickReadFile(file, true, ex);
    // A file of no pixels (or more than the answer holds) is no image.
    const bool ok = img && img->columns >= 1 && img->rows >= 1 && img->columns <= 0x7fffffff &&
                    img->rows <= 0x7fffffff;
    // Both sides are now known to fit an i32, so the casts lose nothing.
    if (ok) {
        *width = static_cast<i32>(img->columns);
        *height = static_cast<i32>(img->rows);
    }
    // An image may exist and still be refused, so it is destroyed whatever ok says.
    if (img) DestroyImage(img);
    if (!ok) {
        CatchException(ex);
        diImageReportUnreadable(file);
    }
    DestroyExceptionInfo(ex);
    return ok ? 0 : 1;
}

// Reads a picture as rows of one grey byte per pixel, top row first. A null out asks for the sizes
// alone, which are set even if the rows then fail.
i32 diImgArrayLoad(const char* path, i32* width, i32* height, u8*** out) {
    if (!path || !width || !height) return 1;
    if (hostReads(path)) return LgDspPtrs.dspHostImageArray(path, width, height, out);
    if (!readable(path)) return 1;
    ExceptionInfo* ex = AcquireExceptionInfo();
    Image* img = diMagickReadFile(path, false, ex);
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
            // A single allocation, so one release of *out frees table and rows together. For 4 x 3
            // with 8-byte pointers that is 24 + 12 + 1 bytes, and rows[1] points 4 bytes after
            // rows[0].
            r = LuMemAlloc(table + static_cast<size_t>(w) * static_cast<size_t>(h) + 1, &block);
            if (r == 0) {
                // Must precede the pixel reads: in grey the red channel carries the grey level,
                // which is why the loop takes red alone.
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
                // A row that cannot be read discards the whole block, and *out is left as it was.
                if (r) LuMemFree(&block);
                else *out = rows;
            }
        }
        DestroyImage(img);
    }
    DestroyExceptionInfo(ex);
    return r;
}
