// The pick area (rectangle, aperture, fence) and the point, segment and rectangle tests.
#include <cmath>

#include "disp/colors.h"
#include "pick_fixture.h"

namespace {

using namespace picktest;

class PickArea : public PickTest {};

TEST_F(PickArea, CornersInEitherOrderGiveOneRectangle) {
    const float a[2] = {30, 5}, b[2] = {10, 25};
    diSetPickArea(a, b);
    // This is a copy, because the second diSetPickArea writes the same global pick state. Held by
    // reference, as p2 is, it would be compared with itself.
    const DspPickVars p1 = pv()->pick;
    diSetPickArea(b, a);
    const DspPickVars& p2 = pv()->pick;
    EXPECT_EQ(p1.xmin, 10);
    EXPECT_EQ(p1.xmax, 30);
    EXPECT_EQ(p1.ymin, 5);
    EXPECT_EQ(p1.ymax, 25);
    EXPECT_EQ(p2.xmin, p1.xmin);
    EXPECT_EQ(p2.xmax, p1.xmax);
    EXPECT_EQ(p2.ymin, p1.ymin);
    EXPECT_EQ(p2.ymax, p1.ymax);
}

TEST_F(PickArea, ZeroWidthStillHoldsItsLine) {
    // The arguments run xmin, xmax, ymin, ymax, so this area is the line x = 10 from y = 0 to y =
    // 20. The bounds belong to the area, which is why x = 10 hits and x = 10.01 misses.
    setPickRect(10, 10, 0, 20);
    const float on[2] = {10, 5}, off[2] = {10.01f, 5};
    EXPECT_EQ(diTestPoint(on), 1);
    EXPECT_EQ(diTestPoint(off), 0);
}

TEST_F(PickArea, CentreMakesASquareOfTheAperture) {
    pv()->curVu->extent = 200;
    pv()->curVu->sx = 2;
    const float c[2] = {100, 50};
    diSetPickCenter(c);
    const DspPickVars& p = pv()->pick;
    // 200 * 0.5 * 0.075 * 2 = 15 pixels each way.
    EXPECT_FLOAT_EQ(p.xmin, 85);
    EXPECT_FLOAT_EQ(p.xmax, 115);
    EXPECT_FLOAT_EQ(p.ymin, 35);
    EXPECT_FLOAT_EQ(p.ymax, 65);
}

TEST_F(PickArea, ApertureBounds) {
    // The aperture is a global, and the 15 pixels expected by the centre test hold only for 0.075,
    // which that test does not set itself. The checks in between are all EXPECTs, which carry on
    // after a failure, so the value is put back at the end.
    const float saved = LgPickAperature;
    EXPECT_EQ(diSetPickAper(0.001), 0);
    EXPECT_FLOAT_EQ(LgPickAperature, 0.001f);
    EXPECT_EQ(diSetPickAper(1000), 0);
    EXPECT_FLOAT_EQ(LgPickAperature, 1000.0f);
    EXPECT_TRUE(log_.empty());
    // Both limits, 0.001 and 1000, are accepted above; these values lie just outside them or are
    // no size at all. NaN compares false with everything, so a check written only as "below the
    // minimum or above the maximum" would let it in. A refusal logs 134 once and keeps the last
    // accepted value, 1000.
    for (double bad : {0.0009, 1000.5, -1.0, double(NAN)}) {
        log_.clear();
        EXPECT_EQ(diSetPickAper(bad), 1) << bad;
        EXPECT_EQ(log_.count(134), 1);
        EXPECT_FLOAT_EQ(LgPickAperature, 1000.0f);
    }
    LgPickAperature = saved;
}

TEST_F(PickArea, FenceHoldsSixtyFourVertices) {
    diPickPolyLog(0, nullptr);
    // x grows by one with each vertex, so no vertex repeats an earlier one, while y runs 0, 1, 4,
    // 2, 2, 4, 1 and starts over.
    for (int i = 0; i < kPickPolyMax; ++i) {
        const float p[2] = {float(i), float(i * i % 7)};
        ASSERT_EQ(diPickPolyLog(1, p), 0) << i;
    }
    const float p[2] = {1, 1};
    EXPECT_EQ(diPickPolyLog(1, p), 1);
    // The result is the number of vertices, not just a flag, and it counts them before the fence
    // is closed. The refused vertex has not changed it.
    EXPECT_EQ(diPickPolyIsActive(), kPickPolyMax);
}

struct CloseCase {
    const char* name;
    std::vector<Pt> pts;
    i32 result;
    // Vertices held after closing; 0 when the fence was refused.
    i32 left;
};

TEST_F(PickArea, ClosingRules) {
    // Closing first drops a last vertex that lies within about a pixel of the start, then asks for
    // at least three. So (0, 0.9) is dropped and leaves a triangle, (0, 1.1) stays as a fourth
    // corner, and (0.5, 0) is dropped, which leaves two vertices and a refusal with result 1.
    const CloseCase cases[] = {
        {"square with the start repeated", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0.5f, 0.5f}}, 0, 4},
        {"triangle with the start repeated", {{0, 0}, {10, 0}, {5, 10}, {0, 0.9f}}, 0, 3},
        {"triangle", {{0, 0}, {10, 0}, {5, 10}}, 0, 3},
        {"two vertices with the start repeated", {{0, 0}, {10, 0}, {0.5f, 0}}, 1, 0},
        {"two vertices", {{0, 0}, {10, 0}}, 1, 0},
        {"a start repeated just beyond a pixel stays", {{0, 0}, {10, 0}, {5, 10}, {0, 1.1f}}, 0, 4},
    };
    for (const CloseCase& c : cases) {
        // An accepted fence stays in force after closing, so each case has to start by clearing
        // the one before.
        diPickPolyLog(0, nullptr);
        for (const Pt& p : c.pts) {
            const float f[2] = {p.x, p.y};
            diPickPolyLog(1, f);
        }
        EXPECT_EQ(diPickPolyLog(2, nullptr), c.result) << c.name;
        EXPECT_EQ(diPickPolyIsActive(), c.left) << c.name;
    }
}

