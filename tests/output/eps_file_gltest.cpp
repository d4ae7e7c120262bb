// The display background under an EPS plot: the image record in the file and the page that
// ghostscript renders from it, the vector drawing on top.
#include <gtest/gtest.h>

#include <cstring>

#include "RT/fbo_wrappers.h"
#include "disp.h"
#include "disp/colors.h"
#include "disp/module.h"
#include "gl_fixture.h"
#include "picture_tools.h"
#include "plot_tools.h"

namespace {
using namespace plottest;
using disptest::GlTest;

// One pixel a millimetre keeps the expected numbers simple: window positions, page millimetres and
// image pixels are the same count.
constexpr int kW = 160, kH = 120;   // window pixels = page millimetres
// In hexadecimal these are 28, 5a and c8, the digits the image record must repeat.
const _Dcolor kBg{40, 90, 200};

class EpsBackground : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        makeCurrent(kW, kH);
        HDC dc = gl_.dc();
        ASSERT_EQ(LuDispInit(0, &dc), 0);
        diWinResize(0, 0, kW, kH);
        diSetVuExt(kH);
        // Without the gradient the whole background has one colour, so each pixel can be compared
        // with kBg.
        LgColorEnv.gradient = 0;
        LgColorEnv.colors[32] = kBg;
        LgPlotArea[0] = 0, LgPlotArea[1] = kW, LgPlotArea[2] = 0, LgPlotArea[3] = kH;
        rec_ = plotRecord();
        rec_.plotBackground = 1;
    }
    void TearDown() override {
        // This covers a test that stops while its plot is open. If the plot is closed already, the
        // call only answers 1. It comes before LuDispExit so that no plot outlives the display.
        d_eps_close();
        LuDispExit();
        GlTest::TearDown();
    }
    // A plot of one red line from (20, 20) to (140, 20) in device millimetres (y down).
    std::string plot(const std::string& name) {
        const std::string eps = path(name);
        EXPECT_EQ(d_eps_open(eps.c_str(), &rec_), 0);
        // The device in use is kept and selected again after the close, so the window's own slots
        // are back for the next plot.
        const i32 former = QmDispPubVars::get()->dev.devCode;
        diSetDspDev(kDspDevEps);
        DspDevTable& t = QmDispPubVars::get()->dev.dev;
        // Width 6 makes the line broad enough for a single sampled pixel to fall on it.
        const DwireAt red = wire(255, 0, 0, 0, 6);
        t.devSetAttrib(&red);
        const float a[2] = {20, 20}, b[2] = {140, 20};
        t.devLine2(a, b);
        EXPECT_EQ(d_eps_close(), 0);
        diSetDspDev(former);
        return eps;
    }
    DplotParam rec_{};
};

// Each channel may differ by 8, which leaves room for rounding and smoothing in the rendered page.
bool near(const unsigned char* c, int r, int g, int b) {
    return std::abs(c[0] - r) <= 8 && std::abs(c[1] - g) <= 8 && std::abs(c[2] - b) <= 8;
}

TEST_F(EpsBackground, TheImageRecordHoldsTheWindowsBackgroundRowByRow) {
    const std::string t = slurp(plot("bg.eps"));
    // One row is 160 pixels of 3 bytes, hence a string of 480. The matrix maps page units to image
    // pixels: -1 and 120 turn y round, so the first row read is the top one.
    const std::string rec = "/picstr 480 string def\n0.000000 0.000000 translate\n160 120 8\n"
                            "[1.000000 0.000000 0.000000 -1.000000 0.000000 120.000000]\n"
                            "{currentfile picstr readhexstring pop}\nfalse 3\ncolorimage\n";
    const size_t at = t.find(rec);
    ASSERT_NE(at, std::string::npos) << t.substr(0, 2000);
    // After the prologue, before anything the slots draw.
    EXPECT_LT(t.find("setfont\n"), at);
    // The leading blank matters: the prologue defines /LT0, and only the attribute slot writes LT0
    // after a blank.
    EXPECT_GT(t.find(" LT0"), at);
    std::string row;
    // A row is 160 times six digits, 960 characters, and ends with a line break.
    for (int i = 0; i < kW; ++i) row += "285ac8";
    EXPECT_EQ(t.substr(at + rec.size(), row.size() + 1), row + "\n");
    EXPECT_NE(t.find("\n0.000000 0.000000 translate\n", at + rec.size()), std::string::npos);
}

