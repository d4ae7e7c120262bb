/*
 * Loads small images from temporary files with diImageLoad and checks the pixels, sizes and
 * answers left in a DimageRec. The record carries state between calls: loaded decides whether an
 * unchanged file is read again, and the pixel buffer is kept for reuse. diImageSet and
 * diImageAlpha are also called directly, on records without a file.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstring>

#include "disp/image.h"
#include "image_files.h"
#include "test_env.h"
#include "norx_core.h"

using disptest::rgba;
using disptest::TempImage;

namespace {

// Owns the pixel buffer that loading puts into r and frees it at the end, so a Record must not be
// copied.
struct Record {
    DimageRec r{};
    explicit Record(const std::string& path, float opacity = 1.0f) {
        std::snprintf(r.name, sizeof r.name, "%s", path.c_str());
        r.opacity = opacity;
    }
    ~Record() { LuMemFree(&r.pixels); }
    // Rows are texWidth long, not width: with a 3 wide image padded to 4, pixel (1, 1) starts at
    // byte (4 + 1) * 4 = 20.
    const u8* px(int x, int y) const { return r.pixels + (size_t(y) * r.texWidth + x) * 4; }
};

// Top row red, green, blue; bottom row white, black, grey.
const std::vector<disptest::Rgba> kSix = {rgba(255, 0, 0), rgba(0, 255, 0), rgba(0, 0, 255),
                                          rgba(255, 255, 255), rgba(0, 0, 0), rgba(128, 128, 128)};

}  // namespace

TEST(ImageLoad, ReadsBottomRowFirst) {
    TempImage img("six.png", 3, 2, kSix);
    ASSERT_TRUE(img.ok());
    Record rec(img.path());
    ASSERT_EQ(diImageLoad(0, &rec.r), 0);
    EXPECT_EQ(rec.r.width, 3);
    EXPECT_EQ(rec.r.height, 2);
    EXPECT_EQ(rec.r.texWidth, 3);
    EXPECT_EQ(rec.r.format, GL_RGBA);
    EXPECT_EQ(rec.r.type, GL_UNSIGNED_BYTE);
    EXPECT_EQ(rec.r.loaded, 1);
    EXPECT_GE(rec.r.capacity, 3 * 2 * 4);
    const u8 white[4] = {255, 255, 255, 255}, red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
    EXPECT_EQ(std::memcmp(rec.px(0, 0), white, 4), 0);
    EXPECT_EQ(std::memcmp(rec.px(0, 1), red, 4), 0);
    EXPECT_EQ(std::memcmp(rec.px(2, 1), blue, 4), 0);
}

TEST(ImageLoad, Answers) {
    TempImage text("not_an_image.png", std::string("plain text, no pixels\n"));
    ASSERT_TRUE(text.ok());
    struct Case {
        std::string path;
        i32 answer;
    };
    // 2 means the path could not be read as a file (missing, empty or a directory), 1 that the
    // file was read but holds no image.
    for (const Case& c : {Case{"/nonexistent/dir/missing.png", 2}, Case{"", 2}, Case{P_tmpdir, 2},
                          Case{text.path(), 1}}) {
        Record rec(c.path);
        EXPECT_EQ(diImageLoad(0, &rec.r), c.answer) << c.path;
        EXPECT_EQ(rec.r.loaded, 0) << c.path;
    }
}

TEST(ImageLoad, UnchangedFileIsReadOnce) {
    TempImage img("once.png", 3, 2, kSix);
    Record rec(img.path());
    ASSERT_EQ(diImageLoad(0, &rec.r), 0);
    // A mark in the buffer: it survives if the file is not read again. Clearing loaded forces a
    // read, which brings back the 255 of the white bottom left pixel.
    rec.r.pixels[0] = 7;
    ASSERT_EQ(diImageLoad(0, &rec.r), 0);
    EXPECT_EQ(rec.r.pixels[0], 7);
    rec.r.loaded = 0;
    ASSERT_EQ(diImageLoad(0, &rec.r), 0);
    EXPECT_EQ(rec.r.pixels[0], 255);
}

TEST(ImageAlpha, OpacityByFormat) {
    TempImage opaque("opaque.ppm", 2, 2, {rgba(10, 20, 30)});
    TempImage own("own.png", 2, 1, {rgba(10, 20, 30, 100), rgba(10, 20, 30, 255)});
    ASSERT_TRUE(opaque.ok() && own.ok());
    Record a(opaque.path(), 0.5f);
    ASSERT_EQ(diImageLoad(0, &a.r), 0);
    // 0.5 * 255 is 127.5, cut to 127. In the second image only the opaque pixel takes this value;
    // the one with alpha 100 keeps it.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.r.pixels[4 * i + 3], 127);
    Record b(own.path(), 0.5f);
    ASSERT_EQ(diImageLoad(0, &b.r), 0);
    EXPECT_EQ(b.px(0, 0)[3], 100);
    EXPECT_EQ(b.px(1, 0)[3], 127);
}

TEST(ImageAlpha, TransparentColourAndTextureBorder) {
    TempImage img("border.png", 4, 3, {rgba(9, 9, 9)});
    Record t(img.path());
    t.r.transFlag = 1;
    std::memset(t.r.transColor, 9, 3);
    ASSERT_EQ(diImageLoad(0, &t.r), 0);
    EXPECT_EQ(t.px(1, 1)[3], 0);

    TempImage odd("odd.png", 3, 3, {rgba(1, 2, 3)});
    Record b(odd.path());
    // notRect rounds the texture up to powers of two, 3 to 4, and clears the alpha of the image's
    // outermost pixels. Of a 3 by 3 image only (1, 1) stays opaque.
    b.r.notRect = 1;
    ASSERT_EQ(diImageLoad(0, &b.r), 0);
    EXPECT_EQ(b.r.texWidth, 4);
    EXPECT_EQ(b.r.texHeight, 4);
    EXPECT_EQ(b.px(0, 0)[3], 0);
    EXPECT_EQ(b.px(2, 1)[3], 0);
    EXPECT_EQ(b.px(1, 1)[3], 255);
}

TEST(ImageSet, GrowsAndZeroes) {
    DimageRec r{};
    ASSERT_EQ(diImageSet(&r, GL_RGBA, 5, 3), 0);
    EXPECT_EQ(r.capacity, 60);
    EXPECT_EQ(r.loaded, 1);
    std::memset(r.pixels, 0xff, 60);
    // 2 * 2 * 4 = 16 bytes fit into the 60 already there, so the buffer stays and its used part is
    // zeroed. Later 5 by 3 becomes 8 by 4, which needs 128 bytes and makes it grow.
    ASSERT_EQ(diImageSet(&r, GL_RGBA, 2, 2), 0);
    EXPECT_EQ(r.capacity, 60);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(r.pixels[i], 0);
    r.notRect = 1;
    ASSERT_EQ(diImageSet(&r, GL_RGBA, 5, 3), 0);
    EXPECT_EQ(r.texWidth, 8);
    EXPECT_EQ(r.texHeight, 4);
    EXPECT_EQ(r.capacity, 128);
    EXPECT_EQ(diImageSet(&r, GL_RGBA, -1, 3), 1);
    LuMemFree(&r.pixels);
}

TEST(ImageAlpha, NotLoadedIsLeftAlone) {
    DimageRec r{};
    diImageAlpha(&r);
    diImageAlpha(nullptr);
    EXPECT_EQ(r.pixels, nullptr);
}

TEST(ImageLoad, UnreadableFileReportedOnceAMinute) {
    disptest::FakeClock clock;
    disptest::ErrorLog log;
    Record rec("/nonexistent/dir/rate_limited.png");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(diImageLoad(0, &rec.r), 2);
    EXPECT_EQ(log.entries().size(), 1u);
    // Just past a minute, in microseconds. The answer is 2 on each call; only the log entry is
    // held back.
    clock.advance(61 * 1000000LL);
    EXPECT_EQ(diImageLoad(0, &rec.r), 2);
    EXPECT_EQ(log.entries().size(), 2u);
}
