// Image export on real GL: the size limit, every format and colour kind through the real
// converter, the argument vector and failures with a stand-in converter, and the state an
// export leaves behind.
#include "disp/imgexport.h"

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "scratch_files.h"
#include "osr_fixture.h"
#include "output/converter.h"
#include "test_env.h"

namespace {
using imgtest::ScratchDir;
using osrtest::OsrGl;

std::vector<std::string> gHostMessages;
i32 hostMessage(const char* text, i32) {
    gHostMessages.emplace_back(text);
    return 0;
}
std::vector<i32> gProgress;
// A successful export ends its reports with -1, after the value for 100 %.
void progress(i32 v) { gProgress.push_back(v); }

class Export : public OsrGl {
protected:
    void SetUp() override {
        OsrGl::SetUp();
        // The window's 320 by 200 are also the size limit that the test below expects when there
        // are no frame buffers.
        start(320, 200, 100);
        auto& s = osrtest::scene();
        s.push_back({-40, -20, 0, 20, 220, 30, 30});
        s.push_back({0, -30, 30, 10, 30, 200, 60});
        s.push_back({10, 5, 60, 40, 40, 60, 230});
        diDrawWorld();
        LgDspPtrs.dspStatusMsg = hostMessage;
        gHostMessages.clear();
        gProgress.clear();
        // LgPathTemp is a global of the library, so the old value is kept for TearDown. The folder
        // differs from dir_, which holds the exported files; that way tempEmpty() sees leftovers
        // and no results.
        LuStrCpy(savedTemp_, LgPathTemp, sizeof savedTemp_);
        LuStrCpy(LgPathTemp, tmp_.path().c_str(), sizeof LgPathTemp);
    }
    void TearDown() override {
        // The path, the converter's name, the limit and the environment outlive the fixture
        // object, so they are put back here even after a test that failed half-way.
        LuStrCpy(LgPathTemp, savedTemp_, sizeof LgPathTemp);
        diImgConverterName(nullptr);
        // What a test that stopped half-way left set.
        alarm(0);
        diImgConverterLimitOverride(-1);
        unsetenv("FAKE_CONV_MODE");
        OsrGl::TearDown();
    }
    // The default width makes rows need padding: 301 * 3 = 903 bytes, filled up to 904. The braces
    // zero the fields that are not set here, which a test can fill in afterwards.
    ImgExportRequest request(u32 format, u32 kind, const std::string& file, u32 w = 301, u32 h = 157) {
        ImgExportRequest rq{};
        rq.format = format;
        rq.colorKind = kind;
        rq.width = w;
        rq.height = h;
        rq.quality = 95;
        LuStrCpy(rq.fileName, file.c_str(), sizeof rq.fileName);
        rq.progress = progress;
        rq.progressRange = 1000;
        return rq;
    }
    // ls -A lists hidden files too. The expectation inside prints the names that were left, which
    // the returned bool alone could not tell.
    bool tempEmpty() const {
        // The error log may live there when no log folder is set.
        const std::string left = imgtest::run("ls -A '" + tmp_.path() + "' | grep -v '^disp-errors.log$'");
        EXPECT_EQ(left, "");
        return left.empty();
    }
    void useFake() { diImgConverterName((std::string(DISP_TEST_DATA) + "/fake-converter/gdal_translate").c_str()); }
    ScratchDir dir_, tmp_;
    char savedTemp_[1024];
};

struct LimitCase {
    u32 w, h;
    bool passes;
};

TEST_F(Export, TheSizeLimitPassesWhatTheTargetsCanHold) {
    if (!diFBOAvail()) {
        u32 w = 10, h = 10;
        LuImageMaxSize(&w, &h);
        EXPECT_EQ(w, 320u) << "the window's size";
        EXPECT_EQ(h, 200u);
        ImgExportRequest rq = request(kImgBmp, 0, dir_.file("w.bmp"), 320, 200);
        EXPECT_EQ(LuImgExport(&rq), 1);
        return;
    }
    for (const LimitCase c : {LimitCase{3000, 1000, true}, LimitCase{3000, 3000, false},
                              LimitCase{1000, 3000, true}, LimitCase{4096, 100, false},
                              LimitCase{2048, 2048, true}, LimitCase{4095, 2047, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        // The call takes the wanted size and replaces it with the limit, so each case starts from
        // fresh copies. The limit itself is already too large: 4096 by 100 is refused, while 4095
        // by 2047 passes.
        u32 w = c.w, h = c.h;
        LuImageMaxSize(&w, &h);
        EXPECT_EQ(c.w < w && c.h < h, c.passes) << w << " x " << h;
    }
    gHostMessages.clear();
    ImgExportRequest rq = request(kImgBmp, 0, dir_.file("big.bmp"), 3000, 3000);
    EXPECT_EQ(LuImgExport(&rq), 1);
    ASSERT_EQ(gHostMessages.size(), 1u);
    EXPECT_NE(gHostMessages[0].find("(4096 * 2048)"), std::string::npos) << gHostMessages[0];
}

TEST_F(Export, BmpKindsAreWrittenByTheLibraryWithoutTheConverter) {
    useFake();
    const std::string args = tmp_.file("args");
    setenv("FAKE_CONV_ARGS", args.c_str(), 1);
    // Kind 1 is not in this list; the test of every format covers it for BMP.
    for (u32 kind : {0u, 2u, 3u}) {
        ImgExportRequest rq = request(kImgBmp, kind, dir_.file("k" + std::to_string(kind) + ".bmp"));
        EXPECT_EQ(LuImgExport(&rq), 0);
        EXPECT_EQ(imgtest::identify(rq.fileName), "301 157 BMP3");
    }
    // The red face left of the centre, at the view's scale times 157 / 200.
    EXPECT_EQ(imgtest::run("convert '" + dir_.file("k0.bmp") + "' -format '%[pixel:p{120,78}]' info:"),
              "srgb(220,30,30)");
    EXPECT_EQ(imgtest::run("convert '" + dir_.file("k0.bmp") + "' -format '%[pixel:p{2,2}]' info:"),
              "srgb(10,20,30)") << "the background";
    EXPECT_TRUE(imgtest::bytes(args).empty()) << "the converter never ran";
    unsetenv("FAKE_CONV_ARGS");
    EXPECT_EQ(gProgress.back(), -1);
    EXPECT_EQ(gProgress[gProgress.size() - 2], 1000);
}

struct FormatCase {
    u32 format;
    const char* ext;
    const char* magick;
};

TEST_F(Export, EveryFormatAndColourKindThroughTheRealConverter) {
    const std::string ref = dir_.file("ref.bmp");
    ImgExportRequest r0 = request(kImgBmp, kImgTrueColor, ref);
    ASSERT_EQ(LuImgExport(&r0), 0);
    const std::string refGrey = dir_.file("ref-grey.png");
    // The grey reference is computed by ImageMagick from the colour export, so the library's own
    // grey conversion is checked against an independent one.
    imgtest::run("convert '" + ref + "' -fx '0.299*r+0.587*g+0.114*b' -colorspace Gray '" + refGrey + "'");
    for (const FormatCase f : {FormatCase{kImgBmp, "bmp", "BMP"}, FormatCase{kImgGif, "gif", "GIF"},
                               FormatCase{kImgPng, "png", "PNG"}, FormatCase{kImgTiff, "tif", "TIFF"},
                               FormatCase{kImgJpeg, "jpg", "JPEG"}})
        for (u32 kind = 0; kind < 4; ++kind) {
            const std::string file = dir_.file("e" + std::to_string(kind) + "." + f.ext);
            SCOPED_TRACE(file);
            ImgExportRequest rq = request(f.format, kind, file);
            ASSERT_EQ(LuImgExport(&rq), 0);
            // One call gives format, width, height, type and number of colours, parted by spaces
            // and read back with the stream below.
            const std::string id = imgtest::run("identify -format '%m %w %h %[type] %k' '" + file + "'");
            std::istringstream in(id);
            std::string magick, type;
            int w = 0, h = 0, colours = 0;
            in >> magick >> w >> h >> type >> colours;
            // rfind with position 0 asks whether the text starts with the name, so BMP3 passes for
            // BMP.
            EXPECT_EQ(magick.rfind(f.magick, 0), 0u) << id;
            EXPECT_EQ(w, 301);
            EXPECT_EQ(h, 157);
            const bool jpeg = f.format == kImgJpeg;
            // GIF holds at most 256 colours in a palette, so true colour is reduced there as well.
            // JPEG is left out because its losses add colours of their own.
            if (!jpeg && (kind == kImgPalette || (f.format == kImgGif && kind == kImgTrueColor))) {
                EXPECT_LE(colours, 256) << id;
            }
            // The scene's background is the dark 10, 20, 30, so a white corner shows that black
            // and white treats the background apart from its brightness.
            if (kind == kImgBlackWhite && !jpeg) {
                EXPECT_EQ(type, "Bilevel") << id;
                EXPECT_EQ(imgtest::run("convert '" + file + "' -format '%[fx:p{0,0}.r]' info:"), "1")
                    << "a white background";
            }
            if (kind == kImgGrey && !jpeg) {
                EXPECT_TRUE(type == "Grayscale" || type == "Bilevel") << id;
                // 0.5 % of 255 is about 1.3, which forgives a rounding difference of one grey
                // level.
                EXPECT_EQ(imgtest::run("compare -metric AE -fuzz 0.5% '" + file + "' '" + refGrey + "' null: 2>&1"),
                          "0");
            }
            // The three faces and the background fit into a palette without loss, so the palette
            // kind can be held to the exact pixels too.
            if ((kind == kImgTrueColor || kind == kImgPalette) && !jpeg) {
                EXPECT_EQ(imgtest::differing(file, ref), "0") << "equal to the true-colour BMP";
            }
            // Black and white is left out, as neither reference is dithered.
            if (jpeg && kind != kImgBlackWhite) {
                const std::string other = kind == kImgGrey ? refGrey : ref;
                const std::string psnr =
                    imgtest::run("compare -metric PSNR '" + file + "' '" + other + "' null: 2>&1");
                EXPECT_GT(std::atof(psnr.c_str()), 25.0) << psnr;
            }
        }
    EXPECT_TRUE(tempEmpty()) << "nothing left in the temporary folder";
}

TEST_F(Export, TinyImagesThroughTheConverter) {
    // Both widths need row padding in the temporary BMP: 3 bytes become 4, and 9 become 12.
    for (const auto& wh : {std::pair<u32, u32>{1, 1}, {3, 5}}) {
        ImgExportRequest rq = request(kImgPng, kImgTrueColor, dir_.file("t.png"), wh.first, wh.second);
        ASSERT_EQ(LuImgExport(&rq), 0);
        EXPECT_EQ(imgtest::identify(rq.fileName), std::to_string(wh.first) + " " + std::to_string(wh.second) + " PNG");
    }
}

TEST_F(Export, EveryPathIsOneArgumentAndProgressFollowsTheConverter) {
    useFake();
    const std::string args = dir_.file("args");
    setenv("FAKE_CONV_ARGS", args.c_str(), 1);
    setenv("FAKE_CONV_MODE", "split", 1);
    // The name holds spaces, both kinds of quotes, a semicolon and a command substitution. A shell
    // given this name unquoted would create x, and the check further down looks for it in the
    // scratch folder and in the working folder.
    const std::string sub = dir_.file("-odd name 'q' \"d\"; $(touch x)");
    ASSERT_EQ(::mkdir(sub.c_str(), 0700), 0);
    const std::string target = sub + "/-out.png";
    ImgExportRequest rq = request(kImgPng, kImgTrueColor, target);
    ASSERT_EQ(LuImgExport(&rq), 0);
    unsetenv("FAKE_CONV_MODE");
    unsetenv("FAKE_CONV_ARGS");
    std::ifstream in(args);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // One line for each argument. The odd target name is not among them: the converter gets two
    // paths in the temporary folder, and the result reaches the target afterwards.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "-of");
    EXPECT_EQ(lines[1], "PNG");
    EXPECT_EQ(lines[2].rfind(tmp_.path() + "/", 0), 0u) << "the temporary BMP in the temporary folder";
    EXPECT_EQ(lines[3].rfind(tmp_.path() + "/", 0), 0u) << "converted in the temporary folder: " << lines[3];
    const auto written = imgtest::bytes(target);
    ASSERT_GT(written.size(), 8u) << "the stand-in converts";
    EXPECT_EQ(written[1], 'P');
    EXPECT_FALSE(imgtest::bytes(dir_.file("x")).size() || ::access("x", F_OK) == 0) << "no shell ran";
    // 5, 7, 10, 60, 65 % and then the converter's numbers from 65 % up, rising; "50" gives 82.5 %.
    std::vector<i32> expect = {50, 70, 100, 600, 650, 685, 720, 825, 965, 1000, -1};
    // The converter's share is 650 + 3.5 * p: 10 gives 685, 20 gives 720, 50 gives 825, 90 gives
    // 965 and 100 gives 1000. The closing -1 follows the last value.
    EXPECT_EQ(gProgress, expect);
    EXPECT_TRUE(tempEmpty());
}

struct FailCase {
    const char* mode;
    const char* cause;
    long long limitMs;   // the conversion's limit (negative: the one for the size)
};

TEST_F(Export, AFailedConversionKeepsTheOlderFileAndLeavesNothingBehind) {
    useFake();
    const std::string target = dir_.file("old.png");
    // The temporary stream is closed at the end of this statement, so the 5 bytes are on disk
    // before the first export.
    std::ofstream(target) << "older";
    // A watchdog: an export that never ends fails the program instead of holding it.
    alarm(600);
    // Each case pairs a way to fail with a text that the log has to contain. The last one sets a
    // limit of 1500 ms, which the message gives in whole seconds: 1500 / 1000 is 1.
    for (const FailCase c : {FailCase{"half", "disk full", -1}, FailCase{"signal", "signal 9", -1},
                             FailCase{"hang", "did not end", -1},
                             FailCase{"empty", "the converter's output is no PNG image", -1},
                             FailCase{"wrong", "the converter's output is no PNG image", -1},
                             FailCase{"hold-err", "did not end after its output", -1},
                             FailCase{"forever", "did not end within 1 s", 1500}}) {
        SCOPED_TRACE(c.mode);
        setenv("FAKE_CONV_MODE", c.mode, 1);
        // Set on each pass, since the override stays until it is changed; a negative value goes
        // back to the limit for the size.
        diImgConverterLimitOverride(c.limitMs);
        disptest::ErrorLog log;
        ImgExportRequest rq = request(kImgPng, kImgTrueColor, target);
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(LuImgExport(&rq), 1);
        EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - t0).count(), 15)
            << "long before the stand-in's own end";
        EXPECT_EQ(imgtest::bytes(target).size(), 5u) << "the older file stays";
        EXPECT_EQ(imgtest::run("ls -A '" + dir_.path() + "'"), "old.png") << "no half-written file";
        EXPECT_TRUE(tempEmpty());
        const auto e = log.entries();
        // One failure gives one entry, so the cause is not buried under reports that follow from
        // it.
        ASSERT_EQ(e.size(), 1u);
        EXPECT_NE(e[0].detail.find(c.cause), std::string::npos) << e[0].detail;
    }
    alarm(0);
    diImgConverterLimitOverride(-1);
    unsetenv("FAKE_CONV_MODE");
    // The remaining failures come from the set-up and not from a running converter, and each has
    // its own number: 20 for no converter, 23 for an unknown format, 21 for the temporary folder.
    diImgConverterName("no-such-converter-here");
    disptest::ErrorLog log;
    ImgExportRequest rq = request(kImgPng, kImgTrueColor, target);
    EXPECT_EQ(LuImgExport(&rq), 1);
    EXPECT_TRUE(log.has(20, "Img")) << "no converter";
    diImgConverterName(nullptr);
    rq = request(9, kImgTrueColor, target);
    // Without this, the entry of the failure before would still be in the log.
    log.clear();
    EXPECT_EQ(LuImgExport(&rq), 1);
    EXPECT_TRUE(log.has(23, "Img")) << "an unknown format";
    // Below a file no folder can be made.
    LuStrCpy(LgPathTemp, "/dev/null/tmp", sizeof LgPathTemp);
    rq = request(kImgPng, kImgTrueColor, target);
    log.clear();
    EXPECT_EQ(LuImgExport(&rq), 1);
    EXPECT_TRUE(log.has(21, "Img")) << "an unwritable temporary folder";
    // Still the 5 bytes of "older" after every failure above.
    EXPECT_EQ(imgtest::bytes(target).size(), 5u);
}

// The converter ends well, but a child it started keeps the error pipe open. Waiting for the end
// of that pipe would last as long as the child, so the export has to go by the converter's own end
// and still deliver the picture.
TEST_F(Export, AChildLeftHoldingStandardErrorDoesNotHoldTheExport) {
    useFake();
    setenv("FAKE_CONV_MODE", "child-err", 1);
    const std::string target = dir_.file("c.png");
    ImgExportRequest rq = request(kImgPng, kImgTrueColor, target);
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(LuImgExport(&rq), 0);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - t0).count(), 15)
        << "long before the child's own end";
    unsetenv("FAKE_CONV_MODE");
    EXPECT_EQ(imgtest::identify(target), "301 157 PNG");
    EXPECT_TRUE(tempEmpty());
}

