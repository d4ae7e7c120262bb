// The own BMP writer, the format choice by name, depth grids to images and text.
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "disp/image.h"
#include "scratch_files.h"

namespace {
using imgtest::ScratchDir;

// Opaque red for any coordinate, in RGBA order.
std::array<unsigned char, 4> red(int, int) { return {255, 0, 0, 255}; }

struct BmpCase {
    int w, h;
    size_t size;
};

TEST(PixelsToBmp, FileSizeFollowsThePaddedRows) {
    ScratchDir dir;
    // The size is 54 header bytes plus the height times the row length, where a row is three bytes
    // a pixel padded to a multiple of four. Width 1 takes 4 bytes, giving 58; width 4 takes 12
    // without padding, giving 54 + 2 * 12 = 78. Height 0 is accepted and leaves just the header.
    for (const BmpCase c : {BmpCase{1, 1, 58}, BmpCase{4, 2, 78}, BmpCase{3, 3, 54 + 3 * 12}, BmpCase{5, 0, 54}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const std::string f = dir.file("a.bmp");
        // At least one row is allocated even for height 0, because a null pixel pointer is refused
        // and an empty vector may hand one out.
        auto px = imgtest::rgba(c.w, c.h > 0 ? c.h : 1, red);
        ASSERT_EQ(diOSRPixels2Bmp(c.w, c.h, px.data(), f.c_str()), 0);
        const auto b = imgtest::bytes(f);
        ASSERT_EQ(b.size(), c.size);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[10], 54);
        // The size field is little-endian; its two low bytes are enough for files this small.
        EXPECT_EQ(b[2] | b[3] << 8, static_cast<int>(c.size));
        // BMP3: the image library's name for the BMP with the 40-byte header.
        if (c.h > 0) {
            EXPECT_EQ(imgtest::identify(f), std::to_string(c.w) + " " + std::to_string(c.h) + " BMP3");
        }
    }
}

TEST(PixelsToBmp, OnePixelIsBlueGreenRedThenOnePad) {
    ScratchDir dir;
    const std::string f = dir.file("r.bmp");
    auto px = imgtest::rgba(1, 1, red);
    ASSERT_EQ(diOSRPixels2Bmp(1, 1, px.data(), f.c_str()), 0);
    const auto b = imgtest::bytes(f);
    ASSERT_EQ(b.size(), 58u);
    EXPECT_EQ(b[54], 0);
    EXPECT_EQ(b[55], 0);
    EXPECT_EQ(b[56], 255);
    EXPECT_EQ(b[57], 0);
    // 3780 is 0x0ec4, stored low byte first.
    EXPECT_EQ(b[38], 0xc4) << "3780 pixels per metre";
    EXPECT_EQ(b[39], 0x0e);
}

TEST(PixelsToBmp, RowsGoBottomFirstSoTheImageIsUpright) {
    ScratchDir dir;
    const std::string f = dir.file("u.bmp");
    // Bottom row black, top row white.
    auto px = imgtest::rgba(3, 2, [](int, int y) {
        // Row y = 0 of the buffer is the bottom of the picture, whereas the image library counts
        // from the top, so its pixel (0,0) must be white.
        const unsigned char v = y ? 255 : 0;
        return std::array<unsigned char, 4>{v, v, v, 255};
    });
    ASSERT_EQ(diOSRPixels2Bmp(3, 2, px.data(), f.c_str()), 0);
    EXPECT_EQ(imgtest::run("convert '" + f + "' -format '%[pixel:p{0,0}] %[pixel:p{0,1}]' info:"),
              "srgb(255,255,255) srgb(0,0,0)");
}

// One refused call; when pixels is false a null pointer is passed in place of the buffer.
struct RefusedCase {
    const char* name;
    int w, h;
    bool pixels;
    const char* file;
};

// Nothing a picture can be made of, or a row beyond what the header's 32 bits hold: 1, and
// no file (an older one stays). The small buffer given is never read.
TEST(PixelsToBmp, RefusedInputWritesNothing) {
    ScratchDir dir;
    auto px = imgtest::rgba(2, 2, red);
    // The sizes are picked around 32-bit limits. 1431655766 * 3 = 4294967298 would wrap to 2,
    // making a huge row look tiny. In the last case a row of 3000000 bytes fits, but 1500 of them
    // make 4500000000, above 4294967295.
    for (const RefusedCase c : {RefusedCase{"null pixels", 2, 2, false, "n.bmp"},
                                RefusedCase{"negative height", 2, -1, true, "h.bmp"},
                                RefusedCase{"negative width", -2, 2, true, "w.bmp"},
                                RefusedCase{"a row beyond 4 GB", 1431655766, 1, true, "big.bmp"},
                                RefusedCase{"rows beyond 4 GB", 1000000, 1500, true, "rows.bmp"}}) {
        SCOPED_TRACE(c.name);
        const std::string f = dir.file(c.file);
        EXPECT_EQ(diOSRPixels2Bmp(c.w, c.h, c.pixels ? px.data() : nullptr, f.c_str()), 1);
        EXPECT_NE(::access(f.c_str(), F_OK), 0) << "no file";
        imgtest::writeText(dir.file("old.bmp"), "older");
        EXPECT_EQ(diOSRPixels2Bmp(c.w, c.h, c.pixels ? px.data() : nullptr, dir.file("old.bmp").c_str()), 1);
        EXPECT_EQ(imgtest::text(dir.file("old.bmp")), "older");
    }
    // The listing after all cases also shows that no refused call left a temporary file behind.
    EXPECT_EQ(imgtest::run("ls -A '" + dir.path() + "'"), "old.bmp");
    EXPECT_EQ(diOSRPixels2Bmp(2, 2, px.data(), dir.file("no/such/x.bmp").c_str()), 1) << "an unopenable path";
}

// A write that fails half-way (a full disk) answers 1 and leaves the older file as it was,
// with nothing beside it.
TEST(PixelsToBmp, AFailedWriteKeepsTheOlderFile) {
    ScratchDir dir;
    const std::string f = dir.file("old.bmp");
    // The older file, at 5000 bytes, is longer than the 4854 of the new picture (54 + 40 * 120),
    // and the limit of 1000 stops the write after the header has fitted.
    const std::string older(5000, 'o');
    imgtest::writeText(f, older);
    auto px = imgtest::rgba(40, 40, red);
    {
        // The limit is confined to this block because the successful replacement further down
        // needs to write all 4854 bytes.
        imgtest::FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.ok());
        EXPECT_EQ(diOSRPixels2Bmp(40, 40, px.data(), f.c_str()), 1);
        EXPECT_EQ(diOSRPixels2File(40, 40, px.data(), f.c_str()), 1);
    }
    EXPECT_EQ(imgtest::text(f), older);
    EXPECT_EQ(imgtest::run("ls -A '" + dir.path() + "'"), "old.bmp");
    // The file's permissions survive a successful replacement.
    ASSERT_EQ(::chmod(f.c_str(), 0640), 0);
    ASSERT_EQ(diOSRPixels2Bmp(40, 40, px.data(), f.c_str()), 0);
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    // A replacement file created afresh would get 0644 under the usual umask of 022, so 0640 shows
    // that the mode was carried over.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(imgtest::identify(f), "40 40 BMP3");
}

