// Several views in one off-screen render: each view's part of the image shows what that view
// shows, at the place the window gives it.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "osr_fixture.h"
#include "test_env.h"

namespace {
using osrtest::OsrGl;

// A host's scene callback for a window of several views: each visible view cleared and drawn.
i32 drawEveryView(i32 active) {
    DwinRec* win = QmDispPubVars::get()->win;
    for (i32 k = 0; k < win->visCount; ++k) {
        diSetVu(win->visList[k]);
        osrtest::drawScene(0);
    }
    diSetVu(active);
    return 0;
}

constexpr int kW = 128, kH = 64;
const disptest::Rgba kPaper = disptest::rgba(10, 20, 30);

class TwoViews : public OsrGl {
protected:
    void SetUp() override {
        OsrGl::SetUp();
        start(kW, kH, 64);
        if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
        diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(drawEveryView), 0, 0);
        // A red square at the centre and a green one to its right.
        osrtest::scene().push_back({-8, -8, 8, 8, 200, 40, 40});
        osrtest::scene().push_back({12, -4, 20, 4, 40, 200, 40});
        // A blue one up to the left, so that a tile put in another tile's place shows.
        osrtest::scene().push_back({-24, 6, -14, 14, 40, 40, 200});
        // View 1 the same as view 0, side by side.
        DviewRec v0{};
        diInqVuDef(0, &v0);
        diSetVuDef(1, &v0);
        diSetVuPort(0, 0, 0, 0.5, 1);
        diSetVuPort(1, 0.5, 0, 1, 1);
        diSetVuVis(1, 1);
    }
    // Pixels of the image's column range [x0, x0 + w) that differ from the same pixels at x1.
    static int differing(const std::vector<unsigned char>& px, int width, int height, int x0, int x1, int w) {
        int n = 0;
        for (int y = 2; y < height - 2; ++y)
            for (int x = 2; x < w - 2; ++x) n += at(px.data(), width, x0 + x, y) != at(px.data(), width, x1 + x, y);
        return n;
    }
};

TEST_F(TwoViews, EachHalfOfTheImageShowsItsView) {
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const int w = kW * scale, h = kH * scale;
        const auto px = screenPixels(w, h);
        ASSERT_EQ(px.size(), static_cast<size_t>(w) * h * 4);
        EXPECT_EQ(differing(px, w, h, 0, w / 2, w / 2), 0) << "the same view record in both halves";
        // Each view is centred in its half: the red square at the half's middle, the green
        // one 16 units (a quarter of the view) to the right of it.
        for (int half : {0, 1}) {
            const int cx = half * w / 2 + w / 4;
            EXPECT_EQ(at(px.data(), w, cx, h / 2), disptest::rgba(200, 40, 40)) << half;
            EXPECT_EQ(at(px.data(), w, cx + 16 * scale, h / 2), disptest::rgba(40, 200, 40)) << half;
            EXPECT_EQ(at(px.data(), w, cx, h / 2 + 12 * scale), kPaper) << half;
        }
    }
}

TEST_F(TwoViews, AZoomedViewShowsItsOwnScale) {
    // View 1 shows half the extent: its squares come out twice as large.
    DviewRec v1{};
    diInqVuDef(1, &v1);
    v1.extent /= 2;
    diSetVuDef(1, &v1);
    const auto px = screenPixels(kW, kH);
    ASSERT_FALSE(px.empty());
    auto redWidth = [&](int x0) {
        int n = 0;
        for (int x = x0; x < x0 + kW / 2; ++x) n += at(px.data(), kW, x, kH / 2) == disptest::rgba(200, 40, 40);
        return n;
    };
    EXPECT_EQ(redWidth(0), 16);
    EXPECT_EQ(redWidth(kW / 2), 32);
    EXPECT_NE(differing(px, kW, kH, 0, kW / 2, kW / 2), 0);
}

