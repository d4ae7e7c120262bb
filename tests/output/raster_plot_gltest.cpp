// Raster plots end to end: the window rendered at the plot size and written as PCL, TIFF and
// BMP; failures leave no file and say why.
#include <cstring>

#include "disp/plot.h"
#include "disp/rasterplot.h"
#include "scratch_files.h"
#include "osr_fixture.h"
#include "pcl_reader.h"
#include "test_env.h"

namespace {
using imgtest::ScratchDir;
using osrtest::OsrGl;

class Plots : public OsrGl {
protected:
    // Lays out the plot the tests start from: an A4 sheet at 20 dpi and an area of the same 210 x
    // 297, with one red box in the middle of the scene. Later size checks follow from these
    // numbers: 210 / 25.4 * 20 = 165.4 gives 165 columns, 297 / 25.4 * 20 = 233.9 gives 234 rows.
    void SetUp() override {
        OsrGl::SetUp();
        start(160, 100, 50);
        osrtest::scene().push_back({-20, -10, 20, 10, 200, 30, 30});
        diDrawWorld();
        LgPlotParam = DplotParam{};
        LgPlotParam.plotDpi = 20;
        LgPlotParam.paperWidthMm = 210, LgPlotParam.paperHeightMm = 297;
        LgPlotParam.whiteMapIndex = 15, LgPlotParam.bgMapIndex = 16;
        LgPlotArea[0] = 0, LgPlotArea[1] = 210, LgPlotArea[2] = 0, LgPlotArea[3] = 297;
    }
    // The plot settings and the area are globals that outlive the fixture, so they are cleared
    // here or the next test would start with this one's values.
    void TearDown() override {
        LgPlotParam = DplotParam{};
        std::memset(LgPlotArea, 0, sizeof LgPlotArea);
        OsrGl::TearDown();
    }
    ScratchDir dir;
};

TEST_F(Plots, PclAndTiffOfTheSamePlotHoldTheSameRows) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    const std::string pcl = dir.file("p.pcl"), tif = dir.file("p.tif");
    PlotPcl(pcl.c_str());
    // Set after the PCL is written, so the TIFF alone sees it; the rows must match all the same.
    LgPlotParam.plotTiffBackground = 1;
    PlotTiff(tif.c_str());
    const pcltest::Job job = pcltest::read(imgtest::bytes(pcl));
    ASSERT_TRUE(job.wellFormed) << job.error;
    // A4 at 20 dpi: 165 x 234.
    EXPECT_TRUE(pcltest::has(job, "*r", 'T', 234));
    // An assertion rather than an expectation, because the loop below indexes rows up to 233.
    ASSERT_EQ(job.rows.size(), 234u);
    EXPECT_NE(imgtest::run("tiffinfo '" + tif + "' 2>&1").find("Image Width: 165 Image Length: 234"),
              std::string::npos);
    const auto t = imgtest::bytes(tif);
    // The pixels start after 204 fixed bytes and two tables with a four-byte offset and a
    // four-byte count for each row: 204 + 234 * 8 = 2076.
    const size_t data = 204 + 234 * 8;
    ASSERT_EQ(t.size(), data + 234 * 165 * 3);
    // A row is 165 * 3 = 495 bytes in both files. The loop stops at the first row that differs and
    // prints its number.
    for (size_t r = 0; r < 234; ++r) ASSERT_EQ(std::memcmp(job.rows[r].data(), &t[data + r * 495], 495), 0) << r;
    // The model in the middle, white border.
    EXPECT_EQ(t[data], 255);
    // Row 117 of 234, column 82 of 165: 2076 + 57915 + 246 = byte 60237, the red of the pixel at
    // the centre, which lies on the box.
    const size_t mid = data + 117 * 495 + 82 * 3;
    EXPECT_EQ(t[mid], 200);
    // The flag has to be down again once a plot returns, after a success here and after the
    // failures tested further on.
    EXPECT_EQ(LgPrintActive, 0);
}

