/*
 * Reads, probes and writes image files by handing ImageMagick an open stream and a coder name.
 * Reading takes the coder from the file's first bytes and falls back to the extension, while
 * writing goes by the extension alone. Both set up the library's ImageInfo through one helper, and
 * causes of failure go into the caller's ExceptionInfo. The stream belongs to this code and must
 * stay open until the library call returns; an image that was read belongs to the caller.
 */
#include "RT/magick_files.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "RT/image_library.h"
#include "core/util/replace_file.h"

namespace {
// The stream and the coder go to the library; its name is the coder alone ("PNG:"), which
// names no file.
void bind(ImageInfo* info, FILE* f, const std::string& coder) {
    info->file = f;
    CopyMagickString(info->magick, coder.c_str(), MaxTextExtent);
    CopyMagickString(info->filename, (coder + ":").c_str(), MaxTextExtent);
    // affirm marks the coder as an explicit choice, and adjoin off limits a writer to the one
    // image instead of a whole list.
    info->affirm = MagickTrue;
    info->adjoin = MagickFalse;
}

// Without an ExceptionInfo the cause is dropped; the callers still report failure by their return
// value.
void fail(ExceptionInfo* ex, ExceptionType type, const char* reason, const char* path) {
    if (ex) ThrowMagickException(ex, GetMagickModule(), type, reason, "`%s'", path ? path : "");
}

// The coder the first bytes of the stream show; "" when none does. The stream is put back
// at its start.
std::string coderOfContent(FILE* f) {
    unsigned char head[8192];
    const size_t n = std::fread(head, 1, sizeof head, f);
    // The decoder reads from this same stream, so it must start at the first byte again. rewind
    // also clears the end-of-file mark that a short file leaves.
    std::rewind(f);
    if (n == 0) return "";
    char name[MaxTextExtent] = "";
    // The coders' own signature tests come first, and the library's table of magic numbers is
    // consulted only when none of them matches.
    if (GetImageMagick(head, n, name) == MagickTrue && name[0]) return name;
    ExceptionInfo* sans = AcquireExceptionInfo();
    const MagicInfo* m = GetMagicInfo(head, n, sans);
    std::string out = m && GetMagicName(m) ? GetMagicName(m) : "";
    DestroyExceptionInfo(sans);
    return out;
}
}  // namespace

std::string diMagickCoderOf(const char* path, bool forWrite) {
    if (!path) return "";
    // Only the last part of the path counts: "a.dir/photo" has no extension, "x.tar.png" gives
    // "PNG", and "photo." gives nothing.
    const char* base = std::strrchr(path, '/');
    base = base ? base + 1 : path;
    const char* dot = std::strrchr(base, '.');
    if (!dot || !dot[1]) return "";
    std::string coder(dot + 1);
    for (char& c : coder) {
        // One character that is not a letter or digit rejects the extension, so something like
        // "png[0]" never reaches the library's coder lookup.
        if (!std::isalnum(static_cast<unsigned char>(c))) return "";
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    diMagickStart();
    ExceptionInfo* sans = AcquireExceptionInfo();
    const MagickInfo* m = GetMagickInfo(coder.c_str(), sans);
    DestroyExceptionInfo(sans);
    if (!m) return "";
    if (forWrite ? GetImageEncoder(m) == nullptr : GetImageDecoder(m) == nullptr) return "";
    return coder;
}

Image* diMagickReadFile(const char* path, bool ping, ExceptionInfo* ex) {
    if (!path || !*path) {
        fail(ex, FileOpenError, "no file name", path);
        return nullptr;
    }
    struct stat st {};
    // The file type is checked before opening, since fopen on a named pipe could block and a
    // directory holds no image.
    FILE* f = stat(path, &st) == 0 && S_ISREG(st.st_mode) ? std::fopen(path, "rb") : nullptr;
    if (!f) {
        fail(ex, FileOpenError, "cannot open the image file", path);
        return nullptr;
    }
    diMagickStart();
    std::string coder = coderOfContent(f);
    // Content outranks the name: JPEG data in "a.png" is read as JPEG, and the extension serves
    // only when the bytes show nothing.
    if (coder.empty()) coder = diMagickCoderOf(path, false);
    Image* im = nullptr;
    if (coder.empty()) {
        fail(ex, MissingDelegateError, "no coder for the image file", path);
    } else {
        ImageInfo* info = CloneImageInfo(nullptr);
        bind(info, f, coder);
        im = ping ? PingImage(info, ex) : ReadImage(info, ex);
        DestroyImageInfo(info);
    }
    std::fclose(f);
    return im;
}

// The coder is imposed, not detected, so this asks whether the file parses as that format whatever
// its name says.
bool diMagickFileIs(const char* path, const char* coder) {
    struct stat st {};
    if (!path || !coder || stat(path, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) return false;
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    diMagickStart();
    ExceptionInfo* ex = AcquireExceptionInfo();
    ImageInfo* info = CloneImageInfo(nullptr);
    bind(info, f, coder);
    Image* im = PingImage(info, ex);
    // Warnings are tolerated. An error fails the test even if the library returned an image along
    // with it.
    const bool ok = im && im->columns > 0 && im->rows > 0 && ex->severity < ErrorException;
    if (im) DestroyImage(im);
    DestroyImageInfo(info);
    DestroyExceptionInfo(ex);
    std::fclose(f);
    return ok;
}

bool diMagickWriteFile(Image* im, const char* path, ExceptionInfo* ex) {
    if (!im) return false;
    if (!path || !*path) {
        fail(ex, FileOpenError, "no file name", path);
        return false;
    }
    // The coder is settled before the output is opened, so an unsupported extension causes no file
    // work.
    const std::string coder = diMagickCoderOf(path, true);
    if (coder.empty()) {
        fail(ex, MissingDelegateError, "no coder writes the file's extension", path);
        return false;
    }
    ReplaceFile out;
    if (!out.open(path, "wb")) {
        fail(ex, FileOpenError, std::strerror(errno), path);
        return false;
    }
    ImageInfo* info = CloneImageInfo(nullptr);
    bind(info, out.stream(), coder);
    // WriteImage takes file name and coder from the image itself, so both are overwritten here;
    // the caller's image keeps these values afterwards.
    CopyMagickString(im->filename, info->filename, MaxTextExtent);
    CopyMagickString(im->magick, coder.c_str(), MaxTextExtent);
    // The return value alone is not enough, because a coder can leave an error in the image's own
    // exception.
    bool ok = WriteImage(info, im) == MagickTrue && im->exception.severity < ErrorException;
    if (!ok && ex) InheritException(ex, &im->exception);
    DestroyImageInfo(info);
    // commit runs in either case and is told the outcome. A cause is added only when the write was
    // good, as a failed write has already passed on its own.
    if (!out.commit(ok) && ok) {
        fail(ex, FileOpenError, std::strerror(errno), path);
        ok = false;
    }
    return ok;
}
