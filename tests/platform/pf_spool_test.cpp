// Printer pages of the spooler stand-in against the private CUPS daemon: a queue whose A4
// paper keeps different margins on each side (left 10, bottom 20, right 5, top 15 mm).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cups_fixture.h"
#include "platform/platform.h"

namespace {

// The margins of a printer DC in whole millimetres: left, top, right, bottom.
std::vector<int> margins(HDC dc) {
    const double mm = 25.4 / GetDeviceCaps(dc, LOGPIXELSX);
    const int ox = GetDeviceCaps(dc, PHYSICALOFFSETX), oy = GetDeviceCaps(dc, PHYSICALOFFSETY);
    const int r = GetDeviceCaps(dc, PHYSICALWIDTH) - ox - GetDeviceCaps(dc, HORZRES);
    const int b = GetDeviceCaps(dc, PHYSICALHEIGHT) - oy - GetDeviceCaps(dc, VERTRES);
    const auto whole = [&](int px) { return int(std::lround(px * mm)); };
    return {whole(ox), whole(oy), whole(r), whole(b)};
}

// A landscape page is the portrait one turned a quarter counter-clockwise: its left edge is
// the paper's bottom, its top the paper's left.
TEST(SpoolPage, ALandscapePageTurnsTheMarginsWithThePaper) {
    disptest::PrivateCups& cups = disptest::privateCups();
    if (!cups.ok()) GTEST_SKIP() << cups.why();
    ASSERT_EQ(cups.run({"/usr/sbin/lpadmin", "-p", "margins", "-E", "-v", "file:///dev/null", "-P",
                        std::string(DISP_TEST_DATA) + "/test_margins.ppd"}),
              0);
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_ORIENTATION;
    mode.dmOrientation = DMORIENT_PORTRAIT;
    HDC portrait = CreateDCA("WINSPOOL", "margins", nullptr, &mode);
    mode.dmOrientation = DMORIENT_LANDSCAPE;
    HDC landscape = CreateDCA("WINSPOOL", "margins", nullptr, &mode);
    ASSERT_NE(portrait, nullptr);
    ASSERT_NE(landscape, nullptr);
    EXPECT_EQ(margins(portrait), (std::vector<int>{10, 15, 5, 20}));
    EXPECT_EQ(margins(landscape), (std::vector<int>{20, 10, 15, 5}));
    EXPECT_GT(GetDeviceCaps(landscape, PHYSICALWIDTH), GetDeviceCaps(landscape, PHYSICALHEIGHT));
    DeleteDC(portrait);
    DeleteDC(landscape);
    cups.run({"/usr/sbin/lpadmin", "-x", "margins"});
}

}  // namespace