struct OutsideCase {
    u32 format, kind;
    i32 err;   // the number logged
    bool rendered;
};

// A colour kind outside the table is refused before anything is drawn; a format outside it
// after the render. Both answer 1 with one log line and write nothing.
TEST_F(Export, ARequestOutsideTheTablesIsRefused) {
    // Kind 4 is the first value past the four known ones. 0xFFFFFFFF would be -1 in a signed type
    // and slip under a check of the upper bound alone. Formats 9 and 0 lie on either side of the
    // table.
    for (const OutsideCase c : {OutsideCase{kImgBmp, 4, 23, false}, OutsideCase{kImgPng, 4, 23, false},
                                OutsideCase{kImgBmp, 0xFFFFFFFFu, 23, false}, OutsideCase{kImgJpeg, 9, 23, false},
                                OutsideCase{9, kImgTrueColor, 23, true}, OutsideCase{0, kImgGrey, 23, true}}) {
        SCOPED_TRACE(std::to_string(c.format) + " " + std::to_string(c.kind));
        const std::string file = dir_.file("x.out");
        ImgExportRequest rq = request(c.format, c.kind, file);
        disptest::ErrorLog log;
        gProgress.clear();
        EXPECT_EQ(LuImgExport(&rq), 1);
        EXPECT_EQ(log.entries().size(), 1u);
        EXPECT_TRUE(log.has(c.err, "Img"));
        // Progress begins with the render, so an empty list shows that nothing was drawn. That
        // needs the clear() before each export.
        EXPECT_EQ(gProgress.empty(), !c.rendered);
        EXPECT_NE(::access(file.c_str(), F_OK), 0);
        EXPECT_TRUE(tempEmpty());
    }
}

