// Printers through the spooler against a private CUPS daemon: the list, the default, papers
// and trays, sizes, the device mode and the printer device context.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cups_fixture.h"
#include "host_table.h"
#include "disp/plotdc.h"
#include "disp/printer.h"
#include "disp/views.h"
#include "norx/mem.h"
#include "output/printer_cache.h"
#include "platform/platform.h"
#include "picture_tools.h"
#include "plot_tools.h"

namespace {
using namespace plottest;

// Stands in for the user pressing Cancel, so the tests need no real dialog.
int cancelDialog(const char*, DEVMODEA*) { return IDCANCEL; }

// What the dialog was shown: orientation, paper length and width.
int gShown[3] = {0, 0, 0};
// Accepts the mode unchanged after copying three fields, which lets a test check what was set
// before the dialog came up. The paper sizes are in tenths of a millimetre, so 2970 means 297 mm.
int recordDialog(const char*, DEVMODEA* m) {
    gShown[0] = m->dmOrientation, gShown[1] = m->dmPaperLength, gShown[2] = m->dmPaperWidth;
    return IDOK;
}

// Gives each test an A4 portrait job on plot1 of the private daemon. GoogleTest runs TearDown even
// when SetUp skips, so TearDown does not touch cups_.
class Printer : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        cups_ = &disptest::privateCups();
        if (!cups_->ok()) GTEST_SKIP() << cups_->why();
        // Drops what earlier tests cached about the printers, so the answers come from the daemon
        // as it is now.
        dspPrinterCacheForget();
        LgPlotParam = record();
        std::strcpy(LgPlotParam.printerName, "plot1");
        LgPlotParam.orientationCode = 1;
        LgPlotParam.printCopies = 1;
        LgPlotParam.paperIndex = 0;
        LgPlotParam.trayIndex = 0;
        LgPlotParam.paperWidthMm = 210;
        LgPlotParam.paperHeightMm = 297;
    }
    // The hook is process-wide, so it is cleared here or a later test would get this test's dialog
    // answer. The base class goes last and resets LgPlotParam and the plot area.
    void TearDown() override {
        PfSetPrintDialogHook(nullptr);
        dspPlotPrtModeForget();
        PlotTest::TearDown();
    }
    // Splits a block of fixed-width names, such as 64 bytes a paper or 24 a tray. Each name is
    // read up to its terminator, so every slot must hold one.
    std::vector<std::string> texts(const char* block, i32 count, size_t item) {
        std::vector<std::string> out;
        for (i32 i = 0; i < count; ++i) out.emplace_back(block + size_t(i) * item);
        return out;
    }
    disptest::PrivateCups* cups_ = nullptr;
};

// What the host's message entries were handed.
std::vector<std::string> gReportLines, gStatusLines;
// A null text is recorded as "(null)", since a std::string must not be built from a null pointer.
// The comma expression stores the line and then answers 0.
i32 reportLine(const char* text, i32) { return gReportLines.emplace_back(text ? text : "(null)"), 0; }
// Joins text and value into one line, so a message "x" with value 1 is kept as "x / 1".
i32 statusLine(const char* text, i32 value) {
    return gStatusLines.emplace_back(std::string(text ? text : "(null)") + " / " + std::to_string(value)), 0;
}

// The spooler's address points at a socket nobody listens on, for one test.
class NoSpooler : public ::testing::Test {
protected:
    void SetUp() override {
        // Remembers whether the variable existed at all, because TearDown must tell an unset
        // variable from an empty one.
        if (const char* s = std::getenv("CUPS_SERVER")) saved_ = s, hadServer_ = true;
        setenv("CUPS_SERVER", path("no-spooler.sock").c_str(), 1);
        LgDspPtrs.dspMessage = reportLine;
        LgDspPtrs.dspStatusMsg = statusLine;
        gReportLines.clear();
        gStatusLines.clear();
    }
    void TearDown() override {
        if (hadServer_) setenv("CUPS_SERVER", saved_.c_str(), 1);
        else unsetenv("CUPS_SERVER");
    }
    screentest::HostTable host_;

private:
    std::string saved_;
    bool hadServer_ = false;
};

