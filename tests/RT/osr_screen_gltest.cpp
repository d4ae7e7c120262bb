// The window rendered off-screen: one pass and tiles give the same image; every render and
// every failure leaves the window, its views and its pixels as they were.
#include <climits>
#include <functional>
#include <string>

#include "LU/LuException.h"
#include "gl_refusal.h"
#include "osr_fixture.h"

namespace {
using osrtest::OsrGl;
using osrtest::Rect;
using osrtest::StateSnapshot;

// Window 130 x 70, 1 pixel a unit; the 1300 x 701 image has 10 pixels a unit, its centre at
// (650, 350.5). x edges on whole units and y edges 0.05 off land on pixel edges.
constexpr int kW = 1300, kH = 701;
// World x of the left edge of image column px: ix(434) = -21.6, and ix(650) = 0 at the centre.
float ix(int px) { return (px - 650) / 10.0f; }
// World y of the edge of image row px. The height is odd, so the centre falls inside row 350 and
// the edges lie 0.05 off: iy(350) = -0.05, iy(351) = 0.05.
float iy(int px) { return (px - 350.5f) / 10.0f; }

// The three large rectangles have their edges on pixel edges, so no pixel of theirs is half
// covered and images can be compared for equality: y = -20.05 is row edge 350.5 - 200.5 = 150.
void exactScene() {
    auto& s = osrtest::scene();
    s.push_back({-50, -20.05f, -10, 15.05f, 200, 40, 40});
    s.push_back({-10, -30.05f, 40, 5.05f, 40, 200, 40});
    s.push_back({20, 5.05f, 60, 30.05f, 40, 40, 200});
    // One-pixel strips on both sides of each tile seam (512-pixel tiles: 434 wide, 351 high).
    for (int seam : {434, 868}) {
        // Yellow fills column seam - 1, the last of its tile, and cyan column seam, the first of
        // the next, so a tile placed one pixel off shows the wrong colour at the seam.
        s.push_back({ix(seam - 1), -30, ix(seam), 30, 255, 255, 0});
        s.push_back({ix(seam), -30, ix(seam + 1), 30, 0, 255, 255});
    }
    s.push_back({-60, iy(350), 60, iy(351), 255, 0, 255});
    s.push_back({-60, iy(351), 60, iy(352), 128, 128, 0});
}

class Screen : public OsrGl {
protected:
    void SetUp() override {
        OsrGl::SetUp();
        start(130, 70, 70);
        if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
        exactScene();
        diDrawWorld();
    }
    // The adapter memory is set first because it decides the path: at the default size 4 MB gives
    // 3 x 2 tiles and 64 MB one pass.
    std::vector<unsigned char> render(i32 memMB, i32 w = kW, i32 h = kH) {
        adapterMB(memMB);
        return screenPixels(w, h);
    }
};

TEST_F(Screen, TilesEqualOnePassPixelForPixelButForTheFrame) {
    i32 tw, th, nx, ny;
    // One tile may take a quarter of the memory: 1 MB, or 512 x 512 pixels of four bytes. That
    // makes 3 columns of 434 and 2 rows of 351. The checks below guard the seam positions that
    // exactScene has built in.
    adapterMB(4);
    ASSERT_EQ(diOSRTilingSize(kW, kH, tw, th, nx, ny), 1);
    ASSERT_EQ(nx, 3);
    ASSERT_EQ(ny, 2);
    const auto whole = render(64);
    const auto tiled = render(4);
    ASSERT_EQ(whole.size(), tiled.size());
    ASSERT_FALSE(whole.empty());
    // The count goes up on the right of &&, so on a mismatch alone: it holds the number of
    // differing pixels while just the first five are printed.
    int differ = 0;
    // Two pixels along the border are left out, because the frame drawn there may differ between
    // tiles and one pass.
    for (int y = 2; y < kH - 2; ++y)
        for (int x = 2; x < kW - 2; ++x)
            if (at(whole.data(), kW, x, y) != at(tiled.data(), kW, x, y) && differ++ < 5)
                ADD_FAILURE() << "pixel " << x << ", " << y << ": " << at(whole.data(), kW, x, y) << " vs "
                              << at(tiled.data(), kW, x, y);
    EXPECT_EQ(differ, 0);
    // The scene is where the window shows it, ten times larger.
    EXPECT_EQ(at(whole.data(), kW, 650 - 300, 300), disptest::rgba(200, 40, 40));
    EXPECT_EQ(at(tiled.data(), kW, 433, 200), disptest::rgba(255, 255, 0)) << "the strip left of the seam";
    EXPECT_EQ(at(tiled.data(), kW, 434, 200), disptest::rgba(0, 255, 255)) << "the strip right of it";
    EXPECT_EQ(at(whole.data(), kW, 1299, 700), disptest::rgba(10, 20, 30));
    EXPECT_EQ(at(tiled.data(), kW, 1297, 698), disptest::rgba(10, 20, 30)) << "the last column and row drawn";
    EXPECT_NE(at(tiled.data(), kW, 1299, 400), disptest::rgba(10, 20, 30)) << "the frame on the last column";
}

TEST_F(Screen, EveryRenderAndFailureLeavesTheWindowAsItWas) {
    // Taken once and compared after the steps below, so that a change left behind shows at the
    // step that made it.
    const StateSnapshot before = StateSnapshot::take();
    render(64, 200, 100);
    StateSnapshot::take().expectSame(before);
    render(4, 1300, 701);
    StateSnapshot::take().expectSame(before);
    unsigned char* px = nullptr;
    // The hook makes the next completeness check fail, once. 64 x 64 is below the tile limit, so
    // this is the one-pass path; the hook is armed again below for a tiled image.
    diFBOStatusFailNext(1);
    EXPECT_EQ(diOSRScreen2Pixels(64, 64, 0, 0, 1, &px), 1) << "an incomplete capture";
    EXPECT_EQ(px, nullptr);
    StateSnapshot::take().expectSame(before);
    adapterMB(4);
    diFBOStatusFailNext(1);
    EXPECT_EQ(diOSRScreen2Pixels(1300, 701, 0, 0, 1, &px), 1) << "an incomplete tile capture";
    EXPECT_EQ(px, nullptr);
    StateSnapshot::take().expectSame(before);
    // 1.6e9 pixels of four bytes are 6.4e9 bytes, more than 32 bits can count.
    EXPECT_EQ(diOSRScreen2Pixels(40000, 40000, 0, 0, 1, &px), 1) << "over 32 bits";
    LuMemFailAfter(1);
    EXPECT_EQ(diOSRScreen2Pixels(1300, 701, 0, 0, 1, &px), 1) << "the tile buffer cannot be had";
    // Takes the armed allocation failure off, so that later allocations can succeed.
    LuMemFailAfter(-1);
    EXPECT_EQ(px, nullptr);
    StateSnapshot::take().expectSame(before);
}

TEST_F(Screen, WithoutBackgroundThePrintFlagIsPutBack) {
    // The fifth argument below is 0, for an image without background. The flag is global and would
    // affect later drawing, so it must come back as it was.
    LgPrintNoBackground = 0;
    unsigned char* px = nullptr;
    ASSERT_EQ(diOSRScreen2Pixels(20, 10, 0, 0, 0, &px), 0);
    EXPECT_EQ(LgPrintNoBackground, 0);
    LuMemFree(&px);
}

TEST_F(Screen, FilesGoThroughTheOwnWriterOrTheImageLibraryAndGreyIsGrey) {
    // mkdtemp writes the name it makes over the X's, so the path has to be a writable array.
    char dir[] = "/tmp/disp-osr-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string bmp = std::string(dir) + "/s.bmp", png = std::string(dir) + "/s.png";
    EXPECT_EQ(diOSRScreen2File(260, 140, 0, 1, bmp.c_str()), 0);
    EXPECT_EQ(diOSRScreenGrayScale2File(260, 140, 0, 1, png.c_str()), 0);
    FILE* f = std::fopen(bmp.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 0, SEEK_END);
    // A 54-byte header and 140 rows of 260 * 3 = 780 bytes, 109254 in all. 780 is a multiple of
    // four, so the rows need no padding; another width could add some.
    EXPECT_EQ(std::ftell(f), 54 + 140 * 260 * 3);
    std::fclose(f);
    // The exit status of ImageMagick's identify tells whether the file reads as an image, so that
    // program must be installed where this test runs.
    EXPECT_EQ(std::system(("identify '" + png + "' > /dev/null 2>&1").c_str()), 0);
    std::system(("rm -rf '" + std::string(dir) + "'").c_str());
}

TEST_F(Screen, ObjectsRenderThroughTheHostsCallbackAndAHugeCaptureFails) {
    // Static, because a lambda used as a plain function pointer cannot capture. It is reset
    // separately in case the test runs again in the same process.
    static int calls = 0;
    calls = 0;
    LgDspPtrs.dspWirePixels = [](intptr_t id) {
        calls += static_cast<int>(id);
    };
    // An item is 12 bytes, three 32-bit values, and the first reaches the callback as the id: two
    // items with id 5 add up to 10.
    LuList* list = LuListMk(0, 12, 4, 4, 1);
    const i32 item[3] = {5, 0, 0};
    LuListAdd(list, item);
    LuListAdd(list, item);
    const float area[4] = {-10, 10, -10, 10};
    unsigned char* px = nullptr;
    const StateSnapshot before = StateSnapshot::take();
    ASSERT_EQ(diOSRWireObj2Pixels(32, 16, area, 1, 1, 0, list, &px), 0);
    EXPECT_EQ(calls, 10);
    LuMemFree(&px);
    EXPECT_EQ(diOSRWireObj2Pixels(20000, 10, area, 1, 1, 0, list, &px), 1) << "wider than any texture";
    EXPECT_EQ(px, nullptr);
    StateSnapshot::take().expectSame(before);
    LuList* empty = LuListMk(0, 12, 4, 4, 1);
    EXPECT_EQ(diOSRWireObj2Pixels(32, 16, area, 1, 1, 0, empty, &px), 1);
    LuListFree(&empty);
    LuListFree(&list);
    LgDspPtrs.dspWirePixels = nullptr;
}

// A list of items of another size draws nothing and is reported in one line, however many
// items it holds.
TEST_F(Screen, AListOfOtherItemsIsReportedOnceAndDrawsNothing) {
    static int calls = 0;
    calls = 0;
    LgDspPtrs.dspWirePixels = [](intptr_t) { ++calls; };
    const float area[4] = {-10, 10, -10, 10};
    for (const int items : {1, 100000}) {
        LuList* list = LuListMk(0, 8, 4, 1024, 1);
        const i32 item[2] = {5, 0};
        for (int i = 0; i < items; ++i) LuListAdd(list, item);
        unsigned char* px = nullptr;
        disptest::ErrorLog log;
        // The answer is still 0: an image is made, which the caller has to free.
        EXPECT_EQ(diOSRWireObj2Pixels(32, 16, area, 1, 1, 0, list, &px), 0) << items;
        EXPECT_EQ(log.entries().size(), 1u) << items << " items: one line for the call";
        EXPECT_EQ(log.count(74), 1) << items;
        EXPECT_EQ(calls, 0) << items;
        ASSERT_NE(px, nullptr);
        EXPECT_EQ(at(px, 32, 16, 8), disptest::rgba(10, 20, 30)) << "the background alone";
        LuMemFree(&px);
        LuListFree(&list);
    }
    LgDspPtrs.dspWirePixels = nullptr;
}

}  // namespace