// Reports are summed in 64 bits: a range whose sum with the base passes 2^31 reports
// rising values up to the largest one the callback takes, never a wrapped negative one.
TEST_F(Export, ProgressNearTheTopOfItsRangeDoesNotWrap) {
    for (u32 format : {kImgBmp, kImgPng}) {
        SCOPED_TRACE(format);
        ImgExportRequest rq = request(format, kImgTrueColor, dir_.file(format == kImgBmp ? "p.bmp" : "p.png"));
        // Base plus range is 3000000000, above INT32_MAX at 2147483647. The first report at 5 %
        // still fits with 2050000000; from about 14.7 % on the values are held at the maximum.
        rq.progressBase = 2000000000;
        rq.progressRange = 1000000000;
        gProgress.clear();
        ASSERT_EQ(LuImgExport(&rq), 0);
        ASSERT_GE(gProgress.size(), 3u);
        EXPECT_EQ(gProgress.back(), -1);
        // The closing -1 goes first, as it would break the check for rising values.
        gProgress.pop_back();
        EXPECT_EQ(gProgress.front(), 2000000000 + 50000000) << "5 %";
        EXPECT_EQ(gProgress.back(), INT32_MAX) << "100 %";
        // Equal neighbours are allowed, because several reports in a row end up at the cap.
        for (size_t i = 1; i < gProgress.size(); ++i) EXPECT_GE(gProgress[i], gProgress[i - 1]);
    }
}

