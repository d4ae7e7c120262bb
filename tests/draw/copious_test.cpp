/*
 * Feeds hand-written float streams to the stream drawing code and checks what reaches a recording
 * device: the primitives and their order, attributes, matrix depth, the answer and the logged
 * errors. A stream opens with its number of primitives, and each primitive with its type number
 * followed by its values. Plain walks and pick modes are tables of cases; the other tests set up
 * global state, such as the palette, hooks or device, before they draw.
 */
#include <cmath>
#include <string>
#include <vector>

#include "copious_fixture.h"

namespace {
using coptest::CopTest;
using coptest::kinds;
using coptest::rec;

using Kinds = std::vector<std::string>;

// One stream on the recording device: the primitives handed on, in order, and the answer.
struct StreamCase {
    // The table fills these fields by position and leaves the tail to the defaults, so a new field
    // belongs at the end. In FacePassDrawsOnlyTriangles the closing 0, 0, 1 are result, word and
    // passKind.
    const char* name;
    std::vector<float> data;
    Kinds kinds;
    i32 result = 0;
    i32 word = 0;          // the record's length word
    i32 passKind = 2;
    u8 imagesOnly = 0;
    i32 error = 0;         // logged once, or 0
};
// GoogleTest finds this by argument lookup and names a failing case with it instead of dumping its
// bytes.
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class Streams : public CopTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(Streams, DrawTheirPrimitives) {
    const StreamCase& c = GetParam();
    QmDispPubVars::get()->pass.passKind = c.passKind;
    QmDispPubVars::get()->pass.copImagesOnly = c.imagesOnly;
    EXPECT_EQ(draw(c.data, c.word), c.result);
    EXPECT_EQ(kinds(), c.kinds);
    if (c.error) {
        EXPECT_EQ(log_.numbers(), std::vector<int32_t>{c.error});
    } else {
        EXPECT_TRUE(log_.empty());
    }
    // Holds for streams cut short by an error too: no matrix may stay pushed.
    EXPECT_EQ(QmDispPubVars::get()->mat.depth, 0);
}

// Type 28 is the length of the name, its characters one per float, then x, y, width and height:
// "ab" at (1, 2), 8 by 4.
const std::vector<float> kImage = {28, 2, 'a', 'b', 1, 2, 8, 4};
std::vector<float> cat(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}
// 25 loops of one point each: 25 loop lengths, then 50 coordinates. The point that follows it in
// the table is found only if all 77 floats are stepped over.
std::vector<float> polygon25() {
    std::vector<float> v{4, 25};
    for (int i = 0; i < 25; ++i) v.push_back(1);
    for (int i = 0; i < 50; ++i) v.push_back(0);
    return v;
}

// Most cases for skipped or malformed data put a valid primitive beside it, to show where the walk
// resumes or stops. In LengthWordStopsTheWalk the count and the point take 4 floats and the line
// needs 5 more; 9 exceeds the length word of 6, so the point is drawn, the line is not, and 204 is
// logged while the answer stays 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Streams,
    ::testing::Values(
        StreamCase{"CountZero", {0, 2, 0, 0, 1, 1}, {}},
        StreamCase{"CountNegative", {-3, 2, 0, 0, 1, 1}, {}},
        StreamCase{"EveryWireKind",
                   {8, 1, 1, 2, 2, 0, 0, 1, 1, 3, 2, 0, 0, 5, 5, 4, 1, 3, 0, 0, 1, 0, 0, 1, 5, 0, 0, 3, 20, 0, 0, 3,
                    6, 0, 0, 3, 0, 1.5f, 21, 4, 1, 0, 0},
                   {"point", "line", "pline", "poly", "circle", "disc", "arc", "triag"}},
        StreamCase{"FacePassDrawsOnlyTriangles", {3, 2, 0, 0, 1, 1, 21, 4, 1, 0, 0, 22, 0, 0, 1}, {"triag"}, 0, 0, 1},
        StreamCase{"SteppedOverKinds", {6, 7, 1, 0, 0, 10, 0, 0, 11, 0, 13, 0, 0, 0, 0, 0, 19, 1, 1, 1}, {"point"}},
        StreamCase{"Polygon25LoopsSteppedOver", cat({{2}, polygon25(), {1, 7, 8}}), {"point"}},
        StreamCase{"PipeImageKeepsAlignment", {3, 28, 2, '|', 'x', 1, 2, 3, 4, 1, 5, 6, 28, 1, 'c', 0, 0, 2, 2},
                   {"image:c"}, 0, 0, 3},
        StreamCase{"ImageInTheFacePass", cat({{1}, kImage}), {"image:ab"}, 0, 0, 3},
        StreamCase{"ImageOutsideTheFacePassOnTheScreen", cat({{1}, kImage}), {}},
        StreamCase{"ImagesOnly", cat({{3, 2, 0, 0, 1, 1, 14, 3}, kImage}), {"image:ab"}, 0, 0, 3, 1},
        StreamCase{"StencilNotOneFourSteppedOverAsTen", {2, 18, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 4}, {"point"}},
        StreamCase{"LengthWordStopsTheWalk", {2, 1, 5, 5, 2, 0, 0, 1, 1}, {"point"}, 0, 6, 2, 0, 204},
        StreamCase{"PolylineRunsPastTheLength", {1, 3, 100, 0, 0}, {}, 0, 5, 2, 0, 204},
        StreamCase{"CountOfPointsNegative", {2, 1, 0, 0, 3, -1, 1, 1}, {"point"}, 0, 0, 2, 0, 204},
        StreamCase{"CountNotFinite", {2, 1, 0, 0, 4, NAN, 1, 1}, {"point"}, 0, 0, 2, 0, 204},
        StreamCase{"PrimitiveCountNotFinite", {INFINITY, 1, 0, 0}, {}, 0, 0, 2, 0, 204},
        StreamCase{"MarkedPointTwoSquares", {1, 15, 3, 4}, {"poly", "poly"}}),
    [](const ::testing::TestParamInfo<StreamCase>& i) { return std::string(i.param.name); });