namespace {

class AdapterMemory : public osrtest::OsrGl {};

TEST_F(AdapterMemory, TilingReadsTheVideoControllersMemory) {
    start(32, 32, 32);
    EXPECT_EQ(diOSRAdapterMemoryMB(), 0) << "no memory reported";
    adapterMB(256);
    EXPECT_EQ(diOSRAdapterMemoryMB(), 256);
    adapterMB(4);
    // The answer is 1 for tiles, 0 for one pass and -1 for failure.
    i32 tw, th, nx, ny;
    EXPECT_EQ(diOSRTilingSize(1300, 701, tw, th, nx, ny), 1);
    EXPECT_EQ(tw, 434) << "512-pixel tiles at 4 MB";
    adapterMB(64);
    EXPECT_EQ(diOSRTilingSize(1300, 701, tw, th, nx, ny), 0) << "2048-pixel tiles at 64 MB";
}

}  // namespace

namespace {

// The library before its start, after its stop and without a current context.
class Unready : public osrtest::OsrGl {
protected:
    // Every off-screen entry refuses with its failure answer and one line, and makes nothing.
    static void expectEveryEntryRefused(const std::string& state) {
        static const float area[4] = {-10, 10, -10, 10};
        // Static, like area, so that the captureless lambdas below can name it. It is built on the
        // first call and kept for later ones.
        static LuList* list = [] {
            LuList* l = LuListMk(0, 12, 4, 4, 1);
            const i32 item[3] = {1, 0, 0};
            LuListAdd(l, item);
            return l;
        }();
        struct Row {
            const char* name;
            std::function<i32()> call;
            i32 answer;
        };
        const Row rows[] = {
            {"diOSRScreen2Pixels",
             [] {
                 // A refusal that still hands out a buffer becomes -99, which matches no row's
                 // answer.
                 unsigned char* px = nullptr;
                 const i32 r = diOSRScreen2Pixels(16, 16, 0, 0, 1, &px);
                 return px ? -99 : r;
             },
             1},
            {"diOSRScreen2File", [] { return diOSRScreen2File(16, 16, 0, 1, "/nonexistent/s.bmp"); }, 1},
            {"diOSRWireObj2Pixels",
             [] {
                 unsigned char* px = nullptr;
                 const i32 r = diOSRWireObj2Pixels(16, 16, area, 1, 1, 0, list, &px);
                 return px ? -99 : r;
             },
             1},
            {"diOSRViewSetup", [] { return diOSRViewSetup(0, 16, 16); }, 1},
            {"diOSRViewDepth", [] { return diOSRViewDepth(0, LgIdentMat); }, 0},
            {"diImageBufferInit",
             [] {
                 const i32 r = diImageBufferInit(64, 64);
                 // This entry answers 0 on success too, so the frame buffer name is what shows
                 // that nothing was made.
                 return QmDispPubVars::get()->osr.imgBufFbo ? -99 : r;
             },
             0},
        };
        for (const Row& r : rows) disptest::expectRefused(state + ": " + r.name, r.call, r.answer);
    }
};

TEST_F(Unready, OffScreenEntriesRefuseBeforeTheStart) {
    expectEveryEntryRefused("before the start");
}

TEST_F(Unready, OffScreenEntriesRefuseAfterTheStop) {
    start(32, 32, 32);
    LuDispExit();
    // The library is already stopped, and the flag tells teardown so.
    started_ = false;
    expectEveryEntryRefused("after the stop");
}

TEST_F(Unready, OffScreenEntriesRefuseWithoutACurrentContext) {
    start(32, 32, 32);
    disptest::NoCurrentContext none;
    expectEveryEntryRefused("without a context");
}

// The largest texture reads 0 without a context: the tiling answers failure and keeps no
// limits, so that the next call with a context computes them.
TEST_F(Unready, TilingWithoutAContextFailsAndKeepsNothing) {
    start(32, 32, 32);
    // Drops limits kept from earlier calls; with them the refused call could answer without
    // reading the texture size.
    diOSRTilingLimitsForget();
    i32 tw = 1, th = 1, nx = 1, ny = 1;
    {
        disptest::NoCurrentContext none;
        disptest::expectRefused("diOSRTilingSize", [&] { return diOSRTilingSize(1300, 701, tw, th, nx, ny); }, -1);
        // The values began as 1, so an or of 0 proves that the failed call cleared all four.
        EXPECT_EQ(tw | th | nx | ny, 0);
        EXPECT_EQ(diOSRTilingIsNeed(1300, 701), -1);
    }
    // The context is back after the block. Limits kept from a texture size of 0 could not give
    // this single 1300-pixel tile.
    EXPECT_EQ(diOSRTilingSize(1300, 701, tw, th, nx, ny), 0);
    EXPECT_EQ(tw, 1300);
    EXPECT_EQ(nx, 1);
    EXPECT_EQ(diOSRTilingSize(0, 701, tw, th, nx, ny), -1) << "no image";
}

}  // namespace
