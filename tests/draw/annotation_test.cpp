/*
 * Runs drAnno with the device slots replaced by recorders and checks what reaches them. The
 * recorders write to one shared record, seen, which SetUp empties and some tests empty again
 * between two calls. The fixture's view has extent 10 at one pixel per world unit, so one unit of
 * a drawing covers 10 pixels.
 */
#include <cmath>
#include <vector>

#include "copious_fixture.h"
#include "disp/output.h"

namespace {
using coptest::CopTest;

struct Seen {
    std::vector<std::vector<float>> points;   // devPoints2
    std::vector<std::vector<float>> lines;    // devLine2
    std::vector<DcopiousRec> copious;
    std::vector<float> unitPixels;            // device length of one x unit of the drawing
    // What line2 answers; 1 plays a pick hit on the leader line.
    i32 lineAnswer = 0;
};
// Shared at file level because the slots are plain functions and get no pointer to the test.
Seen seen;

i32 points2(i32 n, const float* p) {
    seen.points.push_back(std::vector<float>(p, p + 2 * n));
    return 0;
}
i32 line2(const float* a, const float* b) {
    seen.lines.push_back({a[0], a[1], b[0], b[1]});
    return seen.lineAnswer;
}
i32 copious(const DcopiousRec* r) {
    seen.copious.push_back(*r);
    // Measured inside the call, since the annotation's object frame is gone once drAnno returns.
    const float o[3] = {0, 0, 0}, x[3] = {1, 0, 0};
    float a[2], b[2];
    diObjToDev(o, a);
    diObjToDev(x, b);
    seen.unitPixels.push_back(std::hypot(b[0] - a[0], b[1] - a[1]));
    return 0;
}

class Anno : public CopTest {
protected:
    void SetUp() override {
        CopTest::SetUp();
        seen = Seen{};
        QmDispPubVars* p = QmDispPubVars::get();
        p->curVu->extent = 10;
        p->dev.dev.devPoints2 = points2;
        p->dev.dev.devLine2 = line2;
        p->dev.dev.devSetAttrib = [](const DwireAt*) { return 0; };
        p->dev.ent.entCopious2 = copious;
        // Comes after the extent is changed, so that the matrices follow the view.
        DspSetMat();
    }
    // A box from (-1, -1) to (1, 1) in the drawing's units, then a point.
    std::vector<float> boxed_ = {2, 13, -1, -1, 1, 1, 0, 1, 0, 0};
};

TEST_F(Anno, ExtentsAddTheAnchorAndTheTypeThirteenBoxOnly) {
    device(5);
    // Hooked again after device(5), so that the points go to the recorder on this device too.
    QmDispPubVars::get()->dev.dev.devPoints2 = points2;
    const DannoRec boxed{0, DwireAt{}, 0, {0, 0, 0}, 0, 0, static_cast<i32>(boxed_.size()), boxed_.data()};
    EXPECT_EQ(drAnno(&boxed), 0);
    // The anchor is at (200, 200) and the box reaches 1 * 10 pixels each way. The corners arrive
    // as device minimum and maximum, although y runs downwards.
    EXPECT_EQ(seen.points, (std::vector<std::vector<float>>{{200, 200}, {190, 190}, {210, 210}}));
    EXPECT_TRUE(seen.copious.empty());
    // Without a box only the anchor counts: an empty box adds nothing.
    seen = Seen{};
    const std::vector<float> plain = {1, 1, 5, 5, 0, 0, 0, 0};
    const DannoRec r{0, DwireAt{}, 0, {2, 3, 0}, 0, 0, 8, plain.data()};
    drAnno(&r);
    EXPECT_EQ(seen.points, (std::vector<std::vector<float>>{{202, 197}}));
    EXPECT_EQ(QmDispPubVars::get()->mat.obj.ident, LgIdentMat.ident);
}

TEST_F(Anno, TheDrawingGetsTheDataCountAsItsLengthAndTheFrameIsRestored) {
    const DannoRec r{0, DwireAt{0, 1, 2, 3, 0, 1}, 0, {1, 1, 0}, 0, 0, 10, boxed_.data()};
    EXPECT_EQ(drAnno(&r), 0);
    ASSERT_EQ(seen.copious.size(), 1u);
    // The length is the data count, 10, and the data pointer is passed on without a copy.
    EXPECT_EQ(seen.copious[0].word, 10);
    EXPECT_EQ(seen.copious[0].data, boxed_.data());
    EXPECT_EQ(seen.copious[0].at.red, 1);
    EXPECT_FLOAT_EQ(seen.unitPixels[0], 10);   // one unit is one view extent
    EXPECT_TRUE(QmDispPubVars::get()->mat.obj.ident);
}

TEST_F(Anno, AViewAlignedAnnotationKeepsItsSizeWhenTheViewZoomsAndTurns) {
    const DannoRec r{0, DwireAt{}, 0, {0, 0, 0}, 0, 0, 10, boxed_.data()};
    drAnno(&r);
    DviewRec* v = QmDispPubVars::get()->curVu;
    // Extent and scale change together: a unit was 10 * 1 pixels and is now 5 * 2, again 10.
    // Without alignment to the view, the turn of 0.7 about y would shorten it by cos 0.7, about
    // 0.76.
    v->extent = 5;   // zoomed in by 2
    v->sx = v->sy = 2;
    const double c = std::cos(0.7), s = std::sin(0.7);
    v->orient.ident = 0;
    v->orient.m[0][0] = c, v->orient.m[0][1] = 0, v->orient.m[0][2] = s;
    v->orient.m[1][0] = 0, v->orient.m[1][1] = 1, v->orient.m[1][2] = 0;
    v->orient.m[2][0] = -s, v->orient.m[2][1] = 0, v->orient.m[2][2] = c;
    DspSetMat();
    drAnno(&r);
    ASSERT_EQ(seen.unitPixels.size(), 2u);
    EXPECT_NEAR(seen.unitPixels[1], seen.unitPixels[0], 1e-4);
}

TEST_F(Anno, ScreenOffsetDrawsALeaderAndAHitOnItEndsThePick) {
    device(1);
    QmDispPubVars* p = QmDispPubVars::get();
    p->dev.dev.devLine2 = line2;
    p->dev.dev.devSetAttrib = [](const DwireAt*) { return 0; };
    p->dev.ent.entCopious2 = copious;
    // The offset (2, 1) counts in view extents, so the leader runs 20 pixels right and 10 up, from
    // (200, 200) to (220, 190).
    const DannoRec r{0, DwireAt{}, 1, {0, 0, 0}, 2, 1, 10, boxed_.data()};
    EXPECT_EQ(drAnno(&r), 0);
    EXPECT_EQ(seen.lines, (std::vector<std::vector<float>>{{200, 200, 220, 190}}));
    ASSERT_EQ(seen.copious.size(), 1u);
    seen = Seen{};
    seen.lineAnswer = 1;
    EXPECT_EQ(drAnno(&r), 1);
    EXPECT_TRUE(seen.copious.empty());
    // In pick mode inside the hit does not end it: the drawing is tested too.
    p->pick.mode = 1;
    // The leader still answers 1 here, yet drAnno goes on to the drawing and returns 0.
    EXPECT_EQ(drAnno(&r), 0);
    EXPECT_EQ(seen.copious.size(), 1u);
}

TEST_F(Anno, NothingWhilePrinting) {
    LgPrintActive = 1;
    const DannoRec r{0, DwireAt{}, 0, {0, 0, 0}, 0, 0, 10, boxed_.data()};
    EXPECT_EQ(drAnno(&r), 0);
    // Reset before the test ends, as the flag is global and would keep later tests from drawing.
    LgPrintActive = 0;
    EXPECT_TRUE(seen.copious.empty());
}

}  // namespace