// On a full disk the older file stays whole and the export answers 1; a FIFO (a printer
// port) is written in place and stays a FIFO.
TEST_F(Export, AFullDiskKeepsTheOlderFileAndAFifoIsWrittenInPlace) {
    const std::string target = dir_.file("old.bmp");
    const std::string older(200000, 'o');
    imgtest::writeText(target, older);
    {
        // The BMP needs 54 + 904 * 157 = 141982 bytes, so the write stops part-way. The older file
        // was written before the limit, and the block ends the limit before the files are looked
        // at.
        imgtest::FileSizeLimit limit(20000);
        ASSERT_TRUE(limit.ok());
        ImgExportRequest rq = request(kImgBmp, kImgTrueColor, target);
        EXPECT_EQ(LuImgExport(&rq), 1);
    }
    EXPECT_EQ(imgtest::text(target), older);
    EXPECT_EQ(imgtest::run("ls -A '" + dir_.path() + "'"), "old.bmp");
    for (u32 format : {kImgBmp, kImgPng}) {
        SCOPED_TRACE(format);
        // Opening a FIFO for writing waits until someone reads it, so the reader has to be there
        // before the export starts.
        imgtest::FifoReader fifo(dir_.file("port"));
        ASSERT_TRUE(fifo.ok());
        ImgExportRequest rq = request(format, kImgTrueColor, fifo.path());
        EXPECT_EQ(LuImgExport(&rq), 0);
        const auto& got = fifo.bytes();
        ASSERT_GT(got.size(), 8u);
        EXPECT_EQ(got[0], format == kImgBmp ? 'B' : 0x89);
        // Putting a finished file in its place by renaming would have turned the port into a
        // regular file.
        EXPECT_TRUE(fifo.stillFifo());
        // Both passes use the same path, so the FIFO is removed before the next one is made.
        std::remove(fifo.path().c_str());
        EXPECT_TRUE(tempEmpty());
    }
}

