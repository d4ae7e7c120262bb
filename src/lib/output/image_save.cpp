// Pixel buffers written through the image library, the format following the file name.
#include <magick/MagickCore.h>

#include <cstring>

#include "disp/image.h"
#include "norx_core.h"
#include "RT/image_library.h"
#include "RT/magick_files.h"

i32 diImageSave(const char* path, i32 w, i32 h, const unsigned char* pixels) {
    if (!path || !pixels || w < 1 || h < 1) return 1;
    diMagickStart();
    // The image library asserts instead of failing when its policy refuses the size.
    if (!diMagickSizeAllowed(w, h)) return 1;
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    unsigned char* flipped = nullptr;
    if (LuMemAlloc(rowBytes * static_cast<size_t>(h) + 1, &flipped) != 0) return 1;
    // The caller's buffer is bottom row first and stays untouched: the copy is top row first.
    for (i32 y = 0; y < h; ++y)
        std::memcpy(flipped + static_cast<size_t>(y) * rowBytes, pixels + static_cast<size_t>(h - 1 - y) * rowBytes,
                    rowBytes);
    ExceptionInfo* ex = AcquireExceptionInfo();
    Image* im = ConstituteImage(static_cast<size_t>(w), static_cast<size_t>(h), "RGBA", CharPixel, flipped, ex);
    i32 r = 1;
    if (im) {
        TransformImageColorspace(im, sRGBColorspace);
        r = diMagickWriteFile(im, path, ex) ? 0 : 1;
        DestroyImage(im);
    }
    if (r) CatchException(ex);
    DestroyExceptionInfo(ex);
    LuMemFree(&flipped);
    return r;
}
