/*
 * Draws frame markers with different axes, outlines, grids and labels, and checks both the
 * recorded line calls and the lit pixels. Lines arrive in shared().lines with a slot and their
 * points, and linesDraw decides whether they also light pixels, which tests switch off to see dots
 * or labels alone. Each test starts from frameRec(), changes the fields it needs and usually moves
 * the frame by half a pixel before drawing. Object (0, 0) lies at device (50, 50), which the
 * expected pixel positions are counted from.
 */
#include <cmath>
#include <cstring>

#include "screen_lines.h"
#include "disp/globals.h"

namespace {
using arcstest::LineCall;
using arcstest::ScreenTest;
using arcstest::shared;

DframeRec frameRec() {
    DframeRec f;
    // Zeroing turns every option off, so a test shows only what it asks for. The placement needs
    // the identity afterwards, since an all-zero matrix would collapse the frame to a point.
    std::memset(&f, 0, sizeof f);
    f.at.width = 10;
    f.width = 20;
    f.height = 20;
    f.place = LgIdentMat;
    return f;
}

class FrameMarker : public ScreenTest {
protected:
    // Moves the frame so that object points land on pixel centres at scale s.
    void onPixelCentres(float s) {
        _Dmatrix3 m = LgIdentMat;
        // The flag has to be cleared along with the change, or the matrix would still be marked as
        // the identity.
        m.ident = 0;
        // Half a pixel is 0.5 / s units: at 4 pixels a unit that is 0.125.
        m.m[0][3] = m.m[1][3] = 0.5 / s;
        ASSERT_EQ(diMatPush(&m), 0);
    }
    static std::array<float, 4> rectOf(const LineCall& c) {
        // Points 0 and 2 are opposite corners of the outline, so the result is xmin, ymin, xmax,
        // ymax. It needs a call with at least three points.
        return {c.pts[0][0], c.pts[0][1], c.pts[2][0], c.pts[2][1]};
    }
};

TEST_F(FrameMarker, WithoutGridOrOutlineTheAxesRunTheAxisLengthFromTheOrigin) {
    DframeRec f = frameRec();
    f.at.width = 10;
    f.width = 100;   // axis length 10 x 0.014 x 100 = 14
    f.axes = 1;
    f.normalAxis = 1;
    onPixelCentres(1);
    ASSERT_EQ(dev().devMarker2(&f), 0);
    const auto& calls = shared().lines;
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].slot, 2);
    EXPECT_EQ(calls[0].pts[0], (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(calls[0].pts[1], (std::array<float, 3>{14, 0, 0}));
    EXPECT_EQ(calls[1].pts[0], (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(calls[1].pts[1], (std::array<float, 3>{0, 14, 0}));
    EXPECT_EQ(calls[2].slot, 3);
    EXPECT_EQ(calls[2].pts[1], (std::array<float, 3>{0, 0, 14}));
    // On the screen: the x axis along row 50 and the y axis up column 50, 14 pixels each.
    EXPECT_GE(litIn(51, 50, 64, 50), 13);
    EXPECT_GE(litIn(50, 51, 50, 64), 13);
    EXPECT_EQ(litIn(67, 0, kW - 1, kH - 1), 0);
    EXPECT_EQ(litIn(0, 67, kW - 1, kH - 1), 0);
    EXPECT_EQ(litIn(0, 0, 48, kH - 1), 0);
}

TEST_F(FrameMarker, OriginTypePlacesTheOutline) {
    struct Case {
        u8 origin;
        std::array<float, 4> rect;   // xmin, ymin, xmax, ymax
    };
    for (const Case& c : {Case{1, {0, 0, 10, 4}}, Case{2, {-5, 0, 5, 10}}, Case{0, {-5, -2, 5, 2}},
                          Case{7, {-5, -2, 5, 2}}}) {
        // The recorder keeps calls from earlier cases, so it is emptied before each.
        shared().lines.clear();
        DframeRec f = frameRec();
        f.width = 10;
        f.height = 4;
        f.outline = 1;
        f.originType = c.origin;
        ASSERT_EQ(diGLDevFrameMarker(&f), 0);
        ASSERT_EQ(shared().lines.size(), 1u);
        const LineCall& o = shared().lines[0];
        ASSERT_EQ(o.slot, 5);
        ASSERT_EQ(o.pts.size(), 5u);
        // With width 10 and height 4, type 1 starts at the origin and type 0 is centred, from -5
        // to 5 and -2 to 2. The unknown type 7 is treated like 0.
        EXPECT_EQ(rectOf(o), c.rect) << "origin type " << int(c.origin);
        EXPECT_EQ(o.pts[4], o.pts[0]);
        EXPECT_EQ(o.box, c.rect);
    }
}

TEST_F(FrameMarker, GridSnapsTheFrameToWholeSpacings) {
    DframeRec f = frameRec();
    f.width = 23;
    f.height = 17;
    f.spacingX = 5;
    f.spacingY = 4;
    f.outline = 1;
    f.grid = 1;
    shared().linesDraw = false;
    ASSERT_EQ(diGLDevFrameMarker(&f), 0);
    ASSERT_EQ(shared().lines.size(), 1u);
    // 23 / 5 holds four whole spacings, 20 units, so x runs from -10 to 10; 17 / 4 also holds
    // four, 16 units, giving -8 to 8. Without the grid the full 23 x 17 is used.
    EXPECT_EQ(rectOf(shared().lines[0]), (std::array<float, 4>{-10, -8, 10, 8}));
    f.grid = 0;
    shared().lines.clear();
    ASSERT_EQ(diGLDevFrameMarker(&f), 0);
    EXPECT_EQ(rectOf(shared().lines[0]), (std::array<float, 4>{-11.5f, -8.5f, 11.5f, 8.5f}));
}

TEST_F(FrameMarker, SubdividedGridDrawsLargeDotsOnTheSpacingAndSmallOnesBetween) {
    setScale(4.0f);
    // The point size in force before the call, which the marker has to restore after changing it
    // for its dots.
    QmDispPriVars::get()->glAttF = 3.0f;
    DframeRec f = frameRec();   // 20 x 20, centred: -10 .. 10
    f.grid = 1;
    f.subdivide = 1;
    f.subdiv = 4;
    f.spacingX = f.spacingY = 10;
    f.offsetX = f.offsetY = 1;   // not used by a subdivided grid
    onPixelCentres(4);
    ASSERT_EQ(dev().devMarker2(&f), 0);
    int total = 0;
    for (int j = 0; j <= 8; ++j)
        for (int i = 0; i <= 8; ++i) {
            // A spacing of 10 in 4 parts is a step of 2.5 units, or 10 pixels at this scale, so
            // the 5 x 5 pixel windows around the dots do not overlap.
            const int x = static_cast<int>(winX(-10 + 2.5 * i, 4)), y = static_cast<int>(winY(-10 + 2.5 * j, 4));
            const bool major = i % 4 == 0 && j % 4 == 0;
            const int n = litIn(x - 2, y - 2, x + 2, y + 2);
            EXPECT_EQ(n, major ? 4 : 1) << "dot " << i << ", " << j;
            total += n;
        }
    // Of the 9 x 9 = 81 dots, 3 x 3 lie on the spacing with 4 pixels each, and the other 72 have
    // one: 108 in all. The next check finds no lit pixel outside them.
    EXPECT_EQ(total, 9 * 4 + 72);
    EXPECT_EQ(static_cast<int>(litPixels().size()), total);
    GLfloat size = 0;
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 3.0f) << "the point size in force comes back";
}

TEST_F(FrameMarker, PlainGridDotsStartAtTheOffsets) {
    setScale(2.0f);
    DframeRec f = frameRec();   // -10 .. 10
    f.grid = 1;
    f.spacingX = f.spacingY = 5;
    // Offsets count from the lower left corner: -10 + 2.5 = -7.5 for the first column and -10 + 5
    // = -5 for the first row.
    f.offsetX = 2.5;
    f.offsetY = 5;
    onPixelCentres(2);
    ASSERT_EQ(diGLDevFrameMarker(&f), 0);
    // Columns at -7.5, -2.5, 2.5, 7.5; rows at -5, 0, 5, 10 (the last row on the maximum).
    EXPECT_EQ(litPixels().size(), 16u);
    for (double x : {-7.5, -2.5, 2.5, 7.5})
        for (double y : {-5.0, 0.0, 5.0, 10.0})
            EXPECT_TRUE(lit(pixel(static_cast<int>(winX(x, 2)), static_cast<int>(winY(y, 2))))) << x << ", " << y;
}

TEST_F(FrameMarker, GridStyleTwoDrawsLines) {
    setScale(2.0f);
    DframeRec f = frameRec();
    f.originType = 1;   // 0 .. 20 by 0 .. 10
    f.height = 10;
    f.grid = 1;
    f.gridStyle = 2;
    f.spacingX = f.spacingY = 5;
    onPixelCentres(2);
    ASSERT_EQ(diGLDevFrameMarker(&f), 0);
    for (int y : {50, 60, 70}) EXPECT_GE(litIn(50, y, 90, y), 40) << "row " << y;
    // Pixels 51 to 89 leave out the border columns at 50 and 90, so only those at 60, 70 and 80
    // are met.
    EXPECT_EQ(litIn(51, 55, 89, 55), 3) << "between the rows only the inner columns";
    for (int x : {50, 60, 70, 80, 90}) EXPECT_GE(litIn(x, 50, x, 70), 20) << "column " << x;
    EXPECT_EQ(litIn(0, 72, kW - 1, kH - 1), 0);
    EXPECT_EQ(litIn(92, 0, kW - 1, kH - 1), 0);
}

TEST_F(FrameMarker, SpacingThatCannotStepDrawsNoGridAndFinishes) {
    struct Case {
        float sx, sy;
        u8 subdivide;
    };
    // Zero cannot divide the width, a negative step moves away from the end, NaN fails every
    // comparison, and 20 / 1e-30 is far more steps than an integer holds.
    for (const Case& c : {Case{0, 0, 0}, Case{0, 5, 0}, Case{5, 0, 0}, Case{-5, -5, 0}, Case{NAN, 5, 0},
                          Case{1e-30f, 1e-30f, 0}, Case{0, 0, 1}}) {
        shared().lines.clear();
        glClear(GL_COLOR_BUFFER_BIT);
        DframeRec f = frameRec();
        f.grid = 1;
        f.outline = 1;
        f.spacingX = c.sx;
        f.spacingY = c.sy;
        f.subdivide = c.subdivide;
        f.subdiv = 4;
        f.gridStyle = c.sx < 0 ? 2 : 0;
        // With lines recorded but not drawn, any lit pixel would have to come from grid dots.
        shared().linesDraw = false;
        ASSERT_EQ(diGLDevFrameMarker(&f), 0);
        EXPECT_TRUE(litPixels().empty()) << "spacing " << c.sx << ", " << c.sy;
        ASSERT_EQ(shared().lines.size(), 1u);
        const auto r = rectOf(shared().lines[0]);
        // The outline is still drawn; an unusable spacing leaves its side unsnapped.
        if (c.sx == 0 || c.sx < 0) {
            EXPECT_EQ(r[2], 10.0f);
        }
        if (c.sy == 0 || c.sy < 0) {
            EXPECT_EQ(r[3], 10.0f);
        }
    }
}

class FrameLabels : public FrameMarker {
protected:
    // A frame whose x axis ends at object x = end, with only the x label showing (the y axis
    // ends far above the view).
    DframeRec xAxisTo(double end, const char* xLabel) {
        DframeRec f = frameRec();
        f.originType = 1;
        f.outline = 1;
        f.axes = 1;
        f.width = 30;
        f.height = 500;
        // Copies the terminator only if it fits; a label of four characters fills the field and
        // has none.
        std::memcpy(f.xLabel, xLabel, std::min<size_t>(4, std::strlen(xLabel) + 1));
        std::memcpy(f.yLabel, "EFG", 4);
        _Dmatrix3 m = LgIdentMat;
        m.ident = 0;
        // The frame runs from 0 to 30 in x, so a shift of end - 30 puts the axis end at end: for
        // 0, the frame spans -30 to 0.
        m.m[0][3] = end - 30;
        EXPECT_EQ(diMatPush(&m), 0);
        shared().linesDraw = false;
        return f;
    }
};

TEST_F(FrameLabels, LabelLightsPixelsAtTheAxisEnd) {
    const DframeRec f = xAxisTo(0, "X");
    ASSERT_EQ(diGLDevFrameMarker(&f), 0);
    const auto px = litPixels();
    ASSERT_GT(px.size(), 10u);
    for (const auto& p : px) {
        EXPECT_GE(p[0], 49);
        EXPECT_LE(p[0], 65);
        EXPECT_GE(p[1], 48);
        EXPECT_LE(p[1], 66);
    }
}

TEST_F(FrameLabels, EndOnTheViewsLeftEdgeGetsNoLabel) {
    // Device x = 50 + object x: the left edge is at object x = -50.
    DframeRec f = xAxisTo(-50, "X");
    ASSERT_EQ(diGLDevFrameMarker(&f), 0);
    EXPECT_TRUE(litPixels().empty());
    // Takes off the matrix pushed by the first xAxisTo. Otherwise the shifts of -80 and -79 would
    // add up and move the end far outside the view.
    diMatPop();
    f = xAxisTo(-49, "X");
    ASSERT_EQ(diGLDevFrameMarker(&f), 0);
    EXPECT_FALSE(litPixels().empty()) << "one pixel inside";
}

TEST_F(FrameLabels, FourCharacterLabelStopsAtItsField) {
    const DframeRec f = xAxisTo(-35, "ABCD");   // no terminator in the field
    ASSERT_EQ(diGLDevFrameMarker(&f), 0);
    const auto got = pixels();
    ASSERT_GT(litPixels().size(), 20u);
    glClear(GL_COLOR_BUFFER_BIT);
    // Draws the same four characters directly at the axis end as the reference. A label read
    // beyond its field would show further characters and differ.
    glFontDispStr(DISP_SYSTEM_FONT, LgDefaultFontSize, "ABCD", -35, 0, 0);
    EXPECT_EQ(got, pixels());
}

}  // namespace