// The failure goes to the host as a status message, not as a line of the GL report.
TEST_F(NoSpooler, TheDefaultPrinterFailureIsAStatusMessage) {
    char name[512];
    // The filler shows that the call itself writes the empty name on failure; an untouched buffer
    // would not compare equal to "".
    std::memset(name, 'x', sizeof name);
    i32 a = 0, b = 0;
    EXPECT_EQ(diPrinterDefaultGet(name, &a, &b), 1) << "no printer to fall back on";
    EXPECT_STREQ(name, "");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    ASSERT_EQ(gStatusLines.size(), 1u);
    // An empty text would leave exactly " / 1", four characters, so a longer line proves that the
    // message has words. The same minimum keeps the substr below in range.
    EXPECT_GT(gStatusLines[0].size(), std::string(" / 1").size()) << "a text";
    EXPECT_EQ(gStatusLines[0].substr(gStatusLines[0].size() - 4), " / 1") << gStatusLines[0];
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(gReportLines.empty()) << gReportLines.front();
}

// Runs first: the daemon starts without a default printer.
TEST_F(Printer, ListAndDefault) {
    // Room for 254 names of 512 bytes, filled with 'x' so that bytes the call leaves alone stand
    // out. The check of the last byte, at 253 * 512 + 511, shows that the final slot is written to
    // its end.
    std::vector<char> list(254 * 512, 'x');
    i32 count = 0;
    ASSERT_EQ(diPrinterListGet(&count, list.data()), 0);
    EXPECT_EQ(count, 254) << "302 queues, 254 listed";
    EXPECT_STREQ(list.data(), "plot1");
    EXPECT_STREQ(list.data() + 512, "plot2");
    EXPECT_EQ(list[253 * 512 + 511], '\0');

    char name[512];
    i32 a = 0, b = 0;
    EXPECT_EQ(diPrinterDefaultGet(name, &a, &b), 0) << "the first listed without a default";
    EXPECT_STREQ(name, "plot1");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // Changes the daemon's own default, so the fallback to the first listed queue has to be
    // checked before this line.
    ASSERT_TRUE(cups_->setDefault("plot2"));
    EXPECT_EQ(diPrinterDefaultGet(name, &a, &b), 0);
    EXPECT_STREQ(name, "plot2");
}

TEST_F(Printer, InfoPapersAndTrays) {
    char *driver = nullptr, *port = nullptr;
    i32 attributes = -1;
    ASSERT_EQ(diPrinterInfoGet("plot1", &driver, &port, &attributes), 0);
    EXPECT_STREQ(driver, "Test Plotter PS");
    EXPECT_EQ(std::string(port), "file://" + cups_->jobFile("plot1"));
    // The driver and port strings belong to the caller and are freed through the address of the
    // pointer. After the failed call below, driver must be null, so there is nothing to free.
    LuMemFree(&driver);
    LuMemFree(&port);
    EXPECT_EQ(diPrinterInfoGet("nowhere", &driver, &port, &attributes), 1);
    EXPECT_EQ(driver, nullptr);

    i32 n = 0;
    i16* codes = nullptr;
    ASSERT_EQ(diPrinterSizeGet("plot1", nullptr, &n, &codes), 0);
    ASSERT_EQ(n, 3);
    // The codes count from 1 while paperIndex counts from 0, so the A3 entry at index 2 has code
    // 3.
    EXPECT_EQ(codes[0], 1);
    EXPECT_EQ(codes[2], 3);
    LuMemFree(&codes);
    char* names = nullptr;
    ASSERT_EQ(diPrinterSizeNamesGet("plot1", nullptr, &n, &names), 0);
    // The spooler's order; names are the media's own where CUPS gives no localized one.
    EXPECT_EQ(texts(names, n, 64), (std::vector<std::string>{"iso_a4_210x297mm", "na_letter_8.5x11in", "iso_a3_297x420mm"}));
    LuMemFree(&names);
    ASSERT_EQ(diPrinterTrayGet("plot1", nullptr, &n, &codes), 0);
    EXPECT_EQ(n, 2);
    LuMemFree(&codes);
    ASSERT_EQ(diPrinterTrayNameGet("plot1", nullptr, &n, &names), 0);
    EXPECT_EQ(n, 2);
    LuMemFree(&names);
    // A queue that offers no media is a failure with a zero count and a null array, not an empty
    // success.
    EXPECT_EQ(diPrinterSizeGet("queue000", nullptr, &n, &codes), 1) << "a queue without media";
    EXPECT_EQ(n, 0);
    EXPECT_EQ(codes, nullptr);
}

