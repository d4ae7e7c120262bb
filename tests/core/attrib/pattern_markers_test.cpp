/*
 * Checks pattern markers from file to display: diLoadPmark reads them, diGetPmark scales one for
 * the current view, and diInqCopSize measures a stream. A marker is a stream of floats that starts
 * with the number of primitives; a primitive is a kind code followed by its values. The stored
 * streams sit in LgDpMark, and diGetPmark puts its scaled copy into LgDpMarkScratch. Loading
 * therefore has to come first, and after diFreePmark a marker is refused.
 */
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "supp_fixture.h"

namespace {
using supptest::SuppTest;

std::vector<float> marker(int i) {
    const DpMark& m = LgDpMark[i];
    // The size is in bytes, so a quarter of it is the number of floats. An index without a marker
    // gives an empty vector.
    return m.vals ? std::vector<float>(m.vals, m.vals + m.size / 4) : std::vector<float>{};
}

struct MarkFileCase {
    const char* name;
    const char* text;
    i32 result;
    i32 error;   // 0: none
};
void PrintTo(const MarkFileCase& c, std::ostream* os) { *os << c.name; }

class MarkFiles : public SuppTest, public ::testing::WithParamInterface<MarkFileCase> {};

TEST_P(MarkFiles, LoadOrRefuse) {
    const MarkFileCase& c = GetParam();
    write("marks", c.text);
    EXPECT_EQ(diLoadPmark("marks"), c.result);
    if (c.error) {
        EXPECT_EQ(log_.numbers(), std::vector<int32_t>{c.error});
        // A refused file leaves no marker behind.
        for (const DpMark& m : LgDpMark) EXPECT_EQ(m.vals, nullptr);
    } else {
        EXPECT_TRUE(log_.empty());
    }
}

// A limit of 8 admits seven values but not eight. 1073741824 values of 4 bytes make 2 to the power
// of 32, which no longer fits a 32-bit size. Counts inside a record are checked against the values
// really present: a polyline that claims 1000000 points, a count of -2, or a second primitive that
// is not there ends in 124. 1e39 is a valid double but lies beyond the largest float, about
// 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Table, MarkFiles,
    ::testing::Values(
        MarkFileCase{"MaxReals3", "MAX_REALS,3;", 1, 124},
        MarkFileCase{"SevenOfEight", "MAX_REALS,8;m,0,1,2,0,0,1,1,0;", 0, 0},
        MarkFileCase{"EightOfEight", "MAX_REALS,8;m,0,1,2,0,0,1,1,0,0;", 1, 124},
        MarkFileCase{"NotMaxReals", "MAXREALS,8;", 1, 124},
        MarkFileCase{"MaxRealsOverflows", "MAX_REALS,1073741824;", 1, 124},
        MarkFileCase{"MaxRealsNotANumber", "MAX_REALS,8x;", 1, 124},
        MarkFileCase{"Empty", "# nothing\n", 1, 122},
        MarkFileCase{"Index19", "MAX_REALS,8;m,19,1,1,0,0;", 1, 125},
        MarkFileCase{"IndexNegative", "MAX_REALS,8;m,-1,1,1,0,0;", 1, 125},
        MarkFileCase{"NoSecondComma", "MAX_REALS,8;m,0;", 1, 124},
        MarkFileCase{"ValueNotANumber", "MAX_REALS,8;m,0,1,1,a,0;", 1, 124},
        MarkFileCase{"CountRunsPastTheValues", "MAX_REALS,64;m,0,1,3,1000000;", 1, 124},
        MarkFileCase{"NegativeCount", "MAX_REALS,64;m,0,1,3,-2,0,0;", 1, 124},
        MarkFileCase{"PrimitivePastTheValues", "MAX_REALS,64;m,0,2,1,0,0;", 1, 124},
        MarkFileCase{"ValueBeyondAFloat", "MAX_REALS,64;m,0,1,1,1e39,0;", 1, 124},
        MarkFileCase{"TooLongRecord", "MAX_REALS,8;m,0,1", 0, 0}),
    [](const ::testing::TestParamInfo<MarkFileCase>& i) { return std::string(i.param.name); });

TEST_F(SuppTest, MarkerValuesAndSizesAreStoredInBytes) {
    write("marks", "MAX_REALS,16;a,2,1,1,3,4;b,18,1,5,0,0,2;");
    ASSERT_EQ(diLoadPmark("marks"), 0);
    EXPECT_EQ(marker(2), (std::vector<float>{1, 1, 3, 4}));
    EXPECT_EQ(LgDpMark[2].size, 16);
    // 18 is the highest index; the table above has 19 refused with 125.
    EXPECT_EQ(marker(18), (std::vector<float>{1, 5, 0, 0, 2}));
    // The scratch buffer follows MAX_REALS and not the markers: 16 values of 4 bytes.
    EXPECT_EQ(LgDpMarkBuf, 64);
    EXPECT_EQ(LgDpMark[0].vals, nullptr);
}