TEST(PixelsToBmp, AFifoIsWrittenInPlace) {
    ScratchDir dir;
    imgtest::FifoReader fifo(dir.file("port"));
    ASSERT_TRUE(fifo.ok());
    auto px = imgtest::rgba(1, 1, red);
    ASSERT_EQ(diOSRPixels2Bmp(1, 1, px.data(), fifo.path().c_str()), 0);
    EXPECT_EQ(fifo.bytes().size(), 58u);
    // Renaming a finished temporary file over the target would turn the pipe into a regular file
    // and its reader would get nothing, so a FIFO can't go the way of ordinary files.
    EXPECT_TRUE(fifo.stillFifo());
    EXPECT_EQ(imgtest::run("ls -A '" + dir.path() + "'"), "port");
}

TEST(PixelsToFile, TheExtensionChoosesTheWriterWhateverItsCase) {
    ScratchDir dir;
    auto px = imgtest::rgba(3, 2, red);
    struct Case {
        const char* name;
        const char* format;
    };
    // Both a missing extension and an upper-case one are covered: the first falls back to BMP, the
    // second is matched regardless of case.
    for (const Case c : {Case{"a.bmp", "BMP3"}, Case{"b.BMP", "BMP3"}, Case{"c.png", "PNG"}, Case{"noext", "BMP3"},
                         Case{"d.tif", "TIFF"}}) {
        SCOPED_TRACE(c.name);
        const std::string f = dir.file(c.name);
        ASSERT_EQ(diOSRPixels2File(3, 2, px.data(), f.c_str()), 0);
        EXPECT_EQ(imgtest::identify(f), std::string("3 2 ") + c.format);
    }
    // A dot in a folder name is no extension.
    const std::string sub = dir.file("x.png.d");
    ASSERT_EQ(::mkdir(sub.c_str(), 0700), 0);
    ASSERT_EQ(diOSRPixels2File(3, 2, px.data(), (sub + "/plain").c_str()), 0);
    EXPECT_EQ(imgtest::identify(sub + "/plain"), "3 2 BMP3");
}