TEST_F(Printer, PaperSizesAndPreview) {
    double a = 0, b = 0;
    // The order of the two sides goes with the orientation code: under code 1 A4 is expected as
    // 297 by 210, longer side first, and under code 2 A3 is expected as 297 by 420, shorter side
    // first.
    ASSERT_EQ(diPrinterPaperSizeGet("plot1", nullptr, 0, &a, &b), 0);
    EXPECT_DOUBLE_EQ(a, 297);
    EXPECT_DOUBLE_EQ(b, 210);
    i32 rect[4] = {-1, -1, -1, -1};
    ASSERT_EQ(diPrinterPreviewSizeGet(rect), 0);
    EXPECT_EQ(std::vector<i32>(rect, rect + 4), (std::vector<i32>{0, 0, 210, 297}));
    LgPlotParam.orientationCode = 2;
    ASSERT_EQ(diPrinterPaperSizeGet("plot1", nullptr, 2, &a, &b), 0);
    EXPECT_DOUBLE_EQ(a, 297);
    EXPECT_DOUBLE_EQ(b, 420);
    // The printer has three papers, so 3 is the first index beyond the list, and a negative index
    // is refused as well.
    EXPECT_EQ(diPrinterPaperSizeGet("plot1", nullptr, 3, &a, &b), 1) << "past the list";
    EXPECT_EQ(diPrinterPaperSizeGet("plot1", nullptr, -1, &a, &b), 1);
}

TEST_F(Printer, DeviceModeAndPage) {
    LgPlotParam.paperIndex = 2;  // A3
    LgPlotParam.trayIndex = 1;
    LgPlotParam.printCopies = 2;
    LgPlotParam.plotColorMode = 1;
    DEVMODEA* m = nullptr;
    ASSERT_EQ(diPrinterDevGet(nullptr, 0, "plot1", &m), 0);
    // Indexes in the plot record become one-based codes in the device mode: paper 2 gives 3 and
    // tray 1 gives 2. Colour mode 1 asks for monochrome.
    EXPECT_EQ(m->dmPaperSize, 3);
    EXPECT_EQ(m->dmDefaultSource, 2);
    EXPECT_EQ(m->dmCopies, 2);
    EXPECT_EQ(m->dmColor, DMCOLOR_MONOCHROME);
    LuMemFree(&m);
    PfSetPrintDialogHook(cancelDialog);
    // Cancelling here still returns 0 and a mode that the caller must free. Opening a device
    // context differs: there a cancelled dialog gives null.
    ASSERT_EQ(diPrinterDevGet(nullptr, 1, "plot1", &m), 0) << "a cancelled dialog keeps the mode";
    LuMemFree(&m);
    EXPECT_EQ(PfOpenPrinterCount(), 0);

    float w = 0, h = 0;
    ASSERT_EQ(diPrinterSizeGetMM(&w, &h), 0);
    EXPECT_NEAR(w, 297, 0.1);
    EXPECT_NEAR(h, 420, 0.1);
    i32 pw = 0, ph = 0;
    ASSERT_EQ(diPrinterSizeGetPixel(&pw, &ph), 0);
    // A3 at 600 dots per inch: 297 / 25.4 * 600 = 7015.7, rounded to 7016, and 420 / 25.4 * 600 =
    // 9921.3, rounded to 9921.
    EXPECT_EQ(pw, 7016);
    EXPECT_EQ(ph, 9921);
    double t = -1, btm = -1, l = -1, r = -1;
    // Back to A4 before the margins are read, since the paper index still says A3.
    LgPlotParam.paperIndex = 0;
    ASSERT_EQ(diPrinterPaperMarginGet(0, &t, &btm, &l, &r), 0);
    // The test printer keeps 5 mm on every side of A4.
    EXPECT_NEAR(t, 5, 0.05);
    EXPECT_NEAR(l, 5, 0.05);
    EXPECT_NEAR(r, 5, 0.05);
    EXPECT_NEAR(btm, 5, 0.05);

    char server[256], share[64];
    // The queue is found although the case differs, and the share comes back in the daemon's
    // spelling.
    ASSERT_EQ(diPrinterServerInfoGet("PLOT2", server, sizeof server, share, sizeof share), 0);
    EXPECT_STREQ(server, (cups_->folder() + "/cups.sock").c_str());
    EXPECT_STREQ(share, "plot2");
    // An unknown printer is not an error here: the call returns 0 and empties both strings, which
    // still held the previous answer.
    ASSERT_EQ(diPrinterServerInfoGet("nowhere", server, sizeof server, share, sizeof share), 0);
    EXPECT_STREQ(server, "");
    EXPECT_STREQ(share, "");
}