TEST_F(CopTest, NullStreamOrSkippedEntitiesDrawNothing) {
    const DcopiousRec r{DwireAt{}, 0, nullptr};
    EXPECT_EQ(drCopious2(&r), 0);
    // The stream below holds a valid point, so only this flag can keep it from being drawn.
    QmDispPubVars::get()->pass.skipEntities = 1;
    EXPECT_EQ(draw({1, 1, 0, 0}), 0);
    EXPECT_TRUE(rec.prims.empty());
}

TEST_F(CopTest, ColoursStylesAndPaletteReachEveryLaterPrimitive) {
    LgColorEnv.colors[5] = _Dcolor{50, 60, 70};
    LgColorEnv.colors[6] = _Dcolor{1, 2, 3};
    // Type 8 sets a colour of which the low bytes count: 300 gives 44, 263 gives 7 and -1 gives
    // 255. Type 9 changes the colour and leaves style 1 alone; type 12 sets palette entry 6, style
    // 3 and width 4 together.
    ASSERT_EQ(draw({7, 1, 0, 0, 8, 300, 256 + 7, -1, 2, 0, 0, 1, 1, 9, 5, 5, 0, 0, 1, 12, 6, 3, 4, 1, 9, 9}), 0);
    ASSERT_EQ(rec.prims.size(), 4u);
    const DwireAt& a0 = rec.prims[0].at;
    EXPECT_EQ((std::vector<int>{a0.red, a0.green, a0.blue, a0.style, a0.width}), (std::vector<int>{10, 20, 30, 1, 2}));
    const DwireAt& a1 = rec.prims[1].at;
    EXPECT_EQ((std::vector<int>{a1.red, a1.green, a1.blue}), (std::vector<int>{300 & 255, 7, 255}));
    const DwireAt& a2 = rec.prims[2].at;
    EXPECT_EQ((std::vector<int>{a2.red, a2.green, a2.blue, a2.style}), (std::vector<int>{50, 60, 70, 1}));
    const DwireAt& a3 = rec.prims[3].at;
    EXPECT_EQ((std::vector<int>{a3.red, a3.green, a3.blue, a3.style, a3.width}), (std::vector<int>{1, 2, 3, 3, 4}));
}

TEST_F(CopTest, PaletteIndexAboveTwentyIsSplit) {
    LgColorEnv.colors[2] = _Dcolor{9, 8, 7};
    LgColorEnv.colors[3] = _Dcolor{4, 4, 4};
    // 32 + 3: palette code 1 (entry 2); 3 alone: palette code 0, the value part.
    ASSERT_EQ(draw({4, 9, 35, 1, 0, 0, 9, 3, 1, 0, 0}), 0);
    EXPECT_EQ(rec.prims[0].at.red, 9);
    EXPECT_EQ(rec.prims[1].at.red, 4);
}

TEST_F(CopTest, TheHostColourHookSeesTheSelector) {
    // Static, so that the lambda needs no capture and converts to a plain function pointer. The
    // start value differs from the selector 7, so a hook that is not called shows up.
    static i32 seen = -2;
    LgDspPtrs.dspColorHook = [](i32 sel, u8* k, u8*, u8*) {
        seen = sel;
        *k = 4;
        return 0;
    };
    LgColorEnv.colors[4] = _Dcolor{44, 0, 0};
    ASSERT_EQ(draw({3, 14, 7, 9, 1, 1, 0, 0}), 0);
    LgDspPtrs = DspPtrs{};
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(rec.prims[0].at.red, 44);
}

