// The raster plot writers on made-up pixels: sizes, the memory cap, the pixel pass, the pen
// lookup, and the PCL, TIFF and BMP files read back (a small PCL reader, libtiff's tools).
#include "output/raster_plot.h"

#include <gtest/gtest.h>

#include <cstring>

#include "disp/colors.h"
#include "disp/plot.h"
#include "scratch_files.h"
#include "pcl_reader.h"
#include "reset_globals.h"

namespace {
using imgtest::ScratchDir;

// Calls the sizing functions and the writers directly on pictures built in memory, so no window or
// GL context takes part.
class Raster : public ::testing::Test {
protected:
    void SetUp() override {
        disptest::resetGlobals();
        LgPlotParam = DplotParam{};
        LgPlotParam.plotDpi = 100;
        LgPlotParam.whiteMapIndex = 15;
        LgPlotParam.bgMapIndex = 16;
    }
    void TearDown() override { LgPlotParam = DplotParam{}; }
    // w x h pixels, each (x * 10, y * 20, 7), bottom row first.
    static RasterImage image(i32 w, i32 h) {
        RasterImage img;
        img.width = w;
        img.height = h;
        // The cast comes first so that the product is formed in size_t and not in 32 bits.
        img.rgba.resize(static_cast<size_t>(w) * h * 4);
        for (i32 y = 0; y < h; ++y)
            for (i32 x = 0; x < w; ++x) {
                u8* p = img.at(x, y);
                // Values wrap at 256: row 36 gives 36 * 20 = 720, stored as 208. The steps of 10
                // and 20 let a test tell from a pixel which column and row it came from.
                p[0] = static_cast<u8>(x * 10), p[1] = static_cast<u8>(y * 20), p[2] = 7, p[3] = 255;
            }
        return img;
    }
    template <class F>
    std::vector<u8> written(const std::string& path, F write) {
        FILE* f = std::fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(write(f));
        // Closed before the file is read back, because the last bytes may still sit in the
        // stream's buffer.
        std::fclose(f);
        return imgtest::bytes(path);
    }
    ScratchDir dir;
};

TEST_F(Raster, PaperAndResolutionGiveThePixelSize) {
    LgPlotParam.paperWidthMm = 210, LgPlotParam.paperHeightMm = 297;
    i32 w, h;
    // Sizes round to the nearest pixel: 210 / 25.4 * 300 = 2480.3 gives 2480, and 297 / 25.4 * 300
    // = 3507.9 gives 3508.
    diPlotPaperPixels(300, &w, &h);
    EXPECT_EQ(w, 2480);
    EXPECT_EQ(h, 3508);
    // The A4 values stay set, so the result shows that the switch makes the custom size win. 25.4
    // mm is one inch, hence 100 pixels at 100 dpi.
    LgPlotParam.useCustomPaper = 1;
    LgPlotParam.customWidthMm = 25.4, LgPlotParam.customHeightMm = 50.8;
    diPlotPaperPixels(100, &w, &h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 200);
}

TEST_F(Raster, TheMemoryCapScalesBothSides) {
    // The expected 5120 x 5120 at four bytes a pixel is 104857600 bytes, or 100 MiB. Both sides
    // shrink by the same factor, 0.512, so the shape is kept.
    i32 w = 10000, h = 10000;
    diPlotRasterCap(&w, &h);
    EXPECT_EQ(w, 5120);
    EXPECT_EQ(h, 5120);
    w = 1000, h = 800;
    diPlotRasterCap(&w, &h);
    EXPECT_EQ(w, 1000) << "under the cap nothing changes";
}

TEST_F(Raster, PixelPassBordersBlackAndWhiteAndMapsOnlyValidIndices) {
    RasterImage img = image(9, 9);
    u8* a = img.at(4, 4);
    a[0] = a[1] = a[2] = 3;
    u8* b = img.at(5, 4);
    b[0] = 200, b[1] = 10, b[2] = 10;
    LgPlotParam.plotColorMode = 1;
    // No pixel of the picture has this grey, so the results below do not come from equality with
    // the background.
    LgColorEnv.colors[kClrBackground] = {100, 100, 100};
    diPlotPixelPass(img);
    EXPECT_EQ(img.at(4, 4)[0], 255) << "near black becomes white";
    EXPECT_EQ(img.at(5, 4)[0], 0) << "a colour becomes black";
    EXPECT_EQ(img.at(0, 0)[0], 255) << "the border";
    // Pixel (8, 6) starts as (80, 120, 7), a colour that the black and white mode would turn
    // black. White here means that the border has the last word.
    EXPECT_EQ(img.at(8, 6)[1], 255);
    RasterImage m = image(9, 9);
    u8* w = m.at(4, 4);
    w[0] = w[1] = w[2] = 255;
    LgPlotParam.plotColorMode = 0;
    LgPlotParam.plotBorderBlack2 = 1;
    LgPlotParam.whiteMapIndex = 999;   // outside the table: the pixel stays
    diPlotPixelPass(m);
    EXPECT_EQ(m.at(4, 4)[0], 255);
    EXPECT_EQ(m.at(0, 4)[0], 0) << "the second border switch makes it black";
    LgPlotParam.whiteMapIndex = 2;
    u8 c2[3];
    ASSERT_TRUE(diPlotColorOf(2, c2));
    // Made white again so that this pass starts from pure white whatever the pass before did to
    // the pixel.
    m.at(4, 4)[0] = m.at(4, 4)[1] = m.at(4, 4)[2] = 255;
    diPlotPixelPass(m);
    // Compared with the table's answer and not with fixed numbers, so the check holds for whatever
    // palette is loaded.
    EXPECT_EQ(m.at(4, 4)[0], c2[0]);
    EXPECT_EQ(m.at(4, 4)[1], c2[1]);
}

TEST_F(Raster, PenLookupFindsTheTableEntryFromOne) {
    const _Dcolor c = LgColorEnv.colors[3];
    EXPECT_EQ(diPlotPenOf(c.r, c.g, c.b), diPlotPenOf(c.r, c.g, c.b));
    const i32 pen = diPlotPenOf(c.r, c.g, c.b);
    ASSERT_GE(pen, 1);
    u8 back[3];
    ASSERT_TRUE(diPlotColorOf(pen, back));
    // The pen may be a near match: its red can be off by up to 5.
    EXPECT_LT(std::abs(back[0] - c.r), 6);
    // Pens run from 1 to paletteCount; the values just outside both ends are refused.
    EXPECT_FALSE(diPlotColorOf(0, back));
    EXPECT_FALSE(diPlotColorOf(LgColorEnv.paletteCount + 1, back));
}

TEST_F(Raster, TiffFilesOfOneTwoAndManyRowsReadClean) {
    // One row is a case of its own: a single four-byte value fits inside a TIFF tag, while from
    // two rows on the tag points to a table.
    for (i32 rows : {1, 2, 37}) {
        SCOPED_TRACE(rows);
        const std::string f = dir.file("t" + std::to_string(rows) + ".tif");
        const RasterImage img = image(5, rows);
        written(f, [&](FILE* fp) { return diPlotWriteTiff(fp, img, 0, 100); });
        // The tools report trouble on the error stream, which run() drops unless the command
        // itself contains 2>&1. The clipped words searched for below match with either a capital
        // or a small first letter.
        const std::string info = imgtest::run("tiffinfo '" + f + "' 2>&1");
        EXPECT_EQ(info.find("rror"), std::string::npos) << info;
        EXPECT_EQ(info.find("arning"), std::string::npos) << info;
        EXPECT_NE(info.find("Image Width: 5 Image Length: " + std::to_string(rows)), std::string::npos) << info;
        // The picture is stored bottom row first, so the file's top row is y = rows - 1. With 37
        // rows its green is 720 & 255 = 208, and x = 4 gives red 40.
        EXPECT_EQ(imgtest::run("convert '" + f + "' -format '%[pixel:p{4,0}]' info:"),
                  "srgb(40," + std::to_string(((rows - 1) * 20) & 255) + ",7)")
            << "the top row first";
    }
    const std::string one = dir.file("t1.tif");
    const std::string dump = imgtest::run("tiffdump '" + one + "'");
    // With one row the pixels start at 204 + 8 = 212, and that row is 5 * 3 = 15 bytes long.
    EXPECT_NE(dump.find("StripOffsets (273) LONG (4) 1<212>"), std::string::npos) << dump;
    EXPECT_NE(dump.find("StripByteCounts (279) LONG (4) 1<15>"), std::string::npos) << dump;
}

TEST_F(Raster, PclRowsEqualTheTiffOfTheSamePlotTurnedOrNot) {
    LgPlotParam.pclInitOn = 1;
    LgPlotParam.pclEndOn = 1;
    // The escape is spelled with three letters in the setting; the reader finds a command with
    // head "%", so the writer has to put out the real escape byte.
    std::strcpy(LgPlotParam.pclInitText, "ESC%-12345X@PJL");
    std::strcpy(LgPlotParam.pclEndText, "ESCE");
    for (i32 rot : {0, 90}) {
        SCOPED_TRACE(rot);
        // The PCL writer takes the rotation from this global, the TIFF writer as an argument; both
        // must get the same angle for the rows to match.
        LgPlotParam.plotRotation = rot;
        const RasterImage img = image(6, 4);
        const auto pcl = written(dir.file("p.pcl"), [&](FILE* fp) { return diPlotWritePcl(fp, img); });
        const auto tif = written(dir.file("p.tif"), [&](FILE* fp) { return diPlotWriteTiff(fp, img, rot, 100); });
        const pcltest::Job job = pcltest::read(pcl);
        ASSERT_TRUE(job.wellFormed) << job.error;
        // A quarter turn swaps the sides: the 6 x 4 picture becomes 4 columns by 6 rows.
        const long cols = rot ? 4 : 6, rows = rot ? 6 : 4;
        EXPECT_TRUE(pcltest::has(job, "*r", 'T', rows));
        EXPECT_TRUE(pcltest::has(job, "*t", 'R', 100));
        // There are 720 decipoints to the inch, and the division drops the fraction: 4 rows at 100
        // dpi give 28, 6 rows give 43.
        EXPECT_TRUE(pcltest::has(job, "*t", 'V', rows * 720 / 100)) << "destination size in decipoints";
        EXPECT_TRUE(pcltest::has(job, "*r", 'C', 0));
        EXPECT_EQ(job.commands.front().head, "%") << "the start text first";
        EXPECT_EQ(job.commands.back().head, "E") << "the end text last";
        EXPECT_EQ(job.after, "\n") << "the end text's line feed";
        ASSERT_EQ(job.rows.size(), static_cast<size_t>(rows));
        // The TIFF's pixel data: after the strip tables.
        const size_t data = 204 + rows * 8;
        for (long r = 0; r < rows; ++r) {
            // Checked first so that the comparison below stays inside the row.
            ASSERT_EQ(job.rows[r].size(), static_cast<size_t>(cols * 3));
            EXPECT_EQ(std::memcmp(job.rows[r].data(), &tif[data + r * cols * 3], cols * 3), 0) << "row " << r;
        }
    }
}

TEST_F(Raster, BmpRowsArePaddedTurnedAndGreyOnRequest) {
    LgPlotParam.plotDpi = 300;
    for (i32 w : {1000, 1001}) {
        const RasterImage img = image(w, 10);
        const auto b = written(dir.file("w.bmp"), [&](FILE* fp) { return diPlotWriteBmp(fp, img); });
        // Adding w % 4 bytes to 3 * w makes a multiple of four: 1000 pixels take 3000 bytes, 1001
        // take 3003 + 1 = 3004. The 54 below is the 14-byte file header plus the 40-byte info
        // header.
        const size_t row = static_cast<size_t>(w) * 3 + w % 4;
        EXPECT_EQ(b.size(), 54 + 10 * row);
        // 300 / 0.0254 = 11811, which fits in the two low bytes of the field.
        EXPECT_EQ(b[38] | b[39] << 8, 11811) << "pixels per metre at 300 dpi";
        EXPECT_EQ(imgtest::identify(dir.file("w.bmp")), std::to_string(w) + " 10 BMP3");
    }
    // 3 x 2: pixel (x, y) = (10x, 20y, 7); rows in the file bottom first.
    const RasterImage img = image(3, 2);
    struct Turn {
        i32 rotation;
        i32 cols;
        std::vector<int> reds;   // the red of each pixel in file order
    };
    // Red tells the source column. A turn by 180 reverses each row; 90 puts the left column into
    // the file's first row, which is the bottom one, and 270 puts the right column there.
    for (const Turn& t : {Turn{0, 3, {0, 10, 20, 0, 10, 20}}, Turn{180, 3, {20, 10, 0, 20, 10, 0}},
                         Turn{270, 2, {20, 20, 10, 10, 0, 0}}, Turn{90, 2, {0, 0, 10, 10, 20, 20}}}) {
        SCOPED_TRACE(t.rotation);
        LgPlotParam.plotRotation = t.rotation;
        const auto b = written(dir.file("r.bmp"), [&](FILE* fp) { return diPlotWriteBmp(fp, img); });
        EXPECT_EQ(b[18], t.cols);
        const size_t row = static_cast<size_t>(t.cols) * 3 + t.cols % 4;
        std::vector<int> reds;
        // The row count comes from the file's size, so a missing or extra row changes the length
        // of the list and fails the comparison. BMP stores blue, green, red, hence the + 2.
        for (size_t r = 0; r * row + 54 < b.size(); ++r)
            for (i32 c = 0; c < t.cols; ++c) reds.push_back(b[54 + r * row + c * 3 + 2]);
        EXPECT_EQ(reds, t.reds);
    }
    LgPlotParam.plotRotation = 0;
    LgPlotParam.plotColorMode = 1;
    const auto g = written(dir.file("g.bmp"), [&](FILE* fp) { return diPlotWriteBmp(fp, img); });
    // 3 + 0 + 0.7 = 3.7, cut to 3. This is pixel (1, 0), the second one in the file's first row,
    // so it starts at byte 54 + 3.
    const int grey = static_cast<int>(0.3 * 10 + 0.6 * 0 + 0.1 * 7);
    EXPECT_EQ(g[54 + 3], grey);
    EXPECT_EQ(g[54 + 4], grey);
    EXPECT_EQ(g[54 + 5], grey);
}

}  // namespace
