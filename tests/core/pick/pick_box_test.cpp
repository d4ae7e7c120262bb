// Box checks of whole entities against each device, the projection they share with the
// entity functions, and the frame-marker pick test.
#include "pick_fixture.h"
#include "disp/devices.h"

namespace {

using namespace picktest;

// The box checks answer 1 when the entity can be skipped, 0 when it has to be processed, and -1
// when it lies well inside the view and needs no clipping.
class BoxCheck : public PickTest {
protected:
    i32 box(float x0, float y0, float x1, float y1) {
        const float lo[3] = {x0, y0, 0}, hi[3] = {x1, y1, 1};
        return diBoxCheck(lo, hi);
    }
};

TEST_F(BoxCheck, WholeDrawingDevicesNeverSkip) {
    for (i32 code : {2, 3, 8, 9}) {
        // The box is far from the view, so 0 shows that these devices do not test its position.
        pv()->dev.devCode = code;
        EXPECT_EQ(box(1000, 1000, 1001, 1001), 0) << code;
        const float lo[2] = {1000, 1000}, hi[2] = {1001, 1001};
        EXPECT_EQ(diBox2Check(lo, hi), 0) << code;
    }
}

TEST_F(BoxCheck, PickDeviceSkipsOnlyInTouchMode) {
    pv()->dev.devCode = kDspDevPick;
    // The rectangle covers 10 to 20 in x and in y, in device coordinates. A box starting at x = 20
    // still touches it, one starting at 21 does not.
    setPickRect(10, 20, 10, 20);
    // Device y runs downwards: world y -15 is device row 15.
    EXPECT_EQ(box(15, -15, 30, -5), 0);
    EXPECT_EQ(box(21, -15, 30, -5), 1);
    EXPECT_EQ(box(20, -15, 30, -5), 0) << "bounds belong to the rectangle";
    for (i32 mode : {1, 2, 3, 4}) {
        pv()->pick.mode = mode;
        EXPECT_EQ(box(21, -15, 30, -5), 0) << mode;
    }
}

TEST_F(BoxCheck, PickDeviceWithAFence) {
    pv()->dev.devCode = kDspDevPick;
    setFence({{10, 10}, {50, 10}, {30, 40}});
    // In device coordinates this box spans 0 to 60 both ways. Here and in the next case no box
    // side crosses a fence side, so the overlap has to be found by containment.
    EXPECT_EQ(box(0, -60, 60, 0), 0) << "holds the fence";
    EXPECT_EQ(box(25, -20, 35, -15), 0) << "inside the fence";
    EXPECT_EQ(box(60, -60, 70, -50), 1) << "apart";
}

TEST_F(BoxCheck, ScreenClassifiesAgainstTheViewEdges) {
    pv()->dev.devCode = kDspDevScreen;
    EXPECT_EQ(box(100, -300, 200, -100), -1) << "well inside";
    EXPECT_EQ(box(350, -300, 450, -100), 0) << "straddling the right edge";
    // A box that touches the edge does not count as well inside, which is why this gives 0 and not
    // -1.
    EXPECT_EQ(box(0, -300, 200, -100), 0) << "on the left edge";
    EXPECT_EQ(box(500, -300, 600, -100), 1) << "beside the view";
}

TEST_F(BoxCheck, ExtentsDeviceGrowsTheRectangle) {
    pv()->dev.devCode = kDspDevExtent;
    DspExtRect& e = pv()->pick.ext;
    EXPECT_EQ(box(10, -20, 30, -5), 0);
    EXPECT_EQ(e.xmin, 10);
    EXPECT_EQ(e.xmax, 30);
    EXPECT_EQ(e.ymin, 5);
    EXPECT_EQ(e.ymax, 20);
    // The second box extends the rectangle to the left only. Its right side at 15 and its rows 8
    // to 10 already lie within the first one.
    EXPECT_EQ(box(0, -10, 15, -8), 0);
    EXPECT_EQ(e.xmin, 0);
    EXPECT_EQ(e.xmax, 30);
    EXPECT_TRUE(log_.empty());
}

TEST_F(BoxCheck, ExtentsBeyondTheLimitAreLoggedOncePerCall) {
    pv()->dev.devCode = kDspDevExtent;
    DspExtRect& e = pv()->pick.ext;
    // Two sides pass the limit but one message is logged, and the two valid sides are still
    // stored.
    EXPECT_EQ(box(10, -2e12f, 2e12f, -5), 0);
    EXPECT_EQ(log_.count(197), 1);
    EXPECT_EQ(e.xmin, 10);
    EXPECT_EQ(e.ymin, 5);
    EXPECT_EQ(e.xmax, -kExtEmpty) << "left unchanged";
    EXPECT_EQ(e.ymax, -kExtEmpty) << "left unchanged";
}

TEST_F(BoxCheck, FlatBoxNeverGrowsTheExtents) {
    pv()->dev.devCode = kDspDevExtent;
    const float lo[2] = {10, -20}, hi[2] = {30, -5};
    EXPECT_EQ(diBox2Check(lo, hi), 0);
    // The upper bound still has its empty start value, although the same box is classified
    // normally on the screen device below.
    EXPECT_EQ(pv()->pick.ext.xmax, -kExtEmpty);
    pv()->dev.devCode = kDspDevScreen;
    EXPECT_EQ(diBox2Check(lo, hi), -1);
}

TEST_F(BoxCheck, PerspectiveBoxStoresTheLastFactor) {
    setView(1, 1, 0, 0, true, 10);
    pv()->dev.devCode = kDspDevScreen;
    // Clearing the factor shows that the check itself writes it. With the eye at 10 and the box at
    // depth 5 it is 10 / (10 - 5) = 2.
    pv()->proj.perspFactor = 0;
    const float lo[3] = {1, -2, 5}, hi[3] = {2, -1, 5};
    diBoxCheck(lo, hi);
    EXPECT_FLOAT_EQ(pv()->proj.perspFactor, 2.0f);
}

struct ProjCase {
    const char* name;
    float x, y, z;
    bool persp;
    float wantX, wantY, factor;
};

// The projection of the entity functions, seen through drLine3 on the recording device.
TEST_F(BoxCheck, ProjectionTable) {
    // The expected position is x = 200 + 10 * x * factor and y = 150 - 10 * y * factor. At or
    // behind the eye the factor is fixed at 1e13; those rows use y = 0, which keeps the row at
    // 150.
    const ProjCase cases[] = {
        {"parallel", 1, 2, 0, false, 210, 130, 1},
        {"parallel ignores depth", 1, 2, 50, false, 210, 130, 1},
        {"perspective in the view plane", 1, 2, 0, true, 210, 130, 1},
        {"perspective halfway to the eye", 1, 2, 5, true, 220, 110, 2},
        {"at the eye", 1, 0, 10, true, 200 + 10 * 1e13f, 150, 1e13f},
        {"behind the eye", 1, 0, 30, true, 200 + 10 * 1e13f, 150, 1e13f},
    };
    for (const ProjCase& c : cases) {
        setView(10, 10, 200, 150, c.persp, 10);
        pv()->proj.perspFactor = 1;
        seen.clear();
        // Both ends are the same point, so one recorded position is enough to check the
        // projection.
        const Dline3Rec l{{}, c.x, c.y, c.z, c.x, c.y, c.z};
        drLine3(0, &l);
        ASSERT_EQ(seen.calls.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(seen.calls[0].pts[0].x, c.wantX) << c.name;
        EXPECT_FLOAT_EQ(seen.calls[0].pts[0].y, c.wantY) << c.name;
        EXPECT_FLOAT_EQ(pv()->proj.perspFactor, c.factor) << c.name;
    }
}

class FrameMarker : public PickTest {
protected:
    // Half of 45 by 25 is 22.5 by 12.5. Neither is a multiple of the spacing 10, so snapping
    // visibly changes the outline.
    DframeRec frame() {
        DframeRec f{};
        f.at.width = 2;
        f.spacingX = 10;
        f.spacingY = 10;
        f.width = 45;
        f.height = 25;
        f.place = LgIdentMat;
        return f;
    }
};

TEST_F(FrameMarker, OutlineByOriginType) {
    // Device = (x, -y) in this view.
    struct Case {
        u8 origin;
        std::vector<Pt> corners;
    };
    // Type 1 puts a corner at the origin and type 0 centres the frame. Type 2 centres it in x and
    // runs from 0 to the width of 45 in y, without using the height. The first corner is repeated
    // to close the line.
    const Case cases[] = {
        {1, {{0, 0}, {45, 0}, {45, -25}, {0, -25}, {0, 0}}},
        {2, {{-22.5f, 0}, {22.5f, 0}, {22.5f, -45}, {-22.5f, -45}, {-22.5f, 0}}},
        {0, {{-22.5f, 12.5f}, {22.5f, 12.5f}, {22.5f, -12.5f}, {-22.5f, -12.5f}, {-22.5f, 12.5f}}},
    };
    for (const Case& c : cases) {
        DframeRec f = frame();
        f.outline = 1;
        f.originType = c.origin;
        seen.clear();
        EXPECT_EQ(diPickFrameUtil(&f), 0);
        ASSERT_EQ(seen.slots(), std::vector<std::string>{"polyline2"});
        EXPECT_EQ(seen.calls[0].pts, c.corners) << int(c.origin);
    }
}

TEST_F(FrameMarker, GridSnapCutsToWholeSpacings) {
    DframeRec f = frame();
    f.outline = 1;
    f.grid = 1;
    diPickFrameUtil(&f);
    ASSERT_EQ(seen.calls.size(), 1u);
    // 22.5 and 12.5 cut down to 20 and 10.
    EXPECT_EQ(seen.calls[0].pts[0], (Pt{-20, 10}));
    EXPECT_EQ(seen.calls[0].pts[2], (Pt{20, -10}));
    seen.clear();
    f.subdivide = 1;
    f.subdiv = 4;  // spacing 2.5
    diPickFrameUtil(&f);
    // 22.5 is nine spacings of 2.5 and 12.5 is five, so nothing is cut off.
    EXPECT_EQ(seen.calls[0].pts[0], (Pt{-22.5f, 12.5f}));
}

TEST_F(FrameMarker, ZeroSpacingLeavesTheFrameWhole) {
    DframeRec f = frame();
    f.outline = 1;
    f.grid = 1;
    // Snapping counts whole spacings, which is impossible with a spacing of 0, so the half sizes
    // stay as they are.
    f.spacingX = 0;
    f.spacingY = 0;
    diPickFrameUtil(&f);
    ASSERT_EQ(seen.calls.size(), 1u);
    EXPECT_EQ(seen.calls[0].pts[0], (Pt{-22.5f, 12.5f}));
    EXPECT_EQ(seen.calls[0].pts[2], (Pt{22.5f, -12.5f}));
}

TEST_F(FrameMarker, AxesAndNormalAxis) {
    DframeRec f = frame();
    f.axes = 1;
    f.normalAxis = 1;
    // Without grid snap or outline the symbol spans 0..s: s = (2 * 0.5 + 1) * 200 * 0.025 = 10.
    EXPECT_EQ(diPickFrameUtil(&f), 0);
    // The order is the x axis, the y axis, then the normal axis.
    ASSERT_EQ(seen.slots(), (std::vector<std::string>{"line2", "line2", "line2"}));
    EXPECT_EQ(seen.calls[0].pts, (std::vector<Pt>{{0, 0}, {10, 0}}));
    EXPECT_EQ(seen.calls[1].pts, (std::vector<Pt>{{0, 0}, {0, -10}}));
    // The normal axis runs along z, which this view sees end-on.
    EXPECT_EQ(seen.calls[2].pts, (std::vector<Pt>{{0, 0}, {0, 0}}));
}

TEST_F(FrameMarker, FirstAnswerEndsTheTest) {
    DframeRec f = frame();
    f.axes = 1;
    f.outline = 1;
    // A nonzero answer from a slot is passed back unchanged and stops the test, so the second axis
    // and the outline are not sent.
    seen.answer = 7;
    EXPECT_EQ(diPickFrameUtil(&f), 7);
    EXPECT_EQ(seen.calls.size(), 1u);
}

}  // namespace