TEST_F(SuppTest, TooLongMarkerRecordEndsTheLoadWith123AndFreesTheMarkers) {
    write("marks", "MAX_REALS,8;a,0,1,1,0,0;b,1," + std::string(5000, '1') + ";");
    EXPECT_EQ(diLoadPmark("marks"), 1);
    EXPECT_EQ(log_.numbers(), std::vector<int32_t>{123});
    // Record a was valid, yet it goes too. A failed marker load keeps nothing, whereas
    // diLoadLstyle keeps the styles read before the error.
    EXPECT_EQ(LgDpMark[0].vals, nullptr);
}

TEST_F(SuppTest, ReloadFreesThePreviousMarkers) {
    write("marks", "MAX_REALS,8;a,0,1,1,0,0;a,0,1,1,2,2;");
    const long before = LuMemBlockCount();
    ASSERT_EQ(diLoadPmark("marks"), 0);
    EXPECT_EQ(marker(0), (std::vector<float>{1, 1, 2, 2}));   // the later record of an index wins
    ASSERT_EQ(diLoadPmark("marks"), 0);
    // Two loads of two records each leave just two blocks, so the overwritten marker and the
    // blocks of the first load were freed.
    EXPECT_EQ(LuMemBlockCount() - before, 2);   // the scratch buffer and one marker
    diFreePmark();
    // The second call finds nothing to free and must leave the block count alone.
    diFreePmark();
    EXPECT_EQ(LuMemBlockCount(), before);
}

class GetPmark : public SuppTest {
protected:
    void SetUp() override {
        SuppTest::SetUp();
        // A point, an arc and a polyline: only coordinates scale, never counts or angles.
        write("marks", "MAX_REALS,32;m,4,4, 1,2,-2, 6,1,1,2,0.5,1.5, 3,2,1,1,-1,-1, 4,1,2,1,0,0,1,1;");
        ASSERT_EQ(diLoadPmark("marks"), 0);
        view_ = QmDispPubVars::get()->curVu;
        saved_ = view_->extent;
        // 200 * 0.005 is 1, so the factor is size * 0.5 + 1, which makes 2 for size 2.
        view_->extent = 200;   // f = 200 * 0.005 * (size * 0.5 + 1)
    }
    void TearDown() override {
        // The view is shared state, so the changed extent must not outlast the test.
        view_->extent = saved_;
        SuppTest::TearDown();
    }
    // The marker has 24 values: the count, then 3, 6, 6 and 8 for its four primitives. That fits
    // the 32 values of the buffer.
    std::vector<float> scratch() const { return std::vector<float>(LgDpMarkScratch, LgDpMarkScratch + 24); }
    DviewRec* view_ = nullptr;
    float saved_ = 0;
};

TEST_F(GetPmark, ScalesCoordinatesOnly) {
    // The point 2, -2 becomes 4, -4. The arc's centre and radius 1, 1, 2 become 2, 2, 4, while its
    // angles 0.5 and 1.5 stay.
    ASSERT_EQ(diGetPmark(4, 2), 0);   // f = 2
    // The polygon's last value lies past its points and stays as it was.
    EXPECT_EQ(scratch(), (std::vector<float>{4, 1, 4, -4, 6, 2, 2, 4, 0.5, 1.5, 3, 2, 2, 2, -2, -2,
                                              4, 1, 2, 2, 0, 0, 2, 1}));
}

TEST_F(GetPmark, SecondCallKeepsTheScaledBufferAndAZoomRescalesFromTheStoredValues) {
    ASSERT_EQ(diGetPmark(4, 2), 0);
    LgDpMarkScratch[2] = 99;   // a rescale would overwrite it
    ASSERT_EQ(diGetPmark(4, 2), 0);
    EXPECT_EQ(LgDpMarkScratch[2], 99);
    view_->extent = 400;
    ASSERT_EQ(diGetPmark(4, 2), 0);
    // The factor is now 400 * 0.005 * 2 = 4, and the stored 2 becomes 8. Scaling the earlier
    // result 4 once more would have given 16.
    EXPECT_EQ(LgDpMarkScratch[2], 8);
    EXPECT_TRUE(log_.empty());
}

