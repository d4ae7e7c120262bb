/*
 * Checks the marker shapes built from LgDpMark and the PointSetVBO that draws points with them.
 * The fixture swaps the marker table for its own, builds the shapes, and undoes both afterwards. A
 * test adds records to a set, loads it, draws it, and looks at the answer, the pixels, the live
 * buffer names or the records that reached entPoint3. A set's draw answers 1 when its points are
 * dealt with and 0 when the caller must draw them; diVBOPoint_Draw answers the other way round, 0
 * for done. LgVBODisp and LgInstArraysEnable decide which tests a run can carry out.
 */
#include "PkDi/PointSetVBO.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PkDi/ModuleLog.h"
#include "disp/coords.h"
#include "disp/devices.h"
#include "disp/lstyle.h"
#include "disp/vbo_point.h"
#include "disp/views.h"
#include "vbo/point_shapes.h"
#include "wire_fixture.h"

namespace {
using wiretest::WireGl;

// Text from the library's debug sink, kept so that a test can search it. SetUp installs the sink
// after the shapes are built, so messages from that step stay out.
std::string gJournal;
void captureJournal(const char* text) { gJournal += text; }

// Marker definitions the tests own: every code usable, with the kinds and counts of a marker
// file. Unlisted codes get the circle.
struct MarkerFixture {
    // The first real is the number of items. An item is a kind and its values: 1 takes x and y, 2
    // takes two end points, 3 a point count and the points, 5 a centre and a radius. Entry 1 thus
    // holds 1 + 2 * 5 = 11 reals and gives 4 vertices.
    std::vector<std::vector<float>> reals = {
        {1, 1, 0, 0},                                      // 0: one point
        {2, 2, -1, 0, 1, 0, 2, 0, -1, 0, 1},               // 1: two segments
        {2, 2, -1, -1, 1, 1, 2, -1, 1, 1, -1},             // 2: two segments
        {1, 3, 5, -1, -1, 1, -1, 1, 1, -1, 1, -1, -1},     // 3: a closed polyline
        {2, 2, -1, -1, 1, -1, 2, -1, 1, 1, 1},             // 4: two bars
        {1, 5, 0, 0, 1},                                   // 5: the circle
        {1, 3, 4, -1, -0.75f, 1, -0.75f, 0, 1, -1, -0.75f},   // 6: a triangle
        {1, 3, 5, 0, -1, 1, 0, 0, 1, -1, 0, 0, -1},        // 7: a diamond
    };
    // The table entries found at install. Restoring them matters to tests such as ShippedMarkers,
    // which read the marker file's own definitions.
    DpMark saved[kPmarkCount] = {};