TEST_F(Printer, DcOf600DpiPrinter) {
    i32 rect[4], printable[4];
    double units = 0;
    HDC dc = diPlotPrtDCOpen("plot1", rect, printable, &units);
    ASSERT_NE(dc, nullptr);
    EXPECT_NEAR(units, 600 / 25.4, 1e-9);
    // The rectangle is in hundredths of a millimetre, worked back from whole pixels: 4961 pixels
    // at 600 dpi are 210.016 mm, hence 21002 rather than 21000, and 7016 pixels give 29701.
    EXPECT_EQ(std::vector<i32>(rect, rect + 4), (std::vector<i32>{0, 0, 21002, 29701}));
    // Pixels measured from the corner of the printable area. The 5 mm margin is 5 * 600 / 25.4 =
    // 118 pixels, so the sheet begins at -118 and ends at 4961 - 118 and 7016 - 118.
    EXPECT_EQ(std::vector<i32>(printable, printable + 4), (std::vector<i32>{-118, -118, 4961 - 118, 7016 - 118}));
    EXPECT_EQ(diPlotPrtDCClose(dc), 0);
    EXPECT_EQ(PfOpenPrinterCount(), 0);

    // Only the page sides are swapped; orientationCode stays 1, so landscape must follow from the
    // width being greater than the height.
    LgPlotParam.paperWidthMm = 297;
    LgPlotParam.paperHeightMm = 210;
    LgPlotParam.printPrompt = 1;
    PfSetPrintDialogHook(recordDialog);
    dc = diPlotPrtDCOpen("plot1", rect, printable, &units);
    ASSERT_NE(dc, nullptr);
    // The dialog sees the sheet as upright A4, length 2970 and width 2100, with the orientation
    // turning it. The open context has the turned size, as the checks below show.
    EXPECT_EQ(std::vector<int>(gShown, gShown + 3), (std::vector<int>{DMORIENT_LANDSCAPE, 2970, 2100}));
    EXPECT_GT(GetDeviceCaps(dc, PHYSICALWIDTH), GetDeviceCaps(dc, PHYSICALHEIGHT)) << "landscape";
    EXPECT_EQ(rect[2], 29701);
    EXPECT_EQ(rect[3], 21002);
    diPlotPrtDCClose(dc);
}

TEST_F(Printer, DcFailuresLeaveNoHandle) {
    i32 rect[4], printable[4];
    double units = 0;
    LgPlotParam.printPrompt = 1;
    PfSetPrintDialogHook(cancelDialog);
    // A cancelled dialog means that the user wants no print, so no context comes back and the
    // printer handle must be closed again.
    EXPECT_EQ(diPlotPrtDCOpen("plot1", rect, printable, &units), nullptr) << "cancelled";
    EXPECT_EQ(PfOpenPrinterCount(), 0);
    PfSetPrintDialogHook(nullptr);
    EXPECT_EQ(diPlotPrtDCOpen("nowhere", rect, printable, &units), nullptr);
    // This queue exists but lists no media, so the open fails later than for an unknown name and
    // must still leave no handle behind.
    EXPECT_EQ(diPlotPrtDCOpen("queue001", rect, printable, &units), nullptr) << "no paper list";
    EXPECT_EQ(PfOpenPrinterCount(), 0);
}

