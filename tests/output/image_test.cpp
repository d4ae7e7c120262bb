// Images through the image library and the host: saving, sizes, grey arrays, loading, reports
// and the library's error handlers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "disp/callbacks.h"
#include "disp/image.h"
#include "disp/output.h"
#include "scratch_files.h"
#include "norx_core.h"
#include "RT/image_library.h"
#include "test_env.h"

namespace {
using imgtest::ScratchDir;

// The image module's texts for the reports.
class Images : public ::testing::Test {
protected:
    // An assertion that fails here keeps the test body from running. The handlers are installed by
    // hand because the tests expect library errors to arrive in the error log.
    void SetUp() override {
        ASSERT_EQ(LuImgInit(0, 0), 0);
        diImageReportsClear();
        diMagickStart();
        // As the library start installs them.
        SetErrorHandler(diMagickErrorHandler);
        SetWarningHandler(diMagickWarningHandler);
    }
    void TearDown() override {
        LuImgExit();
        // The hooks are globals, so a test that sets them would otherwise hand its fake host to
        // the tests that run after it.
        LgDspPtrs.dspHostImageTest = nullptr;
        LgDspPtrs.dspHostImageSize = nullptr;
        LgDspPtrs.dspHostImageArray = nullptr;
        LgDspPtrs.dspHostImageRead = nullptr;
    }
    ScratchDir dir;
};

// Gives each pixel its own mix of red and green, so a flipped or shifted picture differs from the
// original. Pixel (4, 2) is 160, 120, 160. Up to 7 columns keep x * 40 within a byte: 6 * 40 =
// 240.
std::vector<unsigned char> pattern(int w, int h) {
    return imgtest::rgba(w, h, [](int x, int y) {
        return std::array<unsigned char, 4>{static_cast<unsigned char>(x * 40), static_cast<unsigned char>(y * 60),
                                            static_cast<unsigned char>(200 - x * 10), 255};
    });
}

TEST_F(Images, SavedFilesReadBackAsTheBufferAndTheBufferIsUntouched) {
    const int w = 5, h = 3;
    auto px = pattern(w, h);
    const auto before = px;
    const std::string ref = dir.file("ref.bmp");
    ASSERT_EQ(diOSRPixels2Bmp(w, h, px.data(), ref.c_str()), 0);
    for (const char* name : {"a.png", "a.tif", "a.jpg"}) {
        SCOPED_TRACE(name);
        const std::string f = dir.file(name);
        ASSERT_EQ(diImageSave(f.c_str(), w, h, px.data()), 0);
        EXPECT_EQ(px, before) << "the caller's buffer stays as it was";
        if (std::strstr(name, ".jpg")) {
            EXPECT_EQ(imgtest::identify(f), "5 3 JPEG");
            // JPEG is lossy, so the check asks for closeness in decibels instead of equal pixels.
            // compare prints the metric on standard error, hence the redirection.
            const std::string psnr = imgtest::run("compare -metric PSNR '" + f + "' '" + ref + "' null: 2>&1");
            EXPECT_GT(std::atof(psnr.c_str()), 20.0) << psnr;
        } else {
            EXPECT_EQ(imgtest::differing(f, ref), "0") << "upright, pixel for pixel";
        }
    }
}

TEST_F(Images, SaveRefusesAPathTheLibraryWouldCutAndReportsAnUnwritableOne) {
    auto px = pattern(2, 2);
    const std::string longName = dir.path() + "/" + std::string(4200, 'a') + ".png";
    EXPECT_EQ(diImageSave(longName.c_str(), 2, 2, px.data()), 1);
    disptest::ErrorLog log;
    EXPECT_EQ(diImageSave(dir.file("no/such/x.png").c_str(), 2, 2, px.data()), 1);
    EXPECT_TRUE(log.has(199, "Img")) << "the library's handler logs why";
    EXPECT_EQ(diImageSave(dir.file("x.png").c_str(), 0, 2, px.data()), 1);
}

// The picture in a file, read through a plain copy: the image tools would read the test's
// own odd names in their syntax.
std::string identifyAsCopy(const std::string& path, const std::string& copy) {
    imgtest::writeText(copy, imgtest::text(path));
    return imgtest::identify(copy);
}

// Names are files as they stand: a coder prefix, a scene pattern or a frame index names no
// other file, and the file the image library would have made instead is left alone. The
// extension alone chooses the format; an empty name or one without a known extension is
// refused.
TEST_F(Images, NamesAreTakenAsTheyStand) {
    auto px = pattern(3, 2);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // The names have to be relative: with a folder in front, png: or jpeg: would no longer open
    // the string and would not look like a coder prefix. The working folder belongs to the whole
    // process, so the test goes back at its end.
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    // png:a.png would reach this file if the prefix were read as a coder, so its text must survive
    // the loop.
    imgtest::writeText("a.png", "older");
    for (const char* name : {"png:a.png", "shot%d.png", "x[0].png", "jpeg:b.png"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(diImageSave(name, 3, 2, px.data()), 0);
        EXPECT_EQ(identifyAsCopy(name, dir.file("check.png")), "3 2 PNG");
        i32 w = 0, h = 0;
        EXPECT_EQ(diImageSize(name, &w, &h), 0);
        EXPECT_EQ(w, 3);
        EXPECT_EQ(h, 2);
    }
    EXPECT_EQ(imgtest::text("a.png"), "older");
    // The files that a wrong reading would create: shot0.png from the scene pattern, x.png from
    // the frame index, b.png from the prefix.
    for (const char* other : {"shot0.png", "x.png", "b.png", "png", "jpeg"})
        EXPECT_NE(access(other, F_OK), 0) << other;
    EXPECT_EQ(diImageSave("", 3, 2, px.data()), 1);
    EXPECT_EQ(diImageSave("noext", 3, 2, px.data()), 1);
    EXPECT_EQ(diImageSave("x.nosuchcoder", 3, 2, px.data()), 1);
    EXPECT_NE(access("noext", F_OK), 0);
    EXPECT_NE(access("x.nosuchcoder", F_OK), 0);
    ASSERT_EQ(chdir(cwd), 0);
}

// A file that holds no picture has no size: 1, whatever the image library makes of it.
TEST_F(Images, SizeOfWhatIsNoImageFails) {
    struct Case {
        const char* name;
        const char* content;
    };
    // Several cases start like a real format and then stop: BM is the mark of a BMP, and the PNG
    // case is the 8-byte signature without a header chunk. The SVG is well formed but has no
    // extent.
    for (const Case c : {Case{"empty.png", ""}, Case{"junk.png", "no picture here"}, Case{"junk", "no picture"},
                         Case{"header.bmp", "BM"}, Case{"head.png", "\x89PNG\r\n\x1a\n"},
                         Case{"none.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\"/>"}}) {
        SCOPED_TRACE(c.name);
        const std::string f = dir.file(c.name);
        imgtest::writeText(f, c.content);
        i32 w = 7, h = 7;
        EXPECT_EQ(diImageSize(f.c_str(), &w, &h), 1);
    }
    i32 w = 0, h = 0;
    EXPECT_EQ(diImageSize("", &w, &h), 1);
    EXPECT_EQ(diImageSize(dir.path().c_str(), &w, &h), 1) << "a folder";
}

// Height 1 keeps the buffer small while the width of 17000 passes 16384, so the width alone breaks
// the limit.
TEST_F(Images, AnImageBeyondThePolicyLimitsFailsWithAMessage) {
    // Debian's image-library policy allows 16K pixels a side.
    const int w = 17000, h = 1;
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4 + 1, 128);
    disptest::ErrorLog log;
    EXPECT_EQ(diImageSave(dir.file("wide.png").c_str(), w, h, px.data()), 1);
    EXPECT_TRUE(log.has(199, "Img"));
}

TEST_F(Images, SizeAndGreyArrayThroughTheImageLibrary) {
    const int w = 4, h = 3;
    // Rows grey 10, 20, 30 from the bottom: the array counts from the top.
    auto px = imgtest::rgba(w, h, [](int, int y) {
        const unsigned char g = static_cast<unsigned char>(10 * (y + 1));
        return std::array<unsigned char, 4>{g, g, g, 255};
    });
    const std::string f = dir.file("g.png");
    ASSERT_EQ(diImageSave(f.c_str(), w, h, px.data()), 0);
    i32 sw = 0, sh = 0;
    EXPECT_EQ(diImageSize(f.c_str(), &sw, &sh), 0);
    EXPECT_EQ(sw, 4);
    EXPECT_EQ(sh, 3);
    u8** rows = nullptr;
    ASSERT_EQ(diImgArrayLoad(f.c_str(), &sw, &sh, &rows), 0);
    ASSERT_NE(rows, nullptr);
    // rows[0] is the top row, y = 2 in the buffer, with grey 10 * 3 = 30.
    EXPECT_EQ(rows[0][0], 30);
    EXPECT_EQ(rows[1][3], 20);
    EXPECT_EQ(rows[2][1], 10);
    LuMemFree(&rows);
    EXPECT_EQ(diImgArrayLoad(f.c_str(), &sw, &sh, nullptr), 0) << "the size alone";
}

// A path containing host: anywhere belongs to the fake host; other paths go on to the image
// library.
i32 hostClaims(const char* path) { return std::strstr(path, "host:") ? 1 : 0; }
i32 hostSize(const char*, i32* w, i32* h) {
    *w = 640;
    *h = 480;
    return 0;
}
i32 hostArray(const char*, i32* w, i32* h, void* out) {
    *w = 2;
    *h = 1;
    // 5 is a value to recognise: the test expects diImgArrayLoad to pass it on unchanged. With out
    // given, nothing is stored through it.
    return out ? 0 : 5;
}

TEST_F(Images, AClaimedPathGoesToTheHost) {
    LgDspPtrs.dspHostImageTest = hostClaims;
    LgDspPtrs.dspHostImageSize = hostSize;
    LgDspPtrs.dspHostImageArray = hostArray;
    i32 w = 0, h = 0;
    EXPECT_EQ(diImageSize("host:part7", &w, &h), 0);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    u8** rows = nullptr;
    EXPECT_EQ(diImgArrayLoad("host:a", &w, &h, &rows), 0);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(diImgArrayLoad("host:a", &w, &h, nullptr), 5) << "the host's answer";
}

TEST_F(Images, AnUnreadableFileIsReportedOnceAMinute) {
    disptest::FakeClock clock;
    disptest::ErrorLog log;
    const std::string f = dir.file("missing.png");
    i32 w, h;
    // The fake clock stands still here, so the three failures fall into the same minute and give
    // one entry.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(diImageSize(f.c_str(), &w, &h), 1);
    EXPECT_EQ(log.count(10, "Img"), 1);
    // A minute later it is reported again; a fifth name pushes the oldest out.
    clock.advance(61 * 1000000LL);
    diImageReportUnreadable(f.c_str());
    EXPECT_EQ(log.count(10, "Img"), 2);
    // Four new names bring the count from 2 to 6. With the first name the list would have to hold
    // five, so the first drops out and its next report, one second later, is logged as the
    // seventh; had it stayed, the count would still be 6.
    for (const char* n : {"b", "c", "d", "e"}) diImageReportUnreadable(n);
    clock.advance(1000000LL);
    diImageReportUnreadable(f.c_str());
    EXPECT_EQ(log.count(10, "Img"), 7) << "the first name had left the list";
}

TEST_F(Images, LoadKeepsAnUnchangedFileAndAppliesOpacityAndBorders) {
    const int w = 4, h = 3;
    auto px = imgtest::rgba(w, h, [](int x, int) {
        return std::array<unsigned char, 4>{200, 10, 10, static_cast<unsigned char>(x == 1 ? 100 : 255)};
    });
    const std::string png = dir.file("a.png"), jpg = dir.file("a.jpg");
    ASSERT_EQ(diImageSave(png.c_str(), w, h, px.data()), 0);
    ASSERT_EQ(diImageSave(jpg.c_str(), w, h, px.data()), 0);
    DimageRec img{};
    LuStrCpy(img.name, png.c_str(), sizeof img.name);
    img.opacity = 0.5f;
    ASSERT_EQ(diImageLoad(0, &img), 0);
    EXPECT_EQ(img.width, 4);
    // 255 * 0.5 is 127.5, cut to 127. Opacity applies to the opaque pixels; the pixel at x = 1
    // brings its own 100 and keeps it.
    EXPECT_EQ(img.pixels[3], 127) << "own 255 with opacity 0.5";
    EXPECT_EQ(img.pixels[4 + 3], 100) << "own 100 stays";
    EXPECT_EQ(img.pixels[0], 200);
    // A mark in the loaded buffer: reading the file again would bring back 200.
    img.pixels[0] = 1;
    EXPECT_EQ(diImageLoad(0, &img), 0);
    EXPECT_EQ(img.pixels[0], 1) << "the unchanged file is not read again";

    DimageRec j{};
    LuStrCpy(j.name, jpg.c_str(), sizeof j.name);
    j.opacity = 0.5f;
    j.notRect = 1;
    ASSERT_EQ(diImageLoad(0, &j), 0);
    EXPECT_EQ(j.texWidth, 4);
    EXPECT_EQ(j.texHeight, 4) << "powers of two for textures";
    EXPECT_EQ(j.pixels[3], 0) << "the border is transparent";
    // The source had alpha 100 at x = 1, but JPEG stores no alpha, so the pixel loads as opaque
    // and gets 127.
    EXPECT_EQ(j.pixels[(1 * 4 + 1) * 4 + 3], 127) << "inside: the opacity alone";
    LuMemFree(&img.pixels);
    LuMemFree(&j.pixels);

    DimageRec bad{};
    LuStrCpy(bad.name, dir.file("none.png").c_str(), sizeof bad.name);
    EXPECT_EQ(diImageLoad(0, &bad), 2) << "a missing file";
}

TEST_F(Images, HandlersLogTheReasonDescriptionAndSystemErrorOrANumberForNoReason) {
    disptest::ErrorLog log;
    errno = ENOENT;
    diMagickErrorHandler(FileOpenError, "unable to open", "x.png");
    // errno is set again before the second call, so the missing system error in that entry comes
    // from the severity and not from a cleared errno.
    errno = ENOENT;
    diMagickErrorHandler(static_cast<ExceptionType>(410), "cache exhausted", nullptr);
    diMagickWarningHandler(CoderWarning, "odd chunk", nullptr);
    // Without a reason the entry falls back to a number, 197 from the error handler and 198 from
    // the warning handler, even when a description is given.
    diMagickErrorHandler(FileOpenError, nullptr, "x");
    diMagickWarningHandler(CoderWarning, nullptr, nullptr);
    const auto e = log.entries();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].module, "Img");
    EXPECT_EQ(e[0].num, 199);
    EXPECT_EQ(e[0].detail, std::string("unable to open (x.png) [") + std::strerror(ENOENT) + "]");
    EXPECT_EQ(e[1].detail, "cache exhausted") << "no system error for severity 410";
    EXPECT_EQ(e[2].detail, "odd chunk");
    EXPECT_EQ(e[3].num, 197);
    EXPECT_EQ(e[4].num, 198);
}

}  // namespace