TEST_F(Plots, BmpPlotsAndTheWindowSizedTiff) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    const std::string bmp = dir.file("p.bmp");
    EXPECT_EQ(PlotBmp(bmp.c_str()), 0);
    EXPECT_EQ(imgtest::identify(bmp), "165 234 BMP3");
    EXPECT_EQ(PlotSheetBmp(dir.file("s.bmp").c_str(), 100, 60), 0);
    // The folder does not exist, so the file cannot be written. That answers 1; a failed render
    // answers 2.
    EXPECT_EQ(PlotBmp(dir.file("no/such/p.bmp").c_str()), 1);
    // Custom paper replaces the A4 size: 297 / 25.4 * 200 = 2338.6 gives 2339 columns and 210 /
    // 25.4 * 200 = 1653.5 gives 1654 rows.
    LgPlotParam.plotDpi = 200;
    LgPlotParam.useCustomPaper = 1;
    LgPlotParam.customWidthMm = 297, LgPlotParam.customHeightMm = 210;
    const std::string vrel = dir.file("v.tif");
    EXPECT_EQ(PlotTiffForVrel(vrel.c_str()), 0);
    EXPECT_NE(imgtest::run("tiffinfo '" + vrel + "' 2>&1").find("Image Width: 2339 Image Length: 1654"),
              std::string::npos);
}

// Sized from the area, a plot comes out in the area's own shape whatever its rotation:
// turned plots are rendered lying down and written back upright.
TEST_F(Plots, PlotsSizedFromTheAreaKeepItsShapeAtEveryRotation) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    LgPlotParam.plotSizeFromArea = 1;
    // One unit of the area becomes one pixel here, 30 across and 20 down, and neither the paper
    // size nor the 20 dpi enters into it.
    LgPlotArea[0] = 0, LgPlotArea[1] = 30, LgPlotArea[2] = 0, LgPlotArea[3] = 20;
    for (const i32 rotation : {0, 90, 180, 270}) {
        SCOPED_TRACE(rotation);
        LgPlotParam.plotRotation = rotation;
        // The angle is part of each name, so a plot that writes nothing cannot pass on the file of
        // the previous angle.
        const std::string tag = std::to_string(rotation);
        const std::string bmp = dir.file("r" + tag + ".bmp"), tif = dir.file("r" + tag + ".tif"),
                          pcl = dir.file("r" + tag + ".pcl");
        ASSERT_EQ(PlotBmp(bmp.c_str()), 0);
        EXPECT_EQ(imgtest::identify(bmp), "30 20 BMP3");
        PlotTiff(tif.c_str());
        EXPECT_NE(imgtest::run("tiffinfo '" + tif + "' 2>&1").find("Image Width: 30 Image Length: 20"),
                  std::string::npos)
            << imgtest::run("tiffinfo '" + tif + "' 2>&1");
        PlotPcl(pcl.c_str());
        const pcltest::Job job = pcltest::read(imgtest::bytes(pcl));
        ASSERT_TRUE(job.wellFormed) << job.error;
        EXPECT_TRUE(pcltest::has(job, "*r", 'T', 20)) << "20 rows";
        ASSERT_EQ(job.rows.size(), 20u);
        EXPECT_EQ(job.rows[0].size(), 30u * 3) << "of 30 pixels";
        // The next angle plots from the same globals; an area left turned would make it start from
        // 20 x 30.
        EXPECT_EQ(LgPlotArea[1], 30) << "the area is put back";
    }
}

// There is no skip without frame buffers: these plots are to be refused for their settings.
TEST_F(Plots, FailedPlotsLeaveNoFileAndSayWhy) {
    disptest::ErrorLog log;
    const std::string pcl = dir.file("e.pcl");
    LgPlotParam.plotDpi = 0;
    PlotPcl(pcl.c_str());
    EXPECT_TRUE(imgtest::bytes(pcl).empty());
    EXPECT_TRUE(log.has(1, "Pcl")) << "no resolution";
    LgPlotParam.plotDpi = 20;
    // The log spans the whole test, so the count of 2 below is the refusal for 0 dpi plus this
    // one.
    std::memset(LgPlotArea, 0, sizeof LgPlotArea);
    PlotTiff(dir.file("e.tif").c_str());
    EXPECT_EQ(log.count(1, "Pcl"), 2) << "an empty area";
    // A row of 11000 pixels is 33000 bytes, more than the 32767 that one PCL raster transfer can
    // carry. At 10 rows the picture is far below the memory cap, so the row length alone is the
    // reason for the refusal.
    LgPlotArea[1] = 11000, LgPlotArea[3] = 10;
    LgPlotParam.plotSizeFromArea = 1;
    PlotPcl(pcl.c_str());
    EXPECT_TRUE(log.has(4, "Pcl")) << "a row longer than one transfer";
    // The -A switch lists hidden names too, so a temporary file left behind would also show.
    EXPECT_EQ(imgtest::run("ls -A '" + dir.path() + "'"), "");
    EXPECT_EQ(LgPrintActive, 0);
}

