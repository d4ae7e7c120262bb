// The plot device context on the display: the isotropic mapping of the paper, the paper in
// hundredths of a millimetre and the units per millimetre.
#include <cmath>

#include "disp/plotdc.h"
#include "platform/platform.h"
#include "plot_tools.h"

namespace {
using namespace plottest;

class PlotDc : public PlotTest {};

// The name "DEFAULT" with the saved printer switched on but its name empty selects the display as
// the reference device.
TEST_F(PlotDc, TheDisplayForAnEmptySavedPrinter) {
    LgPlotParam = record();
    LgPlotParam.savedPrinterOn = 1;
    LgPlotParam.paperWidthMm = 210;
    LgPlotParam.paperHeightMm = 297;
    i32 rect[4] = {-1, -1, -1, -1}, printable[4] = {-1, -1, -1, -1};
    double units = 0;
    HDC dc = diPlotPrtDCOpen("DEFAULT", rect, printable, &units);
    ASSERT_NE(dc, nullptr);
    // Pixels per millimetre, which may differ between the axes. The mapping is isotropic, so the
    // smaller value is reported as the units.
    const double x = double(GetDeviceCaps(dc, HORZRES)) / GetDeviceCaps(dc, HORZSIZE);
    const double y = double(GetDeviceCaps(dc, VERTRES)) / GetDeviceCaps(dc, VERTSIZE);
    EXPECT_DOUBLE_EQ(units, std::fmin(x, y));
    // The paper is rounded to whole pixels first, and the hundredths of a millimetre come from
    // those. At 3.78 pixels per millimetre, 210 mm is 794 pixels and comes back as 21005, hence
    // the tolerance of 20 below.
    const i32 W = i32(std::floor(x * 210 + 0.5)), H = i32(std::floor(y * 297 + 0.5));
    EXPECT_EQ(rect[0], 0);
    EXPECT_EQ(rect[2], i32(std::floor(W * 100 / x + 0.5)));
    EXPECT_EQ(rect[3], i32(std::floor(H * 100 / y + 0.5)));
    EXPECT_NEAR(rect[2], 21000, 20);
    EXPECT_NEAR(rect[3], 29700, 20);
    EXPECT_EQ(printable[0], 0);
    // The printable area is in pixels, unlike the paper rectangle.
    EXPECT_EQ(printable[2], W);
    EXPECT_EQ(printable[3], H);
    EXPECT_EQ(diPlotPrtDCClose(dc), 0);
    EXPECT_EQ(DeleteDC(dc), 0) << "closed and gone";
}

TEST_F(PlotDc, APrinterWithoutASpoolerGivesNull) {
    LgPlotParam = record();
    i32 rect[4], printable[4];
    double units = 0;
    EXPECT_EQ(diPlotPrtDCOpen("Queue", rect, printable, &units), nullptr);
    // Now "DEFAULT" stands for the saved name, which no longer falls back to the display.
    LgPlotParam.savedPrinterOn = 1;
    std::strcpy(LgPlotParam.savedPrinterName, "Saved queue");
    EXPECT_EQ(diPlotPrtDCOpen("DEFAULT", rect, printable, &units), nullptr);
}

}  // namespace