TEST_F(EpsBackground, GhostscriptShowsTheBackgroundUnderTheLine) {
    const std::string eps = plot("bg-page.eps");
    expectGsClean(eps);
    // 72 / 25.4 pixels a millimetre.
    const Picture p = readImage(eps + ".png");
    ASSERT_GT(p.w, 400);
    ASSERT_GT(p.h, 300);
    // Pixels a millimetre, taken from the picture itself so that its rounded size does not shift
    // the samples. For a picture 454 wide it is 2.8375, and (80, 20) falls on pixel (227, 56).
    const double s = p.w / double(kW);
    const auto px = [&](double mx, double my) { return p.at(int(mx * s), int(my * s)); };   // device mm, y down
    // Three corners and the middle, all away from the red line at y = 20.
    for (const auto& m : {std::pair{5.0, 5.0}, std::pair{80.0, 60.0}, std::pair{155.0, 115.0}, std::pair{5.0, 115.0}})
        EXPECT_TRUE(near(px(m.first, m.second), kBg.r, kBg.g, kBg.b))
            << m.first << "," << m.second << ": " << int(px(m.first, m.second)[0]) << " "
            << int(px(m.first, m.second)[1]) << " " << int(px(m.first, m.second)[2]);
    EXPECT_TRUE(near(px(80, 20), 255, 0, 0)) << "the line is drawn over the picture";
}

TEST_F(EpsBackground, TheImageCoversThePlotAreaAndTurnsWithTheRotation) {
    // The order is left, right, top, bottom with y down. The lower edge at 90 is 120 - 90 = 30 on
    // the page, which with the left edge gives the translate 40 30. Turned, the image is 120 x 160
    // pixels over 60 x 80 millimetres, so both scales are 2.
    LgPlotArea[0] = 40, LgPlotArea[1] = 100, LgPlotArea[2] = 10, LgPlotArea[3] = 90;
    rec_.plotRotation = 90;
    const std::string eps = plot("bg-area.eps");
    const std::string t = slurp(eps);
    // Lying down: 120 columns of 160 rows over 60 x 80 millimetres from page (40, 30).
    EXPECT_NE(t.find("/picstr 360 string def\n40.000000 30.000000 translate\n120 160 8\n"
                     "[2.000000 0.000000 0.000000 -2.000000 0.000000 160.000000]\n"),
              std::string::npos);
    expectGsClean(eps);
    const Picture p = readImage(eps + ".png");
    ASSERT_GT(p.w, 400);
    const double s = p.w / double(kW);
    const auto px = [&](double mx, double my) { return p.at(int(mx * s), int(my * s)); };
    EXPECT_TRUE(near(px(70, 50), kBg.r, kBg.g, kBg.b));
    EXPECT_TRUE(near(px(20, 50), 255, 255, 255)) << "outside the area the page stays white";
    EXPECT_TRUE(near(px(120, 50), 255, 255, 255));
}

TEST_F(EpsBackground, AnIncompleteCaptureFailsTheOpenAndPutsTheWindowBack) {
    // The switch starts at 1, not at its usual 0, so the check below can tell a value put back
    // from one merely cleared.
    LgPrintNoBackground = 1;
    diFBOStatusFailNext(1);
    EXPECT_EQ(d_eps_open(path("incomplete.eps").c_str(), &rec_), 1);
    EXPECT_EQ(LgPrintNoBackground, 1) << "the print switch is put back";
    EXPECT_EQ(diFBOBound(), 0u) << "the window's frame buffer is bound again";
    EXPECT_EQ(d_eps_close(), 1);
    LgPrintNoBackground = 0;
    rec_.plotBackground = 0;
    EXPECT_NE(slurp(plot("after.eps")).find("showpage"), std::string::npos) << "the next plot is written";
}

TEST_F(EpsBackground, WithoutTheSwitchThereIsNoImage) {
    rec_.plotBackground = 0;
    EXPECT_EQ(slurp(plot("nobg.eps")).find("colorimage"), std::string::npos);
}

}  // namespace
