// The pixel size of an image file.
#include <magick/MagickCore.h>

#include "disp/output.h"

i32 diImageSize(const char* file, i32* width, i32* height) {
    if (!file || !width || !height) return 1;
    if (!IsMagickCoreInstantiated()) MagickCoreGenesis(nullptr, MagickFalse);
    ImageInfo* info = CloneImageInfo(nullptr);
    ExceptionInfo* ex = AcquireExceptionInfo();
    CopyMagickString(info->filename, file, MaxTextExtent);
    Image* img = PingImage(info, ex);
    const bool ok = img != nullptr;
    if (ok) {
        *width = static_cast<i32>(img->columns);
        *height = static_cast<i32>(img->rows);
        DestroyImage(img);
    }
    DestroyExceptionInfo(ex);
    DestroyImageInfo(info);
    return ok ? 0 : 1;
}
