// Image files written by the tests themselves, through ImageMagick.
//
//   disptest::TempImage img("red.png", 4, 2, {disptest::rgba(255, 0, 0)});  // one colour
//   load(img.path());                                                          // removed at the end
#pragma once
#include <magick/MagickCore.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gl_fixture.h"

namespace disptest {

// A file in the temporary folder named name, removed with the object. Pixels are given top
// row first; one pixel fills the whole image with its colour.
class TempImage {
public:
    TempImage(const std::string& name, int width, int height, const std::vector<Rgba>& pixels)
        : path_(std::string(P_tmpdir) + "/disp_" + std::to_string(getpid()) + "_" + name) {
        if (!IsMagickCoreInstantiated()) MagickCoreGenesis(nullptr, MagickFalse);
        std::vector<unsigned char> bytes;
        for (int i = 0; i < width * height; ++i) {
            const Rgba& c = pixels.size() == 1 ? pixels[0] : pixels[size_t(i)];
            bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        }
        ExceptionInfo* ex = AcquireExceptionInfo();
        Image* img = ConstituteImage(size_t(width), size_t(height), "RGBA", CharPixel, bytes.data(), ex);
        if (img) {
            ImageInfo* info = CloneImageInfo(nullptr);
            CopyMagickString(img->filename, path_.c_str(), MaxTextExtent);
            ok_ = WriteImage(info, img) == MagickTrue;
            DestroyImageInfo(info);
            DestroyImage(img);
        }
        DestroyExceptionInfo(ex);
    }
    // A file of the given bytes, which need not be an image.
    TempImage(const std::string& name, const std::string& bytes)
        : path_(std::string(P_tmpdir) + "/disp_" + std::to_string(getpid()) + "_" + name) {
        if (FILE* f = std::fopen(path_.c_str(), "wb")) {
            ok_ = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
            std::fclose(f);
        }
    }
    ~TempImage() { std::remove(path_.c_str()); }
    TempImage(const TempImage&) = delete;
    TempImage& operator=(const TempImage&) = delete;

    const std::string& path() const { return path_; }
    const char* c_str() const { return path_.c_str(); }
    bool ok() const { return ok_; }

private:
    std::string path_;
    bool ok_ = false;
};

}  // namespace disptest
