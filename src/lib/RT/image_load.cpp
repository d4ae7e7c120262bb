// Reading image files into RGBA8 buffers through ImageMagick, and the alpha rules applied
// to every load.
#include "disp/image.h"

#include <epoxy/gl.h>
#include <magick/MagickCore.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "disp/callbacks.h"
#include "disp/output.h"
#include "RT/image_library.h"
#include "RT/magick_files.h"
#include "core/util/pow2.h"
#include "norx_core.h"
#include "platform/platform.h"

namespace {

// The change time is compared too, so a file swapped for one of equal size with its modification
// time preserved still counts as changed.
bool samePixels(const DimageStat& a, const DimageStat& b) {
    return a.size == b.size && a.mtime == b.mtime && a.ctime == b.ctime;
}

// Returns 0 when no limit can be found, which diImageLoad takes as no reason to scale.
i32 maxTextureSize() {
    // GL state can be read only while a context is current.
    if (!wglGetCurrentContext()) return 0;
    GLint m = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m);
    return m;
}

// Copies the image into the record's buffer, bottom row first.
bool readRows(Image* img, DimageRec* rec, ExceptionInfo* ex) {
    const i32 w = static_cast<i32>(img->columns), h = static_cast<i32>(img->rows);
    const bool matte = img->matte != MagickFalse;
    for (i32 y = 0; y < h; ++y) {
        // The library counts rows from the top, GL textures from the bottom. With three rows,
        // source rows 2, 1, 0 fill buffer rows 0, 1, 2.
        const PixelPacket* p = GetVirtualPixels(img, 0, h - 1 - y, img->columns, 1, ex);
        if (!p) return false;
        // Rows are texWidth pixels apart, not width. Any padding to the right keeps the zeros
        // diImageSet wrote.
        u8* out = rec->pixels + static_cast<size_t>(y) * rec->texWidth * 4;
        for (i32 x = 0; x < w; ++x, ++p, out += 4) {
            out[0] = ScaleQuantumToChar(GetPixelRed(p));
            out[1] = ScaleQuantumToChar(GetPixelGreen(p));
            out[2] = ScaleQuantumToChar(GetPixelBlue(p));
            out[3] = matte ? ScaleQuantumToChar(GetPixelAlpha(p)) : 255;
        }
    }
    return true;
}

}  // namespace

// Sets the record's sizes and gives it a zeroed RGBA buffer; returns 0 on success and 1 on
// failure. With notRect set, the buffer's sides come from dspPow2AtLeast while width and height
// keep the image's own size.
i32 diImageSet(DimageRec* rec, i32 format, i32 width, i32 height) {
    if (!rec || width < 0 || height < 0) return 1;
    rec->format = format;
    rec->width = width;
    rec->height = height;
    rec->texWidth = rec->notRect ? dspPow2AtLeast(width) : width;
    rec->texHeight = rec->notRect ? dspPow2AtLeast(height) : height;
    const size_t bytes = static_cast<size_t>(rec->texWidth) * rec->texHeight * 4;
    // Keeps the byte count within the i32 capacity. 16384 x 16384 needs 1073741824 bytes and
    // passes; 32768 x 16384 needs 2147483648 and is refused.
    if (bytes > 0x7fffffffu) return 1;
    // The buffer only grows: a smaller image reuses the present one, and capacity keeps the larger
    // figure.
    if (static_cast<size_t>(rec->capacity) < bytes || !rec->pixels) {
        u8* p = rec->pixels;
        if (LuMemResize(bytes, &p) != 0) return 1;
        rec->pixels = p;
        rec->capacity = static_cast<i32>(bytes);
    }
    std::memset(rec->pixels, 0, bytes);
    // Set before any image data is in place, so a caller whose copy then fails has to clear it
    // again, as diImageLoad does.
    rec->loaded = 1;
    return 0;
}

