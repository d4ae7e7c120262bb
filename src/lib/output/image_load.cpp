// Images read into RGBA8 buffers for GL upload, through the host or the image library.
#include <epoxy/gl.h>
#include <magick/MagickCore.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "disp/callbacks.h"
#include "disp/image.h"
#include "norx_core.h"
#include "norx_gl.h"
#include "output/image_reports.h"

namespace {
// Smallest power of two not below v: 300 gives 512, and 0 gives 1. The bound in the loop keeps the
// shift from running into the sign bit.
i32 pow2AtLeast(i32 v) {
    i32 p = 1;
    while (p < v && p < (1 << 30)) p <<= 1;
    return p;
}

// Size and both times must all match the values kept from the last load; a stored size of -1
// matches no file.
bool sameFile(const DimageBuf* img, const struct stat& st) {
    return img->fileSize == static_cast<long long>(st.st_size) &&
           img->fileMtime == static_cast<long long>(st.st_mtime) &&
           img->fileCtime == static_cast<long long>(st.st_ctime);
}

// Scales an image whose larger side is beyond the GPU's limit down to it, keeping the aspect.
Image* limitToTexture(Image* im, ExceptionInfo* ex) {
    // Takes over im: the caller must go on with the returned pointer, because a successful scaling
    // destroys the original.
    const size_t maxTex = static_cast<size_t>(QmGLMaxTextureSize());
    const size_t big = std::max(im->columns, im->rows);
    if (maxTex == 0 || big <= maxTex) return im;
    const double f = static_cast<double>(maxTex) / static_cast<double>(big);
    // The larger side takes the limit itself, so rounding cannot push it over. With a limit of
    // 4096, 5000 x 3000 becomes 4096 x 2458.
    size_t w = im->columns >= im->rows ? maxTex : static_cast<size_t>(im->columns * f + 0.5);
    size_t h = im->rows > im->columns ? maxTex : static_cast<size_t>(im->rows * f + 0.5);
    // A very thin image could round to nothing: 10000 x 1 at a limit of 4096 gives a height of 0,
    // which is raised to 1.
    Image* scaled = ScaleImage(im, std::max<size_t>(w, 1), std::max<size_t>(h, 1), ex);
    // When scaling fails the unscaled image is returned, still valid and still the caller's to
    // destroy.
    if (!scaled) return im;
    DestroyImage(im);
    return scaled;
}

// Image rows from the last to the first, so that the buffer's first row is the bottom row.
bool copyPixels(Image* im, DimageBuf* img, ExceptionInfo* ex) {
    const i32 w = img->width;
    for (i32 y = 0; y < img->height; ++y) {
        const PixelPacket* p = GetVirtualPixels(im, 0, img->height - 1 - y, static_cast<size_t>(w), 1, ex);
        if (!p) return false;
        // Rows are bufWidth apart, not width: a texture 300 wide has rows of 512 pixels, and the
        // 212 on the right keep the zeros from diImageSet.
        u8* dst = img->pixels + static_cast<size_t>(y) * img->bufWidth * 4;
        for (i32 x = 0; x < w; ++x) {
            dst[4 * x] = ScaleQuantumToChar(GetPixelRed(p + x));
            dst[4 * x + 1] = ScaleQuantumToChar(GetPixelGreen(p + x));
            dst[4 * x + 2] = ScaleQuantumToChar(GetPixelBlue(p + x));
            // Without a matte channel the image has no alpha of its own, so the pixel counts as
            // opaque.
            dst[4 * x + 3] = im->matte ? ScaleQuantumToChar(GetPixelAlpha(p + x)) : 255;
        }
    }
    return true;
}
}  // namespace

