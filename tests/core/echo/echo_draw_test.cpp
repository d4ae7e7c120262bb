/*
 * Replaces four device slots with recorders and compares the calls that the echo drawing functions
 * make with the expected pixels and attribute bytes. The fixture resets the shared display
 * variables, installs the recorders and gives echoes and rectangles different attribute records,
 * so the first recorded call tells which record a function used. The tests then draw rectangles,
 * the aperture and cross-hairs, or set up views first to see which one is drawn in and which one
 * becomes active. The attribute records are process-wide state, so they are saved before a test
 * and put back after it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/echo/echo_internal.h"
#include "disp/QmDispVars.h"
#include "disp/echo.h"
#include "disp/views.h"
#include "recorder.h"

using rec::calls;
using rec::callsOf;

namespace {

// A recorded call as the echo tests look at it: the slot and the pixels or attribute bytes.
struct Call {
    std::string slot;
    std::vector<int> v;
    bool operator==(const Call& o) const { return slot == o.slot && v == o.v; }
};
// Keeps just the slot name and the integers, so a comparison ignores whatever else the recorder
// stored with the call.
Call seen(const rec::Call& c) { return Call{c.slot, c.v}; }

// Records the slots the echoes draw through.
void recordEchoes() {
    rec::reset();
    rec::install<0>(QmDispPubVars::get()->dev.dev, {"devSetAttrib", "devLineDev", "devPolylineDev", "devSetView"});
}

class EchoDraw : public ::testing::Test {
protected:
    void SetUp() override {
        QmDispPubVars::get()->appInit();
        recordEchoes();
        saveEcho_ = DwireAt{};
        diEchoGetAttrib(&saveEcho_);
        diRectGetAttrib(&saveRect_);
        // The two records differ on purpose: a rectangle must send 0,1,2,3,4,2 and an aperture
        // 0,255,255,0,0,1.
        const DwireAt e = {0, 255, 255, 0, 0, 1}, r = {0, 1, 2, 3, 4, 2};
        diEchoSetAttrib(&e);
        diRectSetAttrib(&r);
    }
    void TearDown() override {
        diEchoSetAttrib(&saveEcho_);
        diRectSetAttrib(&saveRect_);
        QmDispPubVars::get()->appInit();
    }
    DwireAt saveEcho_, saveRect_;
};

TEST_F(EchoDraw, AttributeRecordsRoundTrip) {
    const DwireAt a = {1, 10, 20, 30, 2, 3};
    DwireAt out = {};
    diEchoSetAttrib(&a);
    diEchoGetAttrib(&out);
    EXPECT_EQ(0, std::memcmp(&a, &out, sizeof a));
    const DwireAt b = {0, 40, 50, 60, 1, 4};
    diRectSetAttrib(&b);
    diRectGetAttrib(&out);
    EXPECT_EQ(0, std::memcmp(&b, &out, sizeof b));
    // Red is still 10, not the 40 just given to the rectangle, so the two records do not share
    // storage.
    diEchoGetAttrib(&out);
    EXPECT_EQ(out.red, 10);
}

// The outline is a list of x,y pairs, while the last rectangle is ordered xmin, xmax, ymin, ymax.
// Corners (10.7, 20.2) and (3.9, 5.5) are truncated to (10, 20) and (3, 5) and sorted, which gives
// 3, 10, 5, 20.
struct RectCase {
    float c1[2], c2[2];
    std::vector<int> outline;   // empty: nothing drawn
    i32 last[4];
};

TEST_F(EchoDraw, RubberRectangleCases) {
    // The first two cases swap the corners of one box and must agree. In the third both corners
    // truncate to (4, 7), so nothing is drawn, yet the rectangle is still remembered. The last two
    // collapse in one direction and become a single two-point line.
    const RectCase cases[] = {
        {{10.7f, 20.2f}, {3.9f, 5.5f}, {3, 5, 10, 5, 10, 20, 3, 20, 3, 5}, {3, 10, 5, 20}},
        {{3.9f, 5.5f}, {10.7f, 20.2f}, {3, 5, 10, 5, 10, 20, 3, 20, 3, 5}, {3, 10, 5, 20}},
        {{4.2f, 7.9f}, {4.8f, 7.1f}, {}, {4, 4, 7, 7}},
        {{4.2f, 1.0f}, {4.9f, 9.5f}, {4, 1, 4, 9}, {4, 4, 1, 9}},
        {{1.0f, 6.3f}, {8.5f, 6.9f}, {1, 6, 8, 6}, {1, 8, 6, 6}},
    };
    for (const RectCase& c : cases) {
        calls().clear();
        EXPECT_EQ(diRect(c.c1, c.c2), 0);
        auto lines = callsOf("devPolylineDev");
        if (c.outline.empty()) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].v, c.outline);
        }
        ASSERT_FALSE(calls().empty());
        EXPECT_EQ(seen(calls()[0]), (Call{"devSetAttrib", {0, 1, 2, 3, 4, 2}}));
        const i32* last = diEchoLastRect();
        EXPECT_EQ(std::vector<int>(last, last + 4), std::vector<int>(c.last, c.last + 4));
    }
}

TEST_F(EchoDraw, ApertureIsThePickRectangle) {
    const float centre[2] = {100.6f, 50.2f};
    EXPECT_EQ(diAper(centre), 0);
    const DspPickVars& r = QmDispPubVars::get()->pick;
    ASSERT_LT(r.xmin, r.xmax);
    // Without a fraction in xmin the expected box below could not show that the edges are
    // truncated.
    EXPECT_NE(r.xmin, int(r.xmin));   // the box is the truncated rectangle
    const int x0 = int(r.xmin), x1 = int(r.xmax), y0 = int(r.ymin), y1 = int(r.ymax);
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(seen(calls()[0]), (Call{"devSetAttrib", {0, 255, 255, 0, 0, 1}}));
    EXPECT_EQ(seen(calls()[1]), (Call{"devPolylineDev", {x0, y0, x1, y0, x1, y1, x0, y1, x0, y0}}));
}

TEST_F(EchoDraw, CrossSpansViewZeroWhicheverViewIsActive) {
    DwinRec* w = QmDispPubVars::get()->win;
    DviewRec& v0 = w->views[0];
    v0.left = 0, v0.right = 399, v0.top = 0, v0.bottom = 299;
    w->views[1] = v0;
    w->views[1].left = 200;
    // The active view starts at 200, so lines running from 0 to 399 can only come from the edges
    // of view 0.
    w->active = 1;
    QmDispPubVars::get()->curVu = &w->views[1];
    const float p[2] = {250.9f, 120.4f};
    EXPECT_EQ(diCrossExpt(p), 0);
    ASSERT_EQ(calls().size(), 3u);
    EXPECT_EQ(calls()[0].slot, "devSetAttrib");
    EXPECT_EQ(seen(calls()[1]), (Call{"devLineDev", {0, 120, 399, 120}}));
    EXPECT_EQ(seen(calls()[2]), (Call{"devLineDev", {250, 0, 250, 299}}));
}

// The cross-hair makes the view under the cursor active first.
TEST_F(EchoDraw, CrossActivatesTheViewUnderThePoint) {
    DwinRec* w = QmDispPubVars::get()->win;
    for (int i : {1, 2}) {
        DviewRec& v = w->views[i];
        v.visible = 1;
        // Views 1 and 2 are the left and right halves of the window, meeting between pixels 199
        // and 200, so a point at x 300 lies in view 2.
        v.xmin = i == 1 ? 0.0f : 0.5f, v.xmax = i == 1 ? 0.5f : 1.0f, v.ymin = 0, v.ymax = 1;
        v.left = i == 1 ? 0 : 200, v.right = i == 1 ? 199 : 399, v.top = 0, v.bottom = 399;
    }
    w->views[0].visible = 0;
    w->visCount = 2;
    w->visList[0] = 1, w->visList[1] = 2;
    w->active = 1;
    QmDispPubVars::get()->curVu = &w->views[1];
    const float p[2] = {300, 100};
    diCross(p);
    EXPECT_EQ(w->active, 2);
    EXPECT_EQ(QmDispPubVars::get()->curVu, &w->views[2]);
    calls().clear();
    const float q[2] = {100, 100};
    // The point at x 100 lies in view 1, but diCrossExpt leaves view 2 active and still draws both
    // lines; only the diCross call above switched views.
    diCrossExpt(q);
    EXPECT_EQ(w->active, 2);
    EXPECT_EQ(callsOf("devLineDev").size(), 2u);
}

}  // namespace