TEST_F(GetPmark, RefusesBadIndicesAndFreedMarkers) {
    EXPECT_EQ(diGetPmark(19, 0), 1);
    EXPECT_EQ(diGetPmark(-1, 0), 1);
    EXPECT_EQ(log_.count(125), 2);
    // Index 3 is in range but holds no marker, which gives 129 and not the 125 of a bad index.
    EXPECT_EQ(diGetPmark(3, 0), 1);
    EXPECT_EQ(log_.count(129), 1);
    ASSERT_EQ(diGetPmark(4, 0), 0);
    // Marker 4 has just been scaled, so the next request is the same one; it must not be answered
    // from the scaled copy that was kept.
    diFreePmark();
    EXPECT_EQ(diGetPmark(4, 0), 1);
    EXPECT_EQ(log_.count(129), 2);
}

TEST_F(SuppTest, ShippedMarkerFileHoldsAllNineteenMarkers) {
    LuPathSetSupp(nullptr);
    ASSERT_EQ(diLoadPmark("DEF_MARKER"), 0);
    EXPECT_TRUE(log_.empty());
    for (int i = 0; i < kPmarkCount; ++i) {
        ASSERT_NE(LgDpMark[i].vals, nullptr) << i;
        i32 size = 0;
        EXPECT_EQ(diInqCopSize(LgDpMark[i].vals, &size), 0);
        // diInqCopSize counts 32-bit values and the table holds bytes. Equality also shows that no
        // values trail behind the last primitive.
        EXPECT_EQ(size * 4, LgDpMark[i].size) << i;
        // One kind of primitive per marker: points, segments, one polyline or one circle.
        const float* v = LgDpMark[i].vals;
        // v[0] is the number of primitives and v[1] the kind of the first one.
        const int kind = static_cast<int>(v[1]);
        EXPECT_TRUE(kind == 1 || kind == 2 || kind == 3 || kind == 5) << i;
        if (kind == 3 || kind == 5) {
            EXPECT_EQ(v[0], 1) << i;
        }
    }
}

// Lengths of streams in 32-bit values.
struct SizeCase {
    const char* name;
    std::vector<float> data;
    i32 result;
    i32 size;
    i32 error;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }
class CopSize : public SuppTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(CopSize, MeasuresByTheTable) {
    const SizeCase& c = GetParam();
    // -1 is neither a length nor the 0 expected on failure, so an output left unwritten is
    // noticed.
    i32 size = -1;
    EXPECT_EQ(diInqCopSize(c.data.data(), &size), c.result);
    EXPECT_EQ(size, c.size);
    if (c.error) EXPECT_EQ(log_.numbers(), std::vector<int32_t>{c.error});
    else EXPECT_TRUE(log_.empty());
}

// The polygon adds up as 1 for the count, 1 for the kind, 1 for the number of loops, 2 loop sizes
// and (1 + 2) * 2 coordinates, 11 in all. An empty stream still has length 1, its count. The
// TooMany stream holds nothing but its count, so 500001 has to be refused before any primitive is
// read. NAN and -1 must be caught before they serve as a length.
INSTANTIATE_TEST_SUITE_P(
    Table, CopSize,
    ::testing::Values(SizeCase{"Polyline", {1, 3, 2, 0, 0, 1, 1}, 0, 7, 0},
                      SizeCase{"Empty", {0}, 0, 1, 0},
                      SizeCase{"EveryFixedKind", {9, 1, 0, 0, 2, 0, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 0, 0, 9, 0, 18,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 19, 16, 0, 0, 0, 0, 17},
                       0, 39, 0},
                      SizeCase{"Polygon", {1, 4, 2, 1, 2, 0, 0, 0, 0, 0, 0}, 0, 11, 0},
                      SizeCase{"Triangles", {1, 21, 4, 1, 5, 5}, 0, 6, 0},
                      SizeCase{"Image", {1, 28, 2, 65, 66, 0, 0, 8, 8}, 0, 9, 0},
                      SizeCase{"TooMany", {500001}, 1, 0, 136},
                      SizeCase{"CountNotFinite", {1, 3, NAN}, 1, 0, 204},
                      SizeCase{"CountNegative", {1, 7, -1}, 1, 0, 204}),
    [](const ::testing::TestParamInfo<SizeCase>& i) { return std::string(i.param.name); });

TEST_F(SuppTest, NullStreamGives128) {
    // Starts at 5 to show that the failing call itself sets the size to 0.
    i32 size = 5;
    EXPECT_EQ(diInqCopSize(nullptr, &size), 1);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(log_.numbers(), std::vector<int32_t>{128});
}

}  // namespace