    // LgDpMark receives pointers into these vectors, not copies. The fixture has to outlive the
    // use of the table, and no definition may be resized between install and restore.
    void install() {
        while (reals.size() < kPmarkCount) reals.push_back({1, 5, 0, 0, 1});
        for (int i = 0; i < kPmarkCount; ++i) {
            saved[i] = LgDpMark[i];
            // The size counts bytes, not reals: marker 0 has 4 reals and gets 16.
            LgDpMark[i] = DpMark{static_cast<i32>(4 * reals[i].size()), reals[i].data()};
        }
    }
    void restore() {
        for (int i = 0; i < kPmarkCount; ++i) LgDpMark[i] = saved[i];
    }
};

// Vertices expected for codes 0 to 7. A point gives 1, a segment 2 and a polyline as many as it
// lists; the circle takes eight steps of 45 degrees and so has 9 vertices, the last one closing
// it.
constexpr int kVertices[8] = {1, 4, 4, 5, 4, 9, 4, 5};

// A window whose view 0 shows -16..16 (2 pixels a unit) as the library sets it up, so that
// shaders and immediate drawing use the same matrices, with the fixture's markers built.
class PointSets : public WireGl {
protected:
    // The order counts: the view is set up before the matrices are taken from it, and the markers
    // go into the table before diPointBuffersCreate reads them. The point function is saved here
    // because recordPoints replaces it.
    void SetUp() override {
        WireGl::SetUp();
        if (HasFatalFailure()) return;
        DwinRec* w = pub->win;
        w->width = 64;
        w->height = 64;
        diInitVuWin(w, 0, 32.0);
        w->views[0].visible = 1;
        pub->curVu = &w->views[0];
        pub->dev.dev.devSetView();
        DspSetMat();
        marks_.install();
        diPointBuffersCreate();
        savedInst_ = LgInstArraysEnable;
        savedPoint3_ = pub->dev.ent.entPoint3;
        PkDi::setDebugSink(captureJournal);
        gJournal.clear();
    }
    // The shapes are deleted while the GL set-up of the base class still stands. The instancing
    // flag and the point function go back here and not in the tests, so a test that returns early
    // leaves nothing changed.
    void TearDown() override {
        PkDi::setDebugSink(nullptr);
        pub->dev.ent.entPoint3 = savedPoint3_;
        LgInstArraysEnable = savedInst_;
        diPointBuffersDelete();
        marks_.restore();
        WireGl::TearDown();
    }
    // The draws that reached the point entity function: x, y, z and style of each record,
    // taken during the call (the records are the caller's temporaries).
    static std::vector<std::vector<float>>& pointCalls() {
        static std::vector<std::vector<float>> calls;
        return calls;
    }
    // Call this before the draw to be watched. It puts a recorder in place of the point function
    // until TearDown.
    void recordPoints() {
        pointCalls().clear();
        rec::installEnt<0>(pub->dev.ent, {"entPoint3"});
        rec::onCall() = [](const rec::Call& c) {
            if (c.slot != "entPoint3") return;
            const auto* r = static_cast<const Dpoint3Rec*>(c.p);
            // The style is turned into a float so that a call compares as one vector: style 9 at
            // (1, 2) gives {1, 2, 0, 9}.
            pointCalls().push_back({r->x, r->y, r->z, static_cast<float>(r->at.style)});
        };
    }
    // Pixel of object point (x, y).
    static int px(float v) { return static_cast<int>(32 + 2 * v); }
    // Searches the 3 by 3 pixels around the point, so rounding by one pixel does no harm. Pixels
    // outside the window are skipped, which keeps the index within the image.
    static bool litAt(const std::vector<disptest::Rgba>& img, float x, float y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int X = px(x) + dx, Y = px(y) + dy;
                if (X >= 0 && X < 64 && Y >= 0 && Y < 64 && img[static_cast<size_t>(Y * 64 + X)].r > 0) return true;
            }
        return false;
    }
    // Counts pixels lit in one image and dark in the other; differences in shade do not count.
    // Both images must have the same size.
    static int differing(const std::vector<disptest::Rgba>& a, const std::vector<disptest::Rgba>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += (a[i].r > 0) != (b[i].r > 0) ? 1 : 0;
        return n;
    }
    // The marker scale of the point shader for a width byte, in object units.
    float markerScale(u8 width) const { return static_cast<float>((width * 0.5 + 1.0) * (pub->curVu->extent * 0.005)); }

    MarkerFixture marks_;

private:
    u8 savedInst_ = 0;
    i32 (*savedPoint3_)(Dpoint3Rec*) = nullptr;
};

// The attribute fields run flags, red, green, blue, style, width. The style and width arguments
// overwrite those in the attribute record, so the two zeros at its end have no effect. The default
// colour is pure red, the channel that the pixel helpers test.
Dpoint3Rec point(float x, float y, u8 style, u8 width = 1, DwireAt at = DwireAt{0, 255, 0, 0, 0, 0}) {
    at.style = style;
    at.width = width;
    return Dpoint3Rec{at, x, y, 0.0f};
}

// Uploading points needs buffers as well as instanced arrays. Tests about the shapes alone ask for
// LgVBODisp, as shapes are built without instancing too.
bool instanced() { return LgVBODisp && LgInstArraysEnable; }

// The start builds the shapes of the shipped marker file: all of them usable.
using ShippedMarkers = WireGl;
// Runs on the plain base fixture, because PointSets would replace the marker table first. The
// numbers are vertices per code, so a changed marker file needs new ones here.
TEST_F(ShippedMarkers, GiveAllNineteenShapes) {
    if (!LgVBODisp) GTEST_SKIP() << "no buffers at this level";
    const int counts[kPmarkCount] = {1, 4, 4, 5, 8, 9, 4, 5, 9, 9, 5, 5, 4, 2, 2, 5, 4, 4, 9};
    for (int code = 0; code < kPmarkCount; ++code) {
        unsigned name = 0;
        int count = 0;
        ASSERT_EQ(diPointShape(code, &name, &count), DvboShape::Ready) << code;
        EXPECT_EQ(count, counts[code]) << code;
    }
}

