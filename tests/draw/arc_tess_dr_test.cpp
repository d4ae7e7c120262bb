/*
 * Checks the circle and arc tessellation by recording the calls that reach the device slots, then
 * the UTF-16 line splitter and the release of the strip buffers. ViewScope supplies a view of one
 * pixel per unit, from which the radius decides the angle step, and the step decides the point
 * count. The dr calls send projected device points, while the do calls send object points together
 * with a box. Most failure tests also check that shared state, such as the matrix stack or the
 * count of memory blocks, is left as it was.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "disp/inquiry.h"
#include "disp/tess.h"
#include "draw/dr_strip_bufs.h"
#include "norx_core.h"
#include "text_env.h"

namespace {
using texttest::Recorder;
using texttest::ViewScope;

constexpr double kDeg = 0.017453292519943295;

// The device point of the object point (cx + r cos a, cy + r sin a) in a view of scale 1
// centred on the device origin: y grows downwards.
void expectAt(const std::vector<float>& pts, int i, double cx, double cy, double r, double deg) {
    // Stops this helper before it reads past the end; the calling test itself goes on.
    ASSERT_LT(2 * i + 1, static_cast<int>(pts.size()));
    const float x = static_cast<float>(cx + r * std::cos(deg * kDeg));
    const float y = static_cast<float>(cy + r * std::sin(deg * kDeg));
    EXPECT_NEAR(pts[2 * i], x, 1e-3) << "point " << i << " (" << deg << " degrees)";
    EXPECT_NEAR(pts[2 * i + 1], -y, 1e-3) << "point " << i << " (" << deg << " degrees)";
}

TEST(CircleTess, TenDegreeStepGives37ClosedPoints) {
    ViewScope view;   // radius 200 at one pixel per unit: step 10
    Recorder rec;
    const double c[2] = {5, 7};
    ASSERT_EQ(drCircle2Tess(0, c, 200.0), 0);
    ASSERT_EQ(rec.calls().size(), 1u);
    const auto& call = rec.calls()[0];
    EXPECT_EQ(call.slot, "devPolyline2");
    ASSERT_EQ(call.count(), 37);
    // 360 / 10 gives 36 distinct points; the 37th closes the ring.
    for (int i = 0; i < 36; ++i) expectAt(call.pts, i, 5, 7, 200, 10.0 * i);
    // Compared exactly: the last point must repeat the first, and one recomputed at 360 degrees
    // could differ by rounding.
    EXPECT_EQ(call.pts[72], call.pts[0]);
    EXPECT_EQ(call.pts[73], call.pts[1]);
}

TEST(CircleTess, FilledCircleIsOnePolygon) {
    ViewScope view;
    Recorder rec;
    const double c[2] = {0, 0};
    ASSERT_EQ(drCircle2Tess(1, c, 200.0), 0);
    ASSERT_EQ(rec.calls().size(), 1u);
    EXPECT_EQ(rec.calls()[0].slot, "devPolygon2");
    EXPECT_EQ(rec.calls()[0].contours, 1);
    EXPECT_EQ(rec.calls()[0].count(), 37);
}

// A non-zero answer of the slot must reach the caller unchanged, here 5.
TEST(CircleTess, SlotAnswerIsReturned) {
    ViewScope view;
    Recorder rec;
    rec.answer() = 5;
    const double c[2] = {0, 0};
    EXPECT_EQ(drCircle2Tess(0, c, 200.0), 5);
}

TEST(ArcTess, CrossesZeroAndEndsExactlyAtTheEnd) {
    ViewScope view;   // radius 1000: step 5
    Recorder rec;
    const double c[2] = {0, 0};
    const double start = 350 * kDeg, end = 10 * kDeg;
    ASSERT_EQ(drArc2Tess(c, 1000.0, start, end), 0);
    ASSERT_EQ(rec.calls().size(), 1u);
    const auto& pts = rec.calls()[0].pts;
    // After the start the walk goes to start + 1 and then on by 5, wrapping at 360: 350, 351, 356,
    // 361 = 1, 6. The next step, 11, lies past the end, so the end point itself follows.
    const double degs[] = {350, 351, 356, 1, 6};
    ASSERT_EQ(rec.calls()[0].count(), 6);
    for (int i = 0; i < 5; ++i) expectAt(pts, i, 0, 0, 1000, degs[i]);
    // Exact comparison: the end comes from the given angle and not from the last step, so that
    // adjoining geometry meets it.
    EXPECT_EQ(pts[10], static_cast<float>(1000 * std::cos(end)));
    EXPECT_EQ(pts[11], -static_cast<float>(1000 * std::sin(end)));
}

TEST(ArcTess, FractionalStepWalksOnPastZero) {
    ViewScope view;
    Recorder rec;
    LgPrintActive = 1;   // the print step replaces the computed one
    QmDispPubVars::get()->grow.printArcStep = 7.5f;
    const double c[2] = {0, 0};
    ASSERT_EQ(drArc2Tess(c, 10.0, 340 * kDeg, 5 * kDeg), 0);
    const auto& pts = rec.calls().at(0).pts;
    // With a step of 7.5 the walk goes straight from the start, without the extra degree: 340,
    // 347.5, 355, 362.5 = 2.5, then the end at 5.
    const double degs[] = {340, 347.5, 355, 2.5};
    ASSERT_EQ(rec.calls()[0].count(), 5);
    for (int i = 0; i < 4; ++i) expectAt(pts, i, 0, 0, 10, degs[i]);
    expectAt(pts, 4, 0, 0, 10, 5);
}

TEST(ArcTess, ArcWithinATrillionthOfAFullTurnIsACircle) {
    ViewScope view;
    Recorder rec;
    const double c[2] = {0, 0};
    // The sweep is 1e-12 short of 2 pi, which still counts as a full turn. The start angle of 1
    // radian is then dropped.
    ASSERT_EQ(drArc2Tess(c, 200.0, 1.0, 1.0 + 6.283185307178586), 0);
    EXPECT_EQ(rec.calls().at(0).count(), 37);
    expectAt(rec.calls()[0].pts, 0, 0, 0, 200, 0);   // a circle starts at 0 degrees
    rec.calls().clear();
    // 2e-12 short of the turn: an arc with its own start and end points.
    ASSERT_EQ(drArc2Tess(c, 200.0, 0.0, 6.283185307179586 - 2e-12), 0);
    // Start, then 1, 11, ... 351, which are 36 points, then the end: 38.
    EXPECT_EQ(rec.calls().at(0).count(), 38);
}

TEST(CircleTess3, LeavesTheMatrixStackAsItWasAlsoOnFailure) {
    ViewScope view;
    Recorder rec;
    _Dmatrix3 plane = LgIdentMat;
    // The flag is cleared along with the move, since a matrix marked as identity need not be
    // applied.
    plane.ident = 0;
    plane.m[0][3] = 100;   // a plane moved 100 along x
    const i32 depth = QmDispPubVars::get()->mat.depth;
    ASSERT_EQ(drCircle3Tess(0, &plane, 200.0), 0);
    EXPECT_EQ(QmDispPubVars::get()->mat.depth, depth);
    // The matrix calls are recorded as well, so drawn() is used to look at the geometry alone. Its
    // first point is at 100 + 200 = 300 in x.
    ASSERT_EQ(rec.drawn().size(), 1u);
    expectAt(rec.drawn()[0].pts, 0, 100, 0, 200, 0);

    // No step for an infinite radius.
    EXPECT_EQ(drCircle3Tess(0, &plane, INFINITY), 1);
    EXPECT_EQ(QmDispPubVars::get()->mat.depth, depth);
    // The arc has to undo its push on failure just as the circle does, or the depth would grow
    // with each failed call.
    EXPECT_EQ(drArc3Tess(&plane, INFINITY, 0.0, 1.0), 1);
    EXPECT_EQ(QmDispPubVars::get()->mat.depth, depth);
}

TEST(CircleTess3, FullStackDrawsNothingAndPopsNothing) {
    ViewScope view;
    Recorder rec;
    DspMatVars& mv = QmDispPubVars::get()->mat;
    // With the stack at its maximum the push fails. A pop after a failed push would remove a
    // matrix that belongs to the caller, so neither the depth nor the device stack may change.
    mv.depth = kMatStackMax;
    const _Dmatrix3 plane = LgIdentMat;
    EXPECT_EQ(drCircle3Tess(0, &plane, 200.0), 1);
    EXPECT_EQ(doCircle3Tess(0, &plane, 200.0), 1);
    EXPECT_EQ(mv.depth, kMatStackMax);
    for (const auto& c : rec.calls()) EXPECT_NE(c.slot, "devPopMatrix");
}

TEST(ArcTess, MissingBufferGivesOne) {
    ViewScope view;
    Recorder rec;
    DspGrowBufs& g = QmDispPubVars::get()->grow;
    float* saved = g.pts;
    // The shared point buffer is taken away for the test and put back before it ends; the saved
    // pointer keeps it from being lost.
    g.pts = nullptr;
    const double c[2] = {0, 0};
    EXPECT_EQ(drCircle2Tess(0, c, 200.0), 1);
    EXPECT_EQ(drArc2Tess(c, 200.0, 0.0, 1.0), 1);
    i32 n = -1;
    float* p = nullptr;
    EXPECT_EQ(doCircle2Div(c, 200.0, &n, &p), 1);
    g.pts = saved;
    EXPECT_TRUE(rec.calls().empty());
}

TEST(DirectTess, CircleOutlineCarriesItsBox) {
    ViewScope view;
    Recorder rec;
    const double c[2] = {3, 4};
    ASSERT_EQ(doCircle2Tess(0, c, 200.0), 0);
    const auto& call = rec.calls().at(0);
    EXPECT_EQ(call.slot, "devObjPolyline2");
    EXPECT_EQ(call.kind, 1);
    ASSERT_EQ(call.count(), 37);
    EXPECT_FLOAT_EQ(call.pts[0], 203.0f);   // object space: no projection
    EXPECT_FLOAT_EQ(call.pts[1], 4.0f);
    // The box is centre minus and plus radius: 3 - 200, 4 - 200, 3 + 200, 4 + 200.
    EXPECT_EQ(call.box, (std::vector<float>{-197, -196, 203, 204}));
}

TEST(DirectTess, FilledCircleAndArcs) {
    ViewScope view;
    Recorder rec;
    const double c[2] = {0, 0};
    ASSERT_EQ(doCircle2Tess(1, c, 200.0), 0);
    EXPECT_EQ(rec.calls().at(0).slot, "devObjPolygon2");
    ASSERT_EQ(doArc2Tess(c, 200.0, 0.0, M_PI / 2), 0);
    // 0 to 90 degrees at 10: start, 1, 11, ... 81, end.
    EXPECT_EQ(rec.calls().at(1).count(), 11);
    // A quarter arc carries the box of the whole circle, not the tighter 0..200.
    EXPECT_EQ(rec.calls().at(1).box, (std::vector<float>{-200, -200, 200, 200}));
}

TEST(DirectTess, NegativeAnglesDrawNothingAndSetTheOutputs) {
    ViewScope view;
    Recorder rec;
    const double c[2] = {0, 0};
    // Starts at 99 so that the 0 checked below proves the output was written.
    i32 n = 99;
    float* p = nullptr;
    EXPECT_EQ(doArc2Div(c, 200.0, -0.5, 1.0, &n, &p), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(p, QmDispPubVars::get()->grow.pts);
    // A negative end angle is refused like a negative start: the answer is 0 and no polyline goes
    // out.
    EXPECT_EQ(doArc2Tess(c, 200.0, 0.5, -1.0), 0);
    _Dmatrix3 plane = LgIdentMat;
    EXPECT_EQ(doArc3Tess(&plane, 200.0, -1.0, 1.0), 0);
    for (const auto& call : rec.calls()) EXPECT_NE(call.slot, "devObjPolyline2");
}

TEST(DirectTess, FullTurnArcIsTheCircle) {
    ViewScope view;
    const double c[2] = {0, 0};
    i32 n = 0;
    float* p = nullptr;
    // A sweep of 7.0 is more than 2 pi, so it gives the 37 points of a circle instead of running
    // over the start again.
    ASSERT_EQ(doArc2Div(c, 200.0, 0.0, 7.0, &n, &p), 0);
    EXPECT_EQ(n, 37);
}

TEST(StringToUTF16, SplitsAtLineFeedsAndDropsEmptyLines) {
    const long blocks = LuMemBlockCount();
    i32 n = -1;
    char16_t** lines = nullptr;
    ASSERT_EQ(drStringToUTF16("a\n\nb\xC3\xA9", &n, &lines), 0);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(std::u16string(lines[0]), u"a");
    EXPECT_EQ(std::u16string(lines[1]), u"b\u00e9");
    // The caller owns the result: the lines are freed one by one and then the array, which brings
    // the block count back to its start.
    for (i32 i = 0; i < n; ++i) LuMemFree(&lines[i]);
    LuMemFree(&lines);
    EXPECT_EQ(LuMemBlockCount(), blocks);
}

TEST(StringToUTF16, GrowsPastTenLinesAndKeepsSurrogates) {
    std::string text;
    for (int i = 0; i < 25; ++i) text += "x" + std::to_string(i) + "\n";
    // Text after the last line feed is a line too, making 25 + 1 = 26. This character needs four
    // UTF-8 bytes and two UTF-16 units.
    text += "\xF0\x9F\x98\x80";   // U+1F600
    i32 n = 0;
    char16_t** lines = nullptr;
    ASSERT_EQ(drStringToUTF16(text.c_str(), &n, &lines), 0);
    ASSERT_EQ(n, 26);
    EXPECT_EQ(std::u16string(lines[24]), u"x24");
    EXPECT_EQ(std::u16string(lines[25]), u"\U0001F600");
    for (i32 i = 0; i < n; ++i) LuMemFree(&lines[i]);
    LuMemFree(&lines);
}

TEST(StringToUTF16, AllocationFailureFreesEverything) {
    const long blocks = LuMemBlockCount();
    // Each round lets skip allocations pass and fails the next, so the first four are covered in
    // turn. Whatever was already allocated must be freed again.
    for (long skip = 0; skip < 4; ++skip) {
        LuMemFailAfter(skip);
        i32 n = -1;
        // A non-null start value, so that the null check below shows the failing call reset the
        // output. The pointer is not followed.
        char16_t** lines = reinterpret_cast<char16_t**>(&n);
        EXPECT_EQ(drStringToUTF16("one\ntwo", &n, &lines), 1) << "failing allocation " << skip;
        EXPECT_EQ(n, 0);
        EXPECT_EQ(lines, nullptr);
        EXPECT_EQ(LuMemBlockCount(), blocks);
    }
    // Switches the forced failure off again for the tests that follow.
    LuMemFailAfter(-1);
}

TEST(StringToUTF16, NullTextGivesOne) {
    i32 n = 3;
    char16_t** lines = nullptr;
    // Null text counts as a failure, but the line count is still reset from 3 to 0.
    EXPECT_EQ(drStringToUTF16(nullptr, &n, &lines), 1);
    EXPECT_EQ(n, 0);
}

TEST(StripBuffers, ReleasedBuffersCountAsEmpty) {
    DrStripBufs& s = drStripBufs();
    ASSERT_EQ(LuMemAlloc(64, &s.pts), 0);
    ASSERT_EQ(LuMemAlloc(64, &s.verts), 0);
    s.cap = 8;
    drTriStrip3BufFree();
    EXPECT_EQ(s.pts, nullptr);
    EXPECT_NE(s.verts, nullptr);
    // The capacity has to fall to 0 with the points, even though verts stays allocated; otherwise
    // the next strip would take the null buffer for one with room for 8.
    EXPECT_EQ(s.cap, 0);
    drTriStrip3BufsFree();
    EXPECT_EQ(s.verts, nullptr);
    drTriStrip3BufsFree();   // twice is harmless
}

TEST(NullFunc, TakesAnythingAndAnswersZero) {
    EXPECT_EQ(diNullFunc(), 0);
    EXPECT_EQ(diNullFunc(1, "two", 3.0), 0);
}

}  // namespace