TEST_F(Export, TheStateIsAsBeforeAfterExportsAndFailures) {
    QmDispPubVars* pub = QmDispPubVars::get();
    const _Dcolor bg = LgColorEnv.colors[kClrBackground];
    // A value other than the 0 restored at the end, set before the snapshot, so that an export
    // which resets the switch is noticed.
    LgVisualEnv.sw[14] = 1;
    const osrtest::StateSnapshot before = osrtest::StateSnapshot::take();
    // A copy, not a reference, since the comparison needs the history as it was before the
    // exports.
    const DspVuHist hist = QmDispPriVars::get()->hist[pub->win->active];
    for (i32 mode : {0, 1, 2})
        for (u32 kind : {0u, 2u}) {
            ImgExportRequest rq = request(kImgBmp, kind, dir_.file("s.bmp"));
            rq.areaMode = mode;
            rq.areaLeft = 10, rq.areaRight = 200, rq.areaTop = 20, rq.areaBottom = 150;
            // The export gets a background of its own, and the check below makes sure that the
            // scene's colour is back afterwards.
            rq.bgOverride = 1;
            rq.bgColor[0] = 1;
            EXPECT_EQ(LuImgExport(&rq), 0);
            osrtest::StateSnapshot after = osrtest::StateSnapshot::take();
            after.pixels = before.pixels;   // the export draws off-screen, or into the window without frame buffers
            after.expectSame(before);
            EXPECT_EQ(std::memcmp(&QmDispPriVars::get()->hist[pub->win->active], &hist, sizeof hist), 0)
                << "the zoom of area mode 1 leaves no history";
            EXPECT_EQ(LgColorEnv.colors[kClrBackground].r, bg.r);
            EXPECT_EQ(LgVisualEnv.sw[14], 1);
            EXPECT_EQ(pub->osr.imageExportActive, 0);
        }
    // The next frame buffer check is made to fail, so the export has to clean up from the middle
    // of a capture. Without frame buffers no such check takes place and the export succeeds, hence
    // the two expected answers.
    diFBOStatusFailNext(1);
    ImgExportRequest rq = request(kImgBmp, 0, dir_.file("f.bmp"));
    EXPECT_EQ(LuImgExport(&rq), diFBOAvail() ? 1 : 0) << "an incomplete capture";
    osrtest::StateSnapshot after = osrtest::StateSnapshot::take();
    after.pixels = before.pixels;
    after.expectSame(before);
    LgVisualEnv.sw[14] = 0;
}

}  // namespace