void diImageAlpha(DimageRec* rec) {
    if (!rec || !rec->loaded || !rec->pixels) return;
    const float o = std::clamp(rec->opacity, 0.0f, 1.0f);
    // The fraction is cut off, so an opacity of 0.5 gives 127.
    const u8 a = static_cast<u8>(static_cast<int>(o * 255));
    const bool png = std::strstr(rec->name, ".png") || std::strstr(rec->name, ".PNG");
    const i32 w = rec->width, h = rec->height;
    for (i32 y = 0; y < h; ++y) {
        u8* px = rec->pixels + static_cast<size_t>(y) * rec->texWidth * 4;
        for (i32 x = 0; x < w; ++x, px += 4) {
            // The first matching case wins: the outer pixel border of a notRect image, then the
            // transparent colour, then the opacity. For PNG names the opacity can only lower the
            // present alpha: with a = 127, 200 becomes 127 and 50 stays. Raising the opacity later
            // therefore needs the pixels loaded afresh. Other images have their alpha overwritten.
            if (rec->notRect && (x == 0 || y == 0 || x == w - 1 || y == h - 1)) px[3] = 0;
            else if (rec->transFlag && px[0] == rec->transColor[0] && px[1] == rec->transColor[1] &&
                     px[2] == rec->transColor[2]) px[3] = 0;
            else px[3] = png ? std::min(px[3], a) : a;
        }
    }
}

// Returns 0 when the record holds the file's pixels, 2 when the path is not a readable regular
// file, and 1 for other failures here. A host that claims the name supplies its own result.
i32 diImageLoad(i32 limitToGL, DimageRec* rec) {
    if (!rec) return 1;
    diMagickStart();
    // The name is used as a C string from here on, so its end is enforced first.
    rec->name[sizeof rec->name - 1] = '\0';
    if (LgDspPtrs.dspHostImageTest && LgDspPtrs.dspHostImageTest(rec->name) == 1) {
        const i32 r = LgDspPtrs.dspHostImageRead(rec->name, rec);
        diImageAlpha(rec);
        return r;
    }
    struct stat st {};
    if (rec->name[0] == '\0' || access(rec->name, R_OK) != 0 || stat(rec->name, &st) != 0 || !S_ISREG(st.st_mode)) {
        diImageReportUnreadable(rec->name);
        return 2;
    }
    const DimageStat now{static_cast<int64_t>(st.st_size), static_cast<int64_t>(st.st_mtime),
                         static_cast<int64_t>(st.st_ctime)};
    // An unchanged file is not decoded again; the pixels and their alpha stay exactly as they are.
    if (rec->loaded && rec->pixels && samePixels(now, rec->stat)) return 0;
    // Stored ahead of decoding and zeroed again at the end on failure, so a failed load is retried
    // instead of passing for unchanged.
    rec->stat = now;

    ExceptionInfo* ex = AcquireExceptionInfo();
    Image* img = diMagickReadFile(rec->name, false, ex);
    i32 result = 1;
    if (!img) {
        diImageReportUnreadable(rec->name);
    } else {
        const i32 maxSize = limitToGL ? maxTextureSize() : 0;
        const size_t big = std::max(img->columns, img->rows);
        if (maxSize > 0 && big > static_cast<size_t>(maxSize)) {
            // One factor serves both sides to keep the proportions. With a limit of 4096, 10000 x
            // 3000 gives 0.4096 and 4096 x 1229. The minimum of 1 matters for thin images: 10000 x
            // 1 would otherwise get a height of 0.
            const double s = double(maxSize) / double(big);
            const size_t cw = std::max<size_t>(1, static_cast<size_t>(img->columns * s + 0.5));
            const size_t ch = std::max<size_t>(1, static_cast<size_t>(img->rows * s + 0.5));
            Image* scaled = ScaleImage(img, cw, ch, ex);
            // If scaling fails, the image goes on at its full size.
            if (scaled) {
                DestroyImage(img);
                img = scaled;
            }
        }
        // The bound applies even without a GL limit and keeps the casts to i32 in range.
        if (img->columns <= 16384 && img->rows <= 16384 &&
            diImageSet(rec, GL_RGBA, static_cast<i32>(img->columns), static_cast<i32>(img->rows)) == 0) {
            rec->type = GL_UNSIGNED_BYTE;
            if (readRows(img, rec, ex)) {
                diImageAlpha(rec);
                result = 0;
            } else {
                // diImageSet has already marked the record loaded, but its rows are incomplete.
                rec->loaded = 0;
            }
        }
        DestroyImage(img);
    }
    if (result != 0) rec->stat = DimageStat{0, 0, 0};
    DestroyExceptionInfo(ex);
    return result;
}