TEST_F(PointSets, TheShapesFollowTheDefinitions) {
    if (!LgVBODisp) GTEST_SKIP() << "no buffers at this level";
    ASSERT_TRUE(diPointShapesBuilt());
    for (int code = 0; code < kPmarkCount; ++code) {
        unsigned name = 0;
        int count = 0;
        ASSERT_EQ(diPointShape(code, &name, &count), DvboShape::Ready) << code;
        // The codes from 8 on were filled up with the circle, hence the 9.
        EXPECT_EQ(count, code < 8 ? kVertices[code] : 9) << code;
    }
    // The circle comes from the degree tables whatever its centre and radius.
    std::vector<float> v;
    unsigned name = 0;
    // Centre (3, 3) and radius 7 must not show in the shape, which stays a unit circle around the
    // origin. Vertex 1 sits at 45 degrees, so v[3] is 0.7071; vertex 8 starts at v[24] and ends
    // the ring at (1, 0).
    const float circle[] = {1, 5, 3, 3, 7};
    // An answer of 0 is success. The call also makes a buffer, which belongs to the test and is
    // deleted below.
    ASSERT_EQ(diPointShapeLoad(DpMark{sizeof circle, const_cast<float*>(circle)}, &name, v), 0);
    ASSERT_EQ(v.size(), 27u);
    EXPECT_NEAR(v[3], std::sqrt(0.5f), 1e-6);
    EXPECT_EQ(v[24], 1.0f);
    EXPECT_EQ(v[25], 0.0f);
    diVBODeleteBuffer(&name);
}

TEST_F(PointSets, UnusableDefinitionsMakeNoShapeAndReadNothingPastTheirReals) {
    if (!LgVBODisp) GTEST_SKIP() << "no buffers at this level";
    struct Case {
        const char* what;
        std::vector<float> reals;   // what the definition holds
    } cases[] = {
        {"points beyond the reals", {3, 1, 1, 0, 0}},
        {"segments beyond the reals", {2, 2, -1, 0, 1, 0}},
        {"polyline beyond the reals", {1, 3, 40, 0, 0, 1, 1}},
        {"polyline count missing", {1, 3}},
        {"negative count", {-2, 1, 1, 0, 0}},
        {"count not finite", {INFINITY, 1, 1, 0, 0}},
        {"unknown kind", {1, 4, 0, 0}},
        {"kind only", {1}},
        {"no reals", {}},
    };
    for (const Case& c : cases) {
        // Exactly the reals on the heap, so that the sanitizer build sees any read past them,
        // and in the plain build sentinels behind them that would make a shape if read.
        const size_t n = c.reals.size();
        std::unique_ptr<float[]> exact(new float[n ? n : 1]);
        std::vector<float> padded(c.reals);
        // Read past its end, {1, 3} would go on as a polyline of 1 point at (1, 1) and pass for a
        // usable shape. The size in the definition still covers the first n reals alone.
        padded.insert(padded.end(), 16, 1.0f);
        for (size_t i = 0; i < n; ++i) exact[i] = c.reals[i];
        for (float* data : {exact.get(), padded.data()}) {
            // Filled beforehand, so that an empty vector afterwards shows the call cleared it.
            std::vector<float> v = {9, 9, 9};
            unsigned name = 0;
            // The empty case becomes size 0 with a null pointer. The check after the loop covers
            // the other mix, a null pointer with a size of 4 bytes.
            const DpMark def{static_cast<i32>(4 * n), n ? data : nullptr};
            EXPECT_EQ(diPointShapeLoad(def, &name, v), 1) << c.what;
            EXPECT_EQ(name, 0u) << c.what;
            EXPECT_TRUE(v.empty()) << c.what;
        }
    }
    std::vector<float> v;
    unsigned name = 0;
    EXPECT_EQ(diPointShapeLoad(DpMark{4, nullptr}, &name, v), 1) << "a size without values";
}