TEST_F(PickArea, ClearingTheFenceBringsBackTheRectangle) {
    setPickRect(100, 110, 100, 110);
    setFence({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // Each point lies in one area and outside the other, so the pair of results tells which area
    // is in force. Setting a fence does not overwrite the rectangle, which therefore returns when
    // the fence is cleared.
    const float inFence[2] = {5, 5}, inRect[2] = {105, 105};
    EXPECT_EQ(diTestPoint(inFence), 1);
    EXPECT_EQ(diTestPoint(inRect), 0);
    diPickPolyLog(0, nullptr);
    EXPECT_EQ(diTestPoint(inFence), 0);
    EXPECT_EQ(diTestPoint(inRect), 1);
}

TEST_F(PickArea, FenceOutlineIsDrawnOnTheDevice) {
    // The outline takes its colour from entry 2 of the colour table; three different components
    // show up a swapped channel.
    LgColorEnv.colors[2] = _Dcolor{1, 2, 3};
    // With no fence the attributes are still sent to the device once, but no segment follows.
    EXPECT_EQ(diPickPolyDraw(), 0);
    ASSERT_EQ(seen.attribs.size(), 1u);
    EXPECT_TRUE(seen.calls.empty());
    seen.clear();
    setFence({{0, 0}, {10, 0}, {5, 10}});
    // The result counts the segments drawn. Three vertices give three, because the last one runs
    // from (5, 10) back to the start.
    EXPECT_EQ(diPickPolyDraw(), 3);
    ASSERT_EQ(seen.attribs.size(), 1u);
    const DwireAt& at = seen.attribs[0];
    EXPECT_EQ(at.flags, 0);
    EXPECT_EQ(at.red, 1);
    EXPECT_EQ(at.green, 2);
    EXPECT_EQ(at.blue, 3);
    EXPECT_EQ(at.style, 0);
    EXPECT_EQ(at.width, 1);
    ASSERT_EQ(seen.calls.size(), 3u);
    EXPECT_EQ(seen.calls[0].pts, (std::vector<Pt>{{0, 0}, {10, 0}}));
    EXPECT_EQ(seen.calls[1].pts, (std::vector<Pt>{{10, 0}, {5, 10}}));
    EXPECT_EQ(seen.calls[2].pts, (std::vector<Pt>{{5, 10}, {0, 0}}));
}

TEST_F(PickArea, QuickPickBracketsDoNothing) {
    EXPECT_EQ(diQpStart(), 0);
    EXPECT_EQ(diQpEnd(), 0);
}

// --- tests against the pick rectangle 10..20 x 10..20 -----------------------------------

struct SegCase {
    const char* name;
    Pt a, b;
    // Expected from diTestLine: 0 for a miss, 1 for a segment wholly inside, 2 for one that is
    // only partly inside or crosses the area.
    i32 want;
};

class RectTests : public PickTest {
protected:
    void SetUp() override {
        PickTest::SetUp();
        setPickRect(10, 20, 10, 20);
    }
};

TEST_F(RectTests, Points) {
    // The border counts as inside, corners included: (10, 15) and (20, 20) hit, while a hundredth
    // of a pixel beyond misses.
    const std::pair<Pt, i32> cases[] = {
        {{15, 15}, 1}, {{10, 15}, 1}, {{20, 20}, 1}, {{9.99f, 15}, 0}, {{15, 20.01f}, 0}, {{0, 0}, 0},
    };
    for (const auto& c : cases) {
        const float p[2] = {c.first.x, c.first.y};
        EXPECT_EQ(diTestPoint(p), c.second) << c.first;
    }
}

TEST_F(RectTests, Segments) {
    // The hard cases have their ends on different sides of the rectangle. (12, 0) to (25, 13)
    // follows y = x - 12 and reaches the right edge x = 20 at y = 8, short of 10, so it misses.
    // The diagonal enters at x = 10 with y = 10.67 and leaves at x = 20 with y = 19.33. Touching a
    // corner or running along the border gives 2.
    const SegCase cases[] = {
        {"wholly inside", {12, 12}, {18, 18}, 1},
        {"one end inside", {15, 15}, {30, 15}, 2},
        {"both ends left", {0, 0}, {5, 30}, 0},
        {"left to right through the middle, level", {0, 15}, {30, 15}, 2},
        {"left to right, less than half a pixel from level", {0, 15}, {30, 15.4f}, 2},
        {"top to bottom through the middle", {15, 0}, {15.3f, 30}, 2},
        {"diagonal through", {0, 2}, {30, 28}, 2},
        {"beside the top right corner", {12, 0}, {25, 13}, 0},
        {"beside the top left corner", {0, 12}, {8, 0}, 0},
        {"ending on a corner", {0, 0}, {10, 10}, 2},
        {"along the border", {10, 5}, {10, 25}, 2},
        {"level, above", {0, 5}, {30, 5}, 0},
    };
    for (const SegCase& c : cases) {
        const float a[2] = {c.a.x, c.a.y}, b[2] = {c.b.x, c.b.y};
        EXPECT_EQ(diTestLine(a, b), c.want) << c.name;
        EXPECT_EQ(diTestLine(b, a), c.want) << c.name << " (reversed)";
    }
}

struct RectCase {
    const char* name;
    Pt corner;
    double w, h;
    // want is for diTestRect, want2 for diTestRect2. They differ only where the tested rectangle
    // encloses the pick rectangle, 2 against 3; around a fence both give 2.
    i32 want, want2;
};

TEST_F(RectTests, Rectangles) {
    // A negative size extends from the corner towards smaller coordinates: (17, 17) with -5 covers
    // 12 to 17. The last case covers the pick rectangle in x but only 12 to 17 in y, so it
    // overlaps without enclosing.
    const RectCase cases[] = {
        {"inside", {12, 12}, 5, 5, 1, 1},
        {"the pick rectangle itself", {10, 10}, 10, 10, 1, 1},
        {"overlapping", {15, 15}, 10, 10, 2, 2},
        {"touching the right edge", {20, 12}, 5, 5, 2, 2},
        {"apart", {30, 30}, 5, 5, 0, 0},
        {"enclosing", {0, 0}, 40, 40, 2, 3},
        {"enclosing, negative size", {40, 40}, -40, -40, 2, 3},
        {"inside, negative size", {17, 17}, -5, -5, 1, 1},
        {"wider but not taller", {0, 12}, 40, 5, 2, 2},
    };
    for (const RectCase& c : cases) {
        const float p[2] = {c.corner.x, c.corner.y};
        EXPECT_EQ(diTestRect(p, c.w, c.h), c.want) << c.name;
        EXPECT_EQ(diTestRect2(p, c.w, c.h), c.want2) << c.name;
    }
}

// --- tests against a triangular fence (10, 10), (50, 10), (30, 40) -----------------------

class FenceTests : public PickTest {
protected:
    void SetUp() override {
        PickTest::SetUp();
        setPickRect(0, 1000, 0, 1000);  // in force only without the fence
        // All the points and shapes tested below lie within the large rectangle, so a result of 0
        // shows that the fence is the area being used.
        setFence({{10, 10}, {50, 10}, {30, 40}});
    }
};

TEST_F(FenceTests, Points) {
    // Points on an edge or a vertex count as inside. (45, 35) lies within the fence's bounding box
    // but outside the fence, whose right side is at x = 33.3 for y = 35.
    const std::pair<Pt, i32> cases[] = {
        {{30, 20}, 1}, {{30, 10}, 1}, {{10, 10}, 1}, {{0, 0}, 0}, {{45, 35}, 0}, {{100, 100}, 0},
    };
    for (const auto& c : cases) {
        const float p[2] = {c.first.x, c.first.y};
        EXPECT_EQ(diTestPoint(p), c.second) << c.first;
    }
}

TEST_F(FenceTests, Segments) {
    // Unlike the rectangle, the fence does not count mere contact: a segment that ends on a vertex
    // from outside, or runs along an edge, gives 0, although its points on the border would each
    // hit. One that starts on a vertex and goes inwards counts as wholly inside.
    const SegCase cases[] = {
        {"ending on a vertex from outside", {0, 0}, {10, 10}, 0},
        {"along an edge's line up to a vertex", {0, 10}, {10, 10}, 0},
        {"crossing one edge", {30, 0}, {30, 20}, 2},
        {"crossing the whole fence", {0, 20}, {60, 20}, 2},
        {"inside", {25, 15}, {35, 20}, 1},
        {"from a vertex inwards", {10, 10}, {30, 20}, 1},
        {"along an edge", {10, 10}, {50, 10}, 0},
        {"outside", {60, 0}, {70, 50}, 0},
    };
    for (const SegCase& c : cases) {
        const float a[2] = {c.a.x, c.a.y}, b[2] = {c.b.x, c.b.y};
        EXPECT_EQ(diTestLine(a, b), c.want) << c.name;
    }
}

TEST_F(FenceTests, Rectangles) {
    // The first rectangle has all its corners outside the fence and still gives 2, so testing
    // corners alone would not be enough.
    const RectCase cases[] = {
        {"holding the whole fence", {0, 0}, 60, 50, 2, 2},
        {"inside the fence", {25, 15}, 10, 5, 1, 1},
        {"across an edge", {25, 5}, 10, 10, 2, 2},
        {"apart", {60, 60}, 10, 10, 0, 0},
    };
    for (const RectCase& c : cases) {
        const float p[2] = {c.corner.x, c.corner.y};
        EXPECT_EQ(diTestRect(p, c.w, c.h), c.want) << c.name;
        EXPECT_EQ(diTestRect2(p, c.w, c.h), c.want2) << c.name;
    }
}

}  // namespace