// With the spooler there: an empty saved name still gives the display, and no printer is
// opened for it.
TEST_F(Printer, AnEmptySavedNameGivesTheDisplay) {
    LgPlotParam.savedPrinterOn = 1;
    // SetUp left printerName at "plot1", so the test also shows that the printer of the record is
    // not used instead.
    LgPlotParam.savedPrinterName[0] = '\0';
    i32 rect[4], printable[4];
    double units = 0;
    HDC dc = diPlotPrtDCOpen("DEFAULT", rect, printable, &units);
    ASSERT_NE(dc, nullptr);
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    // Compares with a display context opened directly, so the test holds for whatever screen size
    // and resolution the platform reports.
    for (int cap : {HORZRES, VERTRES, HORZSIZE, LOGPIXELSX}) EXPECT_EQ(GetDeviceCaps(dc, cap), GetDeviceCaps(screen, cap)) << cap;
    DeleteDC(screen);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 0) << "no printer page";
    EXPECT_LT(units, 600 / 25.4);
    EXPECT_EQ(PfOpenPrinterCount(), 0);
    diPlotPrtDCClose(dc);
}

// A4 on the test printer: the window fitted to 210 x 297 mm; world units per millimetre.
TEST_F(Printer, PrintScaleOfTheActiveView) {
    const struct {
        const char* name;
        i32 w, h;
        float aspect;
        // An extent of 200 over 400 pixels gives 2 pixels per world unit, the final divisor. The
        // larger of the two pixel-per-millimetre ratios wins: for 400 x 800 it is 800 / 297 = 2.69
        // against 400 / 210 = 1.90. With an aspect of 2 the 800 rows count as 400, so the width
        // wins again.
        double expected;   // window pixels per page millimetre over pixels per world unit
    } cases[] = {
        {"width limits", 400, 400, 1, 400.0 / 210 / 2},
        {"height limits", 400, 800, 1, 800.0 / 297 / 2},
        {"tall pixels: the window is as high as wide", 400, 800, 2, 400.0 / 210 / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DwinRec* win = QmDispPubVars::get()->win;
        win->width = c.w;
        win->height = c.h;
        win->pixelAspect = c.aspect;
        DviewRec* v = QmDispPubVars::get()->curVu;
        // The extent goes in before the viewport is set, because the expected values count on
        // scales worked out from 200 world units.
        v->extent = 200;
        ASSERT_EQ(diSetVuPort(win->active, 0, 0, 1, 1), 0);
        EXPECT_NEAR(diPrintScaleFromActView(), c.expected, 1e-3) << v->sx;
    }
}

// Follows a drawing all the way: recorded as a metafile, played into a printer context, spooled,
// and rendered by ghostscript for comparison with the bitmap converter's result from the same
// metafile.
TEST_F(Printer, APlotPrintsAsOneJob) {
    // The scene: a metafile referenced to the display.
    LgPlotParam.savedPrinterOn = 1;
    LgPlotArea[0] = 0, LgPlotArea[1] = 160, LgPlotArea[2] = 0, LgPlotArea[3] = 120;
    DplotParam p = LgPlotParam;
    const std::string emf = path("print.emf");
    ASSERT_EQ(d_emf_open(emf.c_str(), &p), 0);
    diSetDspDev(kDspDevEmf);
    const DwireAt red = wire(255, 0, 0, 0, 6);
    dev().devSetAttrib(&red);
    const float a[2] = {5, 5}, b[2] = {155, 115};
    dev().devLine2(a, b);
    DfaceDspAt face{};
    face.front = {0, 0, 255};
    dev().devSetFaceAttrib(&face);
    // Two closed rings of four points in one call: a 50 mm square and a 30 mm square inside it.
    // The 8 is the total number of points, the sum of counts.
    const float sq[16] = {20, 60, 70, 60, 70, 110, 20, 110, 30, 70, 60, 70, 60, 100, 30, 100};
    const i32 counts[2] = {4, 4};
    dev().devPolygon2(2, counts, 8, sq);
    ASSERT_EQ(d_emf_close(), 0);

    // Printed on A3 from the lower tray, twice.
    LgPlotParam = record();
    std::strcpy(LgPlotParam.printerName, "plot1");
    i32 n = 0;
    char* trays = nullptr;
    ASSERT_EQ(diPrinterTrayNameGet("plot1", nullptr, &n, &trays), 0);
    const auto names = texts(trays, n, 24);
    LuMemFree(&trays);
    // The spooler's tray order is not assumed: the lower tray is index 0 if the first name says
    // so, otherwise 1.
    LgPlotParam.trayIndex = names.at(0) == "bottom" || names.at(0) == "lower" ? 0 : 1;
    LgPlotParam.paperIndex = 2;
    LgPlotParam.printCopies = 2;
    LgPlotParam.paperWidthMm = 297;
    LgPlotParam.paperHeightMm = 420;
    i32 rect[4], printable[4];
    double units = 0;
    HDC dc = diPlotPrtDCOpen("plot1", rect, printable, &units);
    ASSERT_NE(dc, nullptr);
    HENHMETAFILE mf = GetEnhMetaFileA(emf.c_str());
    ASSERT_NE(mf, nullptr);
    const std::string file = cups_->jobFile("plot1");
    // Removes the output of an earlier job, so that what is read later can only come from this
    // one.
    std::remove(file.c_str());
    DOCINFOA doc{sizeof(DOCINFOA), "Plot", nullptr, nullptr, 0};
    ASSERT_GT(StartDocA(dc, &doc), 0);
    ASSERT_GT(StartPage(dc), 0);
    // The target is the full sheet and not just its printable part, so the drawing keeps its place
    // and scale relative to the paper.
    const RECT page{0, 0, GetDeviceCaps(dc, PHYSICALWIDTH), GetDeviceCaps(dc, PHYSICALHEIGHT)};
    EXPECT_TRUE(PlayEnhMetaFile(dc, mf, &page));
    ASSERT_GT(EndPage(dc), 0);
    const int id = EndDoc(dc);
    // A non-fatal check, so that the metafile and the context are still released; the fatal one
    // follows after the clean-up.
    EXPECT_GT(id, 0);
    DeleteEnhMetaFile(mf);
    diPlotPrtDCClose(dc);

    // The queue's file is complete once the daemon reports the job done.
    ASSERT_GT(id, 0);
    ASSERT_EQ(cups_->waitJob(id), "completed") << cups_->jobReport(id);
    const std::string job = slurp(file);
    EXPECT_NE(job.find("%%EOF"), std::string::npos) << cups_->jobReport(id);
    EXPECT_NE(job.find("numcopies(2)"), std::string::npos) << names.at(0) << " " << names.at(1) << "\n" << cups_->jobReport(id);
    EXPECT_NE(job.find("*InputSlot Lower"), std::string::npos) << names.at(0) << " " << names.at(1);
    // pstops writes no page size for this driver: the job's media says A3.
    EXPECT_NE(cups_->jobAttribute(id, "media").find("iso_a3_297x420mm"), std::string::npos)
        << cups_->jobAttribute(id, "media");
    // ghostscript's page, a pixel a millimetre, shows what the converter's bitmap of the
    // metafile shows over the same page.
    const std::string ppm = path("job.ppm"), bmp = path("job.bmp");
    // At 25.4 dots per inch a pixel is one millimetre, so the A3 page must come out as 297 x 420
    // pixels, the size also asked of the converter. The gs() helper is not used because it crops
    // to the EPS box, and the whole page is needed here.
    const RunResult r = run({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-r25.4", "-sDEVICE=ppmraw",
                             "-sOutputFile=" + ppm, file});
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_EQ(d_emf_to_bmp(emf.c_str(), bmp.c_str(), 297, 420), 0);
    const Picture printed = readImage(ppm), converted = readImage(bmp);
    ASSERT_EQ(printed.w, 297);
    ASSERT_EQ(printed.h, 420);
    expectSameInks(fittedMasks(printed, 297, 420), fittedMasks(converted, 297, 420), "the printed page", 40);
}

}  // namespace