TEST_F(TwoViews, TilesOfEveryViewEqualTheUntiledImage) {
    // View 1 as view 0, zoomed in, and moved: each view's tiles must show that view's own
    // part of the image.
    struct Case {
        const char* name;
        float extentFactor, panX, panY;
    };
    const Case cases[] = {{"same", 1, 0, 0}, {"zoomed", 0.5f, 0, 0}, {"panned", 1, 6, -5}};
    DviewRec v1{};
    diInqVuDef(1, &v1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DviewRec v = v1;
        v.extent *= c.extentFactor;
        v.orient.m[0][3] += c.panX;
        v.orient.m[1][3] += c.panY;
        v.orient.ident = 0;
        diSetVuDef(1, &v);
        // 1300 x 650 splits each 650 x 650 view into 2 x 2 tiles at 4 MB, and goes in one
        // pass at 64 MB.
        constexpr int w = 1300, h = 650;
        adapterMB(64);
        ASSERT_EQ(diOSRTilingIsNeed(w, h), 0);
        const auto whole = screenPixels(w, h);
        adapterMB(4);
        i32 tw, th, nx, ny;
        ASSERT_EQ(diOSRTilingSize(w / 2, h, tw, th, nx, ny), 1);
        ASSERT_EQ(nx, 2);
        ASSERT_EQ(ny, 2);
        const auto tiled = screenPixels(w, h);
        ASSERT_EQ(whole.size(), tiled.size());
        ASSERT_FALSE(whole.empty());
        const bool same = std::string(c.name) == "same";
        EXPECT_EQ(differing(whole, w, h, 0, w / 2, w / 2) == 0, same) << "the halves differ as the views do";
        // Away from the views' edges, where the borders and frames are, the images agree but
        // for a few pixels at the squares' edges.
        auto nearEdge = [](int p, int size, int half) { return p < 3 || p >= size - 3 || std::abs(p - half) < 3; };
        int differ = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (nearEdge(x, w, w / 2) || nearEdge(y, h, -10)) continue;
                const auto a = at(whole.data(), w, x, y), b = at(tiled.data(), w, x, y);
                if (a != b && differ++ < 5) ADD_FAILURE() << "pixel " << x << ", " << y << ": " << a << " vs " << b;
            }
        EXPECT_LE(differ, 5);
        // View 0 shows the scene where the untiled image has it, and so does view 1 when it is
        // view 0's copy.
        for (int half : {0, 1}) {
            if (half == 1 && !same) continue;
            const int cx = half * w / 2 + w / 4;
            EXPECT_EQ(at(tiled.data(), w, cx, h / 2), disptest::rgba(200, 40, 40)) << half;
            EXPECT_EQ(at(tiled.data(), w, cx + 160, h / 2), disptest::rgba(40, 200, 40)) << half;
            EXPECT_EQ(at(tiled.data(), w, cx - 190, h / 2 + 100), disptest::rgba(40, 40, 200)) << half;
            EXPECT_EQ(at(whole.data(), w, cx - 190, h / 2 + 100), disptest::rgba(40, 40, 200)) << half;
        }
    }
}

}  // namespace

namespace {

// A view set up for a target no texture can be, or for a tile outside any image: refused with
// one line, and the window and its views stay as they were.
class ViewSetupSizes : public osrtest::OsrGl {};

TEST_F(ViewSetupSizes, SizesNoTargetCanHaveAreRefusedWithOneLine) {
    start(64, 32, 32);
    const i32 big = QmGLMaxTextureSize() + 1;
    struct Case {
        const char* name;
        i32 w, h, col, row, fullW, fullH;
    };
    const Case cases[] = {
        {"no width", 0, 16, 0, 0, 16, 16},
        {"negative height", 16, -1, 0, 0, 16, 16},
        {"INT_MAX width", INT_MAX, 16, 0, 0, INT_MAX, 16},
        {"INT_MIN height", 16, INT_MIN, 0, 0, 16, 16},
        {"wider than any texture", big, 16, 0, 0, big, 16},
        {"taller than any texture", 16, big, 0, 0, 16, big},
        {"negative column", 16, 16, -1, 0, 64, 64},
        {"negative row", 16, 16, 0, INT_MIN, 64, 64},
        {"an image of no width", 16, 16, 0, 0, 0, 64},
        {"an image of negative height", 16, 16, 0, 0, 64, -64},
    };
    const DwinRec before = *QmDispPubVars::get()->win;
    for (const Case& c : cases) {
        disptest::ErrorLog log;
        EXPECT_EQ(diOSRViewSetup(0, c.w, c.h, c.col, c.row, c.fullW, c.fullH), 1) << c.name;
        EXPECT_EQ(log.count(200, "Disp"), 1) << c.name;
        EXPECT_EQ(log.entries().size(), 1u) << c.name;
        EXPECT_EQ(std::memcmp(&before, QmDispPubVars::get()->win, sizeof before), 0) << c.name << ": window and views";
    }
    diOSRInit();
    disptest::ErrorLog log;
    EXPECT_EQ(diOSRViewSetup(0, 16, 16), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(QmDispPubVars::get()->win->width, 16);
    diOSRReset();
}

}  // namespace