TEST_F(CopTest, IdentityOrientationPushesNothingAndOpenPushesArePopped) {
    // Seen from the front with a = 0 the text reads as it is: nothing to push.
    ASSERT_EQ(draw({2, 16, 0, 0, 0, 0, 1, 0, 0}), 0);
    EXPECT_EQ(rec.matDepth, std::vector<i32>{0});
    // A baseline at 180 degrees is upside down on the screen: mirrored, pushed, popped at the end.
    rec = coptest::Recorder{};
    ASSERT_EQ(draw({3, 16, 2, 3.14159265f, 0, 0, 1, 0, 0, 16, 3, 0, 0, 0}), 0);
    EXPECT_EQ(rec.matDepth, std::vector<i32>{1});
    EXPECT_EQ(QmDispPubVars::get()->mat.depth, 0);
    // Type 17 pops only what type 16 pushed.
    rec = coptest::Recorder{};
    // The first 17 comes before any push and must do nothing; the second undoes the 16, so the
    // point is drawn at depth 0.
    ASSERT_EQ(draw({4, 17, 16, 2, 3.14159265f, 0, 0, 17, 1, 0, 0}), 0);
    EXPECT_EQ(rec.matDepth, std::vector<i32>{0});
}

// Pick modes inside and outside test every primitive; the others stop at the first hit.
struct PickCase {
    i32 mode;
    size_t prims;
    i32 result;
};
class PickModes : public CopTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickModes, StopAtTheFirstHitOrTestAll) {
    const PickCase& c = GetParam();
    device(1);
    QmDispPubVars::get()->pick.mode = c.mode;
    // Every primitive reports a hit, so the number recorded tells whether the walk stopped at the
    // first or went on through all three.
    rec.answer = 1;
    EXPECT_EQ(draw({3, 1, 0, 0, 2, 0, 0, 1, 1, 5, 0, 0, 1}), c.result);
    EXPECT_EQ(rec.prims.size(), c.prims);
}

INSTANTIATE_TEST_SUITE_P(Table, PickModes,
                         ::testing::Values(PickCase{0, 1, 1}, PickCase{1, 3, 0}, PickCase{2, 3, 0}, PickCase{3, 1, 1},
                                           PickCase{4, 1, 1}));

TEST_F(CopTest, ImagesOnThePickDeviceAreTestedAsRectanglesWithAFrame) {
    device(1);
    ASSERT_EQ(draw(cat({{1}, kImage}), 0, 2), 0);
    ASSERT_EQ(kinds(), (Kinds{"poly", "pline"}));
    // After the leading 1 come five points, the first repeated to close the rectangle: x runs from
    // 1 to 1 + 8 = 9, y from 2 to 2 + 4 = 6.
    EXPECT_EQ(rec.prims[0].v, (std::vector<float>{1, 1, 2, 9, 2, 9, 6, 1, 6, 1, 2}));
    EXPECT_EQ(rec.prims[0].at.flags, 1);
    EXPECT_EQ(rec.prims[1].at.width, 3);
    EXPECT_EQ(rec.prims[1].at.style, 0);
}

TEST_F(CopTest, TheExtentsDeviceMeasuresTheWholeStream) {
    device(5);
    rec.answer = 1;
    // The same stream stops after one primitive in pick mode 0; here an answer of 1 neither ends
    // the walk nor becomes the result.
    EXPECT_EQ(draw({3, 1, 0, 0, 2, 0, 0, 1, 1, 5, 0, 0, 1}), 0);
    EXPECT_EQ(rec.prims.size(), 3u);
}

TEST_F(CopTest, AMalformedStreamIsLoggedOncePerCall) {
    EXPECT_EQ(draw({3, 3, -1, 3, -1, 3, -1}), 0);
    EXPECT_EQ(log_.count(204), 1);
    // A second bad stream must log again: the limit is per call, not for the whole run.
    EXPECT_EQ(draw({1, 3, -1}), 0);
    EXPECT_EQ(log_.count(204), 2);
}

TEST_F(CopTest, AFailedNameAllocationEndsTheStream) {
    // Images are drawn on the screen only in this pass; in the default one the allocation under
    // test would not be reached.
    QmDispPubVars::get()->pass.passKind = 3;
    LuMemFailAfter(0);
    EXPECT_EQ(draw(cat({{2}, kImage, kImage})), 1);
    LuMemFailAfter(-1);
    EXPECT_TRUE(rec.prims.empty());
}

TEST_F(CopTest, PatternMarkersPassTheirLengthToTheDecoder) {
    // The marker buffer is exactly the marker's size: a length word of size / 4 keeps the
    // decoder inside it.
    ASSERT_EQ(diLoadPmark("DEF_MARKER"), 0);
    std::vector<i32> words;
    // Stands in for the stream drawing, so the record built for the marker can be checked without
    // walking it. The point below has style 3, hence entry 3.
    QmDispPubVars::get()->dev.ent.entCopious2 = [](const DcopiousRec* r) {
        EXPECT_EQ(r->word * 4, LgDpMark[3].size);
        return 0;
    };
    QmDispPubVars::get()->dev.ent.entPoint3 = drPoint3;
    QmDispPubVars::get()->curVu->extent = 100;
    Dpoint3Rec p{DwireAt{0, 1, 1, 1, 3, 1}, 0, 0, 0};
    drPoint3(&p);
    diFreePmark();
}

}  // namespace