TEST(DepthToFile, LinesOfThreeNumbersWithADecimalPointInAnyLocale) {
    ScratchDir dir;
    // The first and third limits are the x and y of the first sample, and 0.5 is the step. The
    // heights run along x first, so the fourth value, 1, lands at x = 1.5 and y = -2 + 0.5 = -1.5.
    const float limits[6] = {1.5f, 9, -2, 9, 0, 1};
    const float heights[6] = {0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f};
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the string returned here.
    const std::string keep = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string f = dir.file("d.txt");
    const i32 r = diOSRDepth2file(3, 2, 0.5, limits, heights, f.c_str());
    // The locale is restored before the result is asserted, since a failing ASSERT leaves the test
    // at once and later tests would inherit the changed locale.
    std::setlocale(LC_NUMERIC, keep.c_str());
    ASSERT_EQ(r, 0);
    std::ifstream in(f);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(),
              "1.500000 -2.000000 0.250000\n2.000000 -2.000000 0.500000\n2.500000 -2.000000 0.750000\n"
              "1.500000 -1.500000 1.000000\n2.000000 -1.500000 1.250000\n2.500000 -1.500000 1.500000\n");
    EXPECT_EQ(diOSRDepth2file(3, 2, 0.5, limits, heights, dir.file("no/x.txt").c_str()), 1);
}

TEST(DepthToFile, AFailedWriteKeepsTheOlderFile) {
    ScratchDir dir;
    const float limits[6] = {0, 9, 0, 9, 0, 1};
    // Ten thousand lines of at least 27 bytes each go far beyond the 4096 allowed, so the failure
    // comes after part of the text could be written.
    std::vector<float> heights(100 * 100, 0.5f);
    const std::string f = dir.file("old.txt");
    imgtest::writeText(f, "older");
    {
        imgtest::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        EXPECT_EQ(diOSRDepth2file(100, 100, 0.5, limits, heights.data(), f.c_str()), 1);
    }
    EXPECT_EQ(imgtest::text(f), "older");
    EXPECT_EQ(imgtest::run("ls -A '" + dir.path() + "'"), "old.txt");
}

TEST(DepthToBmp, GreyPixelsThroughTheOwnWriter) {
    ScratchDir dir;
    const float limits[6] = {0, 1, 0, 1, 0.0f, 0.5f};
    // 1.0 counts as empty and turns black, although clamping it to the 0 to 0.5 range would give
    // white. 0.25 is halfway, 127.5, cut to 127.
    const float depth[2] = {1.0f, 0.25f};
    const std::string f = dir.file("g.bmp");
    ASSERT_EQ(diOSRDepth2Bmp(2, 1, limits, depth, f.c_str()), 0);
    const auto b = imgtest::bytes(f);
    // Two pixels take 6 bytes, padded to 8; the second pixel starts at 54 + 3 = 57.
    ASSERT_EQ(b.size(), 54u + 8u);
    EXPECT_EQ(b[54], 0) << "an empty pixel is black";
    EXPECT_EQ(b[57], 127);
}

}  // namespace
