// Tile limits from the texture size and adapter memory, tile counts, tile copies.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "RT/osr_internal.h"
#include "disp/offscreen.h"

namespace {

// One expected value serves both sides: the smaller of maxTex and the square root of the pixels
// that fit in a quarter of memMB at four bytes each.
struct LimitCase {
    i32 maxTex, memMB, expect;
};

TEST(TilingLimits, AQuarterOfTheAdapterMemoryForOneTileNeverBelowTheFloor) {
    // At 256 MB the quarter, 64 MB, holds 4096 x 4096 pixels. At 4096 MB the root is 16384 and the
    // texture size 8192 wins. Memory 0, none reported, works out as 512 MB for the tile, with root
    // 11585. A texture size of 128 wins even over the floor.
    for (const LimitCase c : {LimitCase{8192, 4096, 8192}, LimitCase{8192, 256, 4096}, LimitCase{8192, 0, 8192},
                              LimitCase{16384, 0, 11585}, LimitCase{8192, 1, 256}, LimitCase{16384, 4, 512},
                              LimitCase{16384, 64, 2048}, LimitCase{128, 1, 128}}) {
        SCOPED_TRACE(std::to_string(c.maxTex) + " with " + std::to_string(c.memMB) + " MB");
        i32 w = 0, h = 0;
        diOSRTilingLimits(c.maxTex, c.memMB, &w, &h);
        EXPECT_EQ(w, c.expect);
        EXPECT_EQ(h, c.expect);
    }
}

struct SplitCase {
    i32 w, h, limit;
    i32 tileW, tileH, nx, ny;
    bool tiled;
};

TEST(TilingSplit, CountsAsBeforeAndTilesThatCoverTheImage) {
    // A side above the limit gets side / limit, rounded down, plus 1 tiles, each the side divided
    // by that count, rounded up. So 4096 at 2048 gives 3 tiles of 1366, while 2048 at 2048 stays
    // whole.
    for (const SplitCase c : {SplitCase{10000, 6000, 8192, 5000, 6000, 2, 1, true},
                              SplitCase{4096, 100, 2048, 1366, 100, 3, 1, true},
                              SplitCase{4097, 100, 2048, 1366, 100, 3, 1, true},
                              SplitCase{1300, 701, 512, 434, 351, 3, 2, true},
                              SplitCase{1, 1, 256, 1, 1, 1, 1, false},
                              SplitCase{2048, 2048, 2048, 2048, 2048, 1, 1, false},
                              SplitCase{INT_MAX, 1, 256, 256, 1, 8388608, 1, true},
                              SplitCase{INT_MAX, INT_MAX, 16384, 16384, 16384, 131072, 131072, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        i32 tw, th, nx, ny;
        EXPECT_EQ(diOSRTileSplit(c.w, c.h, c.limit, c.limit, &tw, &th, &nx, &ny), c.tiled);
        EXPECT_EQ(tw, c.tileW);
        EXPECT_EQ(th, c.tileH);
        EXPECT_EQ(nx, c.nx);
        EXPECT_EQ(ny, c.ny);
        // In 64 bits because 8388608 * 256 is 2^31, one more than an int holds.
        EXPECT_GE(int64_t(nx) * tw, c.w) << "no column is left out";
        EXPECT_GE(int64_t(ny) * th, c.h);
        EXPECT_LE(tw, c.limit);
    }
}

TEST(TilingCopy, TheLastTilesAreClippedToTheImage) {
    // A 5 x 3 image of 2 x 2 tiles (3 x 2 each); tile (1, 1) holds its pixel indices.
    const i32 W = 5, H = 3, tw = 3, th = 2;
    std::vector<u32> image(W * H, 0), tile(tw * th);
    for (i32 i = 0; i < tw * th; ++i) tile[i] = 100 + i;
    // Tile (1, 1) starts at column 3, row 2, which leaves 2 columns and 1 row of the image. Its
    // third pixel, 102, and its second row are dropped; unclipped, 102 would land at index 15,
    // past the 15 pixels.
    diOSRTilingBuffer2View(W, H, tw, th, 1, 1, tile.data(), image.data());
    EXPECT_EQ(image[2 * W + 3], 100u);
    EXPECT_EQ(image[2 * W + 4], 101u);
    EXPECT_EQ(image[2 * W + 2], 0u);
    for (i32 i = 0; i < 2 * W; ++i) EXPECT_EQ(image[i], 0u) << "rows below are the other tiles'";
}

struct PlaceCase {
    const char* name;
    i32 fullW, fullH, tileW, tileH, col, row;
};

// A tile whose place lies outside the grid, or whose sizes are not sizes, changes nothing:
// not even where a 32-bit product of its column and width would wrap back into the image.
TEST(TilingCopy, ATileOutsideTheGridChangesNothing) {
    const PlaceCase cases[] = {
        {"negative column", 5, 3, 3, 2, -1, 0},
        {"negative row", 5, 3, 3, 2, 0, -1},
        {"column past the image", 5, 3, 3, 2, 2, 0},
        {"row past the image", 5, 3, 3, 2, 0, 2},
        {"column whose offset wraps to 0 in 32 bits", 5, 3, 4, 2, 0x40000000, 0},
        {"row whose offset wraps to 0 in 32 bits", 5, 3, 3, 4, 0, 0x40000000},
        {"most negative column", 5, 3, 3, 2, INT_MIN, 0},
        {"negative tile width", 5, 3, -3, 2, 1, 0},
        {"no tile height", 5, 3, 3, 0, 0, 0},
        {"negative image width", -5, 3, 3, 2, 0, 0},
    };
    for (const PlaceCase& c : cases) {
        // Both buffers are new for each case, and the tile buffer is larger than the tiles listed,
        // so a wrong copy shows as 100 among the 7s. 0x40000000 * 4 is 2^32, which is 0 in 32
        // bits.
        std::vector<u32> image(5 * 3, 7), tile(16 * 16, 100);
        diOSRTilingBuffer2View(c.fullW, c.fullH, c.tileW, c.tileH, c.col, c.row, tile.data(), image.data());
        EXPECT_EQ(image, std::vector<u32>(5 * 3, 7)) << c.name;
    }
}

}  // namespace