// Sets the sizes and clears the buffer for new pixels. Textures get sides rounded up to powers of
// two, while width and height keep the picture's real size.
i32 diImageSet(DimageBuf* img, i32 format, i32 width, i32 height) {
    if (!img || width < 0 || height < 0) return 1;
    img->glFormat = static_cast<u32>(format);
    img->width = width;
    img->height = height;
    img->bufWidth = img->texture ? pow2AtLeast(width) : width;
    img->bufHeight = img->texture ? pow2AtLeast(height) : height;
    const size_t need = static_cast<size_t>(img->bufWidth) * static_cast<size_t>(img->bufHeight) * 4;
    // The buffer only grows: a smaller image reuses the block, and capacity still tells how much
    // it holds.
    if (need > img->capacity || !img->pixels) {
        u8* p = img->pixels;
        if (LuMemResize(need + 1, &p) != 0) return 1;
        img->pixels = p;
        img->capacity = need;
    }
    // Clears the padding as well, so nothing of an earlier, larger image shows beyond the new one.
    std::memset(img->pixels, 0, need);
    img->loaded = 1;
    return 0;
}

// Rewrites only the alpha bytes, in place. Edge pixels of a texture come first, then the
// transparent colour, then the overall opacity.
void diImageAlpha(DimageBuf* img) {
    if (!img || !img->loaded || !img->pixels) return;
    // The fraction is cut off: an opacity of 0.5 gives 127.
    const u8 a = static_cast<u8>(static_cast<int>(img->opacity * 255.0f));
    const bool png = std::strstr(img->path, ".png") || std::strstr(img->path, ".PNG");
    for (i32 y = 0; y < img->height; ++y)
        for (i32 x = 0; x < img->width; ++x) {
            u8* p = img->pixels + (static_cast<size_t>(y) * img->bufWidth + x) * 4;
            const bool edge = x == 0 || y == 0 || x == img->width - 1 || y == img->height - 1;
            if (img->texture && edge)
                p[3] = 0;
            else if (img->transFlag && p[0] == img->trans[0] && p[1] == img->trans[1] && p[2] == img->trans[2])
                p[3] = 0;
            else
                p[3] = png ? std::min(p[3], a) : a;
        }
}

// Returns 0 when img holds the picture. The host is asked first; otherwise the file is decoded,
// unless it is unchanged since the last load.
i32 diImageLoad(i32 limitToGL, DimageBuf* img) {
    if (!img) return 1;
    diMagickStart();
    if (LgDspPtrs.dspHostImageTest && LgDspPtrs.dspHostImageTest(img->path) == 1) {
        const i32 r = LgDspPtrs.dspHostImageRead(img->path, img);
        diImageAlpha(img);
        return r;
    }
    struct stat st {};
    if (access(img->path, R_OK) != 0 || stat(img->path, &st) != 0) {
        diImageReportUnreadable(img->path);
        return 1;
    }
    if (img->loaded && sameFile(img, st)) return 0;
    // Stored before decoding; a failure further down overwrites the size so that the next call
    // reads again.
    img->fileSize = static_cast<long long>(st.st_size);
    img->fileMtime = static_cast<long long>(st.st_mtime);
    img->fileCtime = static_cast<long long>(st.st_ctime);
    ImageInfo* info = CloneImageInfo(nullptr);
    ExceptionInfo* ex = AcquireExceptionInfo();
    // Stays 1 until the pixels have been copied, so each earlier failure is returned as one.
    i32 r = 1;
    // A name cut at the image library's limit would read another file.
    if (LuStrToUTF8(img->path, info->filename, MaxTextExtent) == 0) {
        Image* im = ReadImage(info, ex);
        // Must come before diImageSet, which takes the buffer size from the image as it is now.
        if (im && limitToGL) im = limitToTexture(im, ex);
        if (!im) {
            CatchException(ex);
            diImageReportUnreadable(img->path);
        } else {
            if (diImageSet(img, GL_RGBA, static_cast<i32>(im->columns), static_cast<i32>(im->rows)) == 0) {
                img->glType = GL_UNSIGNED_BYTE;
                r = copyPixels(im, img, ex) ? 0 : 1;
                diImageAlpha(img);
            }
            DestroyImage(im);
        }
    } else {
        diImageReportUnreadable(img->path);
    }
    // A failed read must not pass as "unchanged" on the next try.
    if (r) img->fileSize = -1;
    DestroyExceptionInfo(ex);
    DestroyImageInfo(info);
    return r;
}