// One row for each plot entry, so that the failure tests below run the same steps over all five.
struct WholeCase {
    const char* name;
    i32 (*plot)(const char* file);   // 0 on success
    bool answers;                   // the entry tells a failure (the PCL and TIFF plots only log it)
    unsigned char first;            // the file's first byte
};

// Captureless lambdas convert to the plain function pointer and bring the entries to one
// signature. Those for PCL and TIFF return a constant 0, hence their false in the third column.
// The first bytes are the B of a BMP's "BM", the M of a big-endian TIFF's "MM" and the escape that
// opens a PCL command.
const WholeCase kWholeCases[] = {
    {"PlotBmp", PlotBmp, true, 'B'},
    {"PlotSheetBmp", [](const char* f) { return PlotSheetBmp(f, 100, 60); }, true, 'B'},
    {"PlotTiffForVrel", PlotTiffForVrel, true, 'M'},
    {"PlotPcl", [](const char* f) {
         PlotPcl(f);
         return 0;
     }, false, 0x1B},
    {"PlotTiff", [](const char* f) {
         PlotTiff(f);
         return 0;
     }, false, 'M'},
};

TEST_F(Plots, AFailedRenderWritesNoFileAndSaysSo) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    for (const WholeCase& c : kWholeCases) {
        SCOPED_TRACE(c.name);
        disptest::ErrorLog log;
        diFBOStatusFailNext(1);
        const i32 r = c.plot(dir.file("r.plot").c_str());
        // Disarmed before the checks, so a failure that was not used up cannot reach the next
        // entry.
        diFBOStatusFailNext(0);
        if (c.answers) {
            EXPECT_EQ(r, 2);
        }
        EXPECT_TRUE(log.has(2, "Pcl")) << "the render failed";
        EXPECT_EQ(imgtest::run("ls -A '" + dir.path() + "'"), "");
        EXPECT_EQ(LgPrintActive, 0);
    }
}

// A write that fails half-way (a full disk) leaves the older file whole with nothing beside
// it; a FIFO (a printer port) is written in place and stays a FIFO.
TEST_F(Plots, AFullDiskKeepsTheOlderFileAndAFifoIsWrittenInPlace) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    // Longer than the limit of 4000 set below, so a file cut short or partly overwritten cannot
    // compare equal. The A4 BMP needs 54 + 234 * 496 = 116118 bytes and so runs into the limit.
    const std::string older(5000, 'o');
    for (const WholeCase& c : kWholeCases) {
        SCOPED_TRACE(c.name);
        const std::string f = dir.file("old.plot");
        imgtest::writeText(f, older);
        i32 r = 0;
        {
            // The inner block lifts the limit before the checks start their commands and the FIFO
            // takes a full plot.
            imgtest::FileSizeLimit limit(4000);
            ASSERT_TRUE(limit.ok());
            r = c.plot(f.c_str());
        }
        if (c.answers) {
            EXPECT_EQ(r, 1);
        }
        EXPECT_EQ(imgtest::text(f), older) << "the older file stays";
        EXPECT_EQ(imgtest::run("ls -A '" + dir.path() + "'"), "old.plot") << "nothing beside it";

        // Opening a FIFO for writing blocks until somebody reads, so the reader thread has to be
        // there before the plot starts.
        imgtest::FifoReader fifo(dir.file("port"));
        ASSERT_TRUE(fifo.ok());
        EXPECT_EQ(c.plot(fifo.path().c_str()), 0);
        const auto& got = fifo.bytes();
        ASSERT_GT(got.size(), 8u);
        EXPECT_EQ(got[0], c.first);
        // A plot written beside the port and renamed over it would leave a regular file here.
        EXPECT_TRUE(fifo.stillFifo());
        // The name must be free for the next entry: mkfifo fails on an existing path, and the
        // listing above expects old.plot alone.
        std::remove(fifo.path().c_str());
    }
}

}  // namespace
