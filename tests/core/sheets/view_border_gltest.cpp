#include "disp/sheets.h"
#include "gl_fixture.h"
#include "sheet_recorder.h"

namespace {
using sheettest::callsOf;

// The border band switches pixel mapping on, so it runs with a context current.
class ViewBorder : public sheettest::SheetTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl_.open(64, 64)) << gl_.error();
        SheetTest::SetUp();
        DwinRec* w = QmDispPubVars::get()->win;
        w->x = w->y = 0;
        w->width = 400;
        w->height = 300;
        w->layoutWorkView = 0;
        DviewRec& v = w->views[0];
        v.xmin = 0.2f, v.xmax = 0.8f, v.ymin = 0.1f, v.ymax = 0.9f;
    }
    void TearDown() override {
        SheetTest::TearDown();
        gl_.close();
    }
    disptest::GlContext gl_;
};

TEST_F(ViewBorder, CornerDraggedPastTheOppositeEdgeKeepsAGap) {
    const float s[2] = {0, 0}, c[2] = {10, 150};
    diBorder(1, 7, s, c);
    ASSERT_EQ(callsOf("polylineDev").size(), 1u);
    // Right edge 0.05 right of the left edge: 399 * 0.25 = 99.75 pixels; the low edges, a
    // hair above 80 and 30 in single precision, are raised to the next pixel.
    EXPECT_EQ(callsOf("polylineDev")[0].v, (std::vector<float>{82, 32, 98, 32, 98, 148, 82, 148, 82, 32}));
    EXPECT_EQ(QmDispPriVars::get()->gl.pixMapDepth, 0);   // the mapping is restored
}

TEST_F(ViewBorder, MoveStaysInsideTheWindow) {
    const float s[2] = {200, 150}, c[2] = {399, 150};   // dx = 0.4975, limited to 0.2
    diBorder(1, 12, s, c);
    ASSERT_EQ(callsOf("polylineDev").size(), 1u);
    const std::vector<float> v = callsOf("polylineDev")[0].v;
    EXPECT_EQ(v[0], 161);   // left = 400 * 0.4 + 1
    EXPECT_EQ(v[2], 398);   // right = 399 * 1.0 - 1
}

TEST_F(ViewBorder, DividersSpanTheWindow) {
    const float c[2] = {123.7f, 45.2f};
    diBorder(1, 2, nullptr, c);
    diBorder(3, 3, nullptr, c);
    EXPECT_EQ(callsOf("lineDev").at(0).v, (std::vector<float>{123, 0, 123, 300}));
    EXPECT_EQ(callsOf("lineDev").at(1).v, (std::vector<float>{0, 45, 400, 45}));
}

TEST_F(ViewBorder, NothingIsDrawnForRefusedHandlesOrWithoutAWorkView) {
    const float c[2] = {10, 10};
    diBorder(0, 2, nullptr, c);    // dividers need a layout 1 to 5
    diBorder(1, 1, nullptr, c);
    diBorder(6, 4, nullptr, c);
    diBorder(1, 13, nullptr, c);
    diBorder(1, 4, nullptr, nullptr);
    QmDispPubVars::get()->win->layoutWorkView = -1;
    diBorder(1, 4, nullptr, c);
    EXPECT_TRUE(sheettest::calls().empty());
}

}  // namespace