TEST_F(PointSets, AnOverrunningDefinitionDrawsNothing) {
    if (!instanced()) GTEST_SKIP() << "no instancing at this level";
    // The triangle claims 40 points and holds 2.
    std::unique_ptr<float[]> reals(new float[7]{1, 3, 40, 0, 0, 1, 1});
    // 7 reals are 28 bytes. Behind the count of 40 stand 4 reals, enough for 2 points where 80
    // would be needed. The shapes have to be created again, since the fixture built them from the
    // proper triangle.
    LgDpMark[6] = DpMark{7 * 4, reals.get()};
    diPointBuffersCreate();
    unsigned name = 0;
    int count = 0;
    // Empty is not the same as having no shapes at all: the set still answers 1, lights nothing
    // and does not fall back on the point function.
    EXPECT_EQ(diPointShape(6, &name, &count), DvboShape::Empty);
    recordPoints();
    PkDi::PointSetVBO s;
    const Dpoint3Rec p = point(4, 4, 6, 198);
    s.add(&p);
    s.load();
    const auto img = drawn([&] { EXPECT_EQ(s.draw(), 1); });
    EXPECT_EQ(lit(img), 0);
    EXPECT_TRUE(pointCalls().empty());
}

// Style 0 draws points, style 5 a line strip: each low code draws the shape of its
// definition in its mode, at every point, scaled by the width, as immediate drawing of the
// same vertices does.
TEST_F(PointSets, EachLowCodeDrawsItsShapeInItsModeAtEveryPoint) {
    if (!instanced()) GTEST_SKIP() << "no instancing at this level";
    // The codes made of polylines or the circle (3, 5, 6, 7) expect a line strip; those made of
    // segments (1, 2, 4) expect separate lines.
    const GLenum modes[8] = {GL_POINTS, GL_LINES, GL_LINES, GL_LINE_STRIP, GL_LINES, GL_LINE_STRIP, GL_LINE_STRIP,
                             GL_LINE_STRIP};
    // The centres are 13 units apart in x, so markers reaching about 2.5 units to each side do not
    // overlap.
    const float at[2][2] = {{-7, -6}, {6, 5}};
    for (u8 code = 0; code < 8; ++code) {
        std::vector<float> shape;
        // The definition is loaded once more just for its vertices, and the buffer that comes with
        // them is released at once.
        unsigned scratch = 0;
        diPointShapeLoad(LgDpMark[code], &scratch, shape);
        diVBODeleteBuffer(&scratch);
        // The vertex of code 0 is (0, 0), which no scale moves, so the smallest width will do.
        const u8 width = code == 0 ? 1 : 60;   // a marker of about 2.5 units
        const float r = markerScale(width);
        PkDi::PointSetVBO s;
        for (const auto& p : at) {
            const Dpoint3Rec rec = point(p[0], p[1], code, width);
            s.add(&rec);
        }
        s.load();
        ASSERT_EQ(s.buffers(), 1u) << "one group, one instanced draw";
        const auto viaSet = drawn([&] { EXPECT_EQ(s.draw(), 1); });
        const auto direct = drawn([&] {
            // Does the shader's work by hand: centre plus r times the shape vertex. For the centre
            // x = -7, a shape x of 1 and r = 2.48 the result is -4.52.
            for (const auto& p : at) {
                std::vector<float> v;
                for (size_t k = 0; k < shape.size(); k += 3)
                    v.insert(v.end(), {p[0] + r * shape[k], p[1] + r * shape[k + 1], 0});
                immediate(modes[code], v);
            }
        });
        EXPECT_GT(lit(direct), code == 0 ? 1 : 8) << int(code);
        // Dots have to match exactly. Lines may differ in up to 4 pixels, as shader and CPU can
        // round the same vertex differently.
        EXPECT_LE(differing(viaSet, direct), code == 0 ? 0 : 4) << int(code);
        // Binds for code 0 alone; the other shapes need not light their own centre.
        EXPECT_TRUE(litAt(viaSet, at[1][0], at[1][1]) || code != 0) << "the dot at the point";
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(PointSets, TheCircleIsALineStripAroundThePointInItsColour) {
    if (!instanced()) GTEST_SKIP() << "no instancing at this level";
    PkDi::PointSetVBO rings;
    const Dpoint3Rec c = point(2, 1, 5, 198, DwireAt{0, 0, 255, 0, 0, 0});
    rings.add(&c);
    rings.load();
    const float r = markerScale(198);
    const auto ring = drawn([&] { rings.draw(); });
    EXPECT_FALSE(litAt(ring, 2, 1)) << "nothing at the centre";
    int green = 0;
    for (const auto& p : ring) green += p.g > 200 && p.r == 0 ? 1 : 0;
    EXPECT_GT(green, 40) << "drawn in the point's colour by the shader";
    bool onRight = false;
    // Looks one pixel around (2 + r, 1). With r = 8 that is column 52 and row 34 of the 64 pixel
    // wide image.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) onRight |= ring[static_cast<size_t>((px(1) + dy) * 64 + px(2 + r) + dx)].g > 0;
    EXPECT_TRUE(onRight) << "the ring passes through (x + r, y)";
}

TEST_F(PointSets, HighCodesGoThroughThePointFunction) {
    // No skip in this test: styles 9 and 12 take the CPU path whatever the level. They differ in
    // style and so form two groups.
    recordPoints();
    PkDi::PointSetVBO s;
    const Dpoint3Rec a = point(1, 2, 9), b = point(3, 4, 12);
    s.add(&a);
    s.add(&b);
    s.load();
    EXPECT_EQ(s.buffers(), 0u) << "nothing uploaded";
    EXPECT_EQ(s.singleGroups(), 2u);
    EXPECT_EQ(s.draw(), 1);
    EXPECT_EQ(pointCalls(), (std::vector<std::vector<float>>{{1, 2, 0, 9}, {3, 4, 0, 12}}));
    pointCalls().clear();
    s.draw();
    EXPECT_EQ(pointCalls().size(), 2u) << "kept for every draw";
}

TEST_F(PointSets, GroupsFollowColourStyleAndWidthButNotFlags) {
    if (!instanced()) GTEST_SKIP() << "no instancing at this level";
    struct Case {
        const char* what;
        DwireAt second;
        // Buffers expected after the load. There is one for each group, so 2 means the second
        // record did not join the first.
        size_t buffers;
    } cases[] = {
        {"same", {0, 255, 0, 0, 2, 1}, 1},
        {"flags only", {5, 255, 0, 0, 2, 1}, 1},
        {"colour", {0, 255, 9, 0, 2, 1}, 2},
        {"style", {0, 255, 0, 0, 3, 1}, 2},
        {"width", {0, 255, 0, 0, 2, 4}, 2},
    };
    for (const Case& c : cases) {
        PkDi::PointSetVBO s;
        const Dpoint3Rec a{{0, 255, 0, 0, 2, 1}, 1, 1, 0}, b{c.second, 2, 2, 0};
        s.add(&a);
        s.add(&b);
        s.load();
        ASSERT_EQ(s.buffers(), c.buffers) << c.what;
        EXPECT_EQ(s.bufferPoints(0), c.buffers == 1 ? 2 : 1) << c.what;
        // A joining record adds its position but not its flags: in the "flags only" case the group
        // keeps 0 although the second record has 5.
        EXPECT_EQ(s.bufferAttrib(0).flags, 0) << "the first record's attributes: " << c.what;
        EXPECT_EQ(s.groups(), 0u) << "load empties the groups";
    }
}

TEST_F(PointSets, AddingAfterALoadAndLoadingAgainDrawsBothUploads) {
    if (!instanced()) GTEST_SKIP() << "no instancing at this level";
    PkDi::PointSetVBO s;
    const Dpoint3Rec a = point(-8, -8, 0), b = point(8, 8, 0);
    s.add(&a);
    s.load();
    // Equal attributes do not bring b into the first group, because the load has emptied the
    // groups. The next load adds a second buffer beside the first.
    s.add(&b);
    EXPECT_EQ(s.groups(), 1u) << "a new group after the load";
    s.load();
    ASSERT_EQ(s.buffers(), 2u);
    const auto img = drawn([&] { s.draw(); });
    EXPECT_TRUE(litAt(img, -8, -8));
    EXPECT_TRUE(litAt(img, 8, 8));
}

TEST_F(PointSets, DeleteThenCreateBuildsAllShapesAgain) {
    if (!LgVBODisp) GTEST_SKIP() << "no buffers at this level";
    const int built = liveNames();
    diPointBuffersDelete();
    EXPECT_FALSE(diPointShapesBuilt());
    // One name per code, so the count falls by exactly kPmarkCount.
    EXPECT_EQ(liveNames(), built - kPmarkCount);
    diPointBuffersDelete();   // a second delete does nothing
    diPointBuffersCreate();
    EXPECT_EQ(liveNames(), built);
    for (int code = 0; code < kPmarkCount; ++code) {
        unsigned name = 0;
        int count = 0;
        EXPECT_EQ(diPointShape(code, &name, &count), DvboShape::Ready) << code;
    }
    // Were the old shapes kept, the count of names would rise by kPmarkCount here.
    diPointBuffersCreate();
    EXPECT_EQ(liveNames(), built) << "a second create replaces the first";
}

// After the shapes are deleted, and where instanced arrays are missing (the level run under
// the extension override), points are drawn one by one through the point function.
TEST_F(PointSets, WithoutShapesOrInstancingPointsAreDrawnOneByOne) {
    recordPoints();
    // c differs from a in colour and width, so the two form separate groups in the last set below.
    const Dpoint3Rec a = point(1, 2, 0), b = point(3, 4, 0), c = point(5, 6, 0, 3, DwireAt{0, 9, 9, 9, 0, 0});
    {
        PkDi::PointSetVBO s;
        s.add(&a);
        s.add(&b);
        s.load();
        // The shapes go after the load. Where instancing is on, the points already sit in the
        // set's buffer, and the draw has to get them back from there for the point function.
        diPointBuffersDelete();
        EXPECT_EQ(diVBOPoint_Draw(&c), 1) << "no shapes: the caller draws the point";
        EXPECT_EQ(s.draw(), 1);
        EXPECT_EQ(pointCalls(), (std::vector<std::vector<float>>{{1, 2, 0, 0}, {3, 4, 0, 0}}));
        pointCalls().clear();
        const int before = liveNames();
        PkDi::PointSetVBO late;
        late.add(&c);
        late.load();
        EXPECT_EQ(liveNames(), before) << "added without shapes: kept on the CPU";
        EXPECT_EQ(late.draw(), 1);
        EXPECT_EQ(pointCalls(), (std::vector<std::vector<float>>{{5, 6, 0, 0}}));
    }
    diPointBuffersCreate();
    pointCalls().clear();
    // The shapes were built again just before, so where buffers are on, the cleared flag is the
    // one reason left to draw point by point. TearDown sets the flag back.
    LgInstArraysEnable = 0;
    const int before = liveNames();
    PkDi::PointSetVBO s;
    s.add(&a);
    s.add(&c);
    s.load();
    EXPECT_EQ(liveNames(), before) << "nothing uploaded without instancing";
    EXPECT_EQ(diVBOPoint_Draw(&a), 1);
    EXPECT_EQ(s.draw(), 1);
    EXPECT_EQ(pointCalls(), (std::vector<std::vector<float>>{{1, 2, 0, 0}, {5, 6, 0, 0}}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(PointSets, OneLoadedSetReadsItsPointsBackWhenTheShapesAreGone) {
    if (!instanced()) GTEST_SKIP() << "no instancing at this level";
    // recordPoints is left out on purpose here: the fallback has to leave pixels that can be
    // compared with the instanced draw.
    PkDi::PointSetVBO s;
    const Dpoint3Rec a = point(-4, 6, 0);
    s.add(&a);
    s.load();
    const auto before = drawn([&] { s.draw(); });
    diPointBuffersDelete();
    // The point function's own drawing, with the device's attribute slot recording.
    const auto after = drawn([&] { EXPECT_EQ(s.draw(), 1); });
    EXPECT_TRUE(litAt(before, -4, 6));
    EXPECT_TRUE(litAt(after, -4, 6));
}

TEST_F(PointSets, ASinglePointDrawsFromATemporarySet) {
    const int before = liveNames();
    const Dpoint3Rec a = point(6, -6, 0);
    if (!instanced()) {
        EXPECT_EQ(diVBOPoint_Draw(&a), 1) << "no buffers or instancing: the caller draws";
        EXPECT_EQ(liveNames(), before);
        return;
    }
    const auto img = drawn([&] { EXPECT_EQ(diVBOPoint_Draw(&a), 0); });
    EXPECT_TRUE(litAt(img, 6, -6));
    EXPECT_EQ(liveNames(), before) << "the temporary set's buffer is gone";
    // Nothing to draw counts as done, so the caller does not try either.
    EXPECT_EQ(diVBOPoint_Draw(nullptr), 0);
    diVBOUploadFailNext(1);
    EXPECT_EQ(diVBOPoint_Draw(&a), 1) << "a refused upload: the caller draws";
    // The armed refusal was used up by the call before, so this 1 comes from the device kind.
    pub->dev.dev.kind = kDspDevExtent;
    EXPECT_EQ(diVBOPoint_Draw(&a), 1) << "the extents device measures in immediate mode";
    pub->dev.dev.kind = 0;
}

TEST_F(PointSets, AtTheFixedFunctionLevelsNothingIsMade) {
    if (LgVBODisp) GTEST_SKIP() << "buffers are on at this level";
    const int before = liveNames();
    // With buffers off this makes no shapes. The set below then keeps its point on the CPU, and
    // its draw still answers 1 because the point function does the work.
    diPointBuffersCreate();
    EXPECT_FALSE(diPointShapesBuilt());
    recordPoints();
    PkDi::PointSetVBO s;
    const Dpoint3Rec a = point(1, 1, 0);
    s.add(&a);
    s.load();
    EXPECT_EQ(s.buffers(), 0u);
    EXPECT_EQ(liveNames(), before);
    EXPECT_EQ(s.draw(), 1);
    EXPECT_EQ(pointCalls().size(), 1u) << "drawn through the point function";
    EXPECT_EQ(diVBOPoint_Draw(&a), 1);
}

TEST_F(PointSets, LoadsAndDeletesLeaveNoNames) {
    const int before = liveNames();
    for (int round = 0; round < 3; ++round) {
        auto* s = new PkDi::PointSetVBO;
        // Styles 0, 1 and 5 get a buffer each and 9 stays on the CPU. The point of style 3 added
        // after the first load brings the fourth buffer.
        for (u8 style : {0, 1, 5, 9}) {
            const Dpoint3Rec p = point(round, style, style);
            s->add(&p);
        }
        s->load();
        const Dpoint3Rec late = point(0, 0, 3);
        s->add(&late);
        s->load();
        if (instanced()) {
            EXPECT_EQ(s->buffers(), 4u);
            EXPECT_EQ(liveNames(), before + 4);
        }
        // Deleted by hand so that the destructor has run before the names are counted.
        delete s;
        EXPECT_EQ(liveNames(), before) << round;
    }
}

TEST_F(PointSets, ARefusedUploadReleasesTheSetAndItsDrawAnswersZero) {
    if (!instanced()) GTEST_SKIP() << "no instancing at this level";
    const int before = liveNames();
    recordPoints();
    PkDi::PointSetVBO s;
    const Dpoint3Rec a = point(1, 1, 0), b = point(2, 2, 1), high = point(3, 3, 9);
    s.add(&a);
    s.load();
    s.add(&b);
    s.add(&high);
    // Armed after the first load, so the refusal meets b while a already has its buffer.
    diVBOUploadFailNext(1);
    s.load();
    EXPECT_TRUE(s.failed());
    EXPECT_EQ(s.buffers(), 0u);
    EXPECT_EQ(liveNames(), before) << "the first load's buffer is released too";
    EXPECT_NE(gJournal.find("vbo upload : the buffer could not be made"), std::string::npos) << gJournal;
    // A failed set gives up as a whole. Drawing even the point of style 9 here would show it
    // twice, since 0 makes the caller draw them all.
    EXPECT_EQ(s.draw(), 0);
    EXPECT_TRUE(pointCalls().empty()) << "the caller draws every point itself";
    // Further adds and loads do not revive the set; a fresh object is needed.
    s.add(&a);
    s.load();
    EXPECT_EQ(s.draw(), 0) << "the set stays failed";
    EXPECT_EQ(liveNames(), before);
}

}  // namespace
