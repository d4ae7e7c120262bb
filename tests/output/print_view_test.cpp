// The active view set up for a printed page: the window's world shown on the page, the
// limiting side chosen with the pixel aspect, the device's view slot told.
#include <gtest/gtest.h>

#include "disp/QmDispVars.h"
#include "disp/printer.h"
#include "disp/views.h"
#include "recorder.h"
#include "reset_globals.h"

namespace {

class PrintView : public ::testing::Test {
protected:
    void SetUp() override {
        disptest::resetGlobals();
        pub_ = QmDispPubVars::get();
        rec::reset();
        rec::install<0>(pub_->dev.dev, {"devSetView"});
    }
    // The window's size and aspect with the active view over the whole window.
    void window(i32 w, i32 h, float aspect) {
        DwinRec* win = pub_->win;
        win->width = w;
        win->height = h;
        win->pixelAspect = aspect;
        ASSERT_EQ(diSetVuPort(win->active, 0, 0, 1, 1), 0);
        rec::reset();
    }
    // World lengths the active view shows across and down.
    static void shown(const DviewRec& v, double* across, double* down) {
        *across = v.width / v.sx;
        *down = v.height / v.sy;
    }
    QmDispPubVars* pub_ = nullptr;
};

TEST_F(PrintView, ThePageShowsTheWindowsWorldOnItsLimitingSide) {
    const struct {
        const char* name;
        i32 w, h;
        float aspect;
        i32 pw, ph;
        bool widthLimits;
    } cases[] = {
        {"same shape", 400, 300, 1, 4000, 3000, true},
        {"taller page", 400, 300, 1, 4000, 6000, true},
        {"wider page", 400, 300, 1, 8000, 3000, false},
        {"tall pixels", 400, 300, 2, 4000, 6000, true},
        {"page of a portrait window", 300, 500, 1, 4961, 7016, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        disptest::resetGlobals();
        rec::install<0>(pub_->dev.dev, {"devSetView"});
        window(c.w, c.h, c.aspect);
        DviewRec* v = pub_->curVu;
        const _Dmatrix3 orient = v->orient;
        double across0, down0;
        shown(*v, &across0, &down0);
        ASSERT_EQ(diPrintActiveViewSetup(c.pw, c.ph), 0);
        EXPECT_EQ(pub_->win->width, c.pw);
        EXPECT_EQ(pub_->win->height, c.ph);
        EXPECT_FLOAT_EQ(v->width, float(c.pw));
        EXPECT_FLOAT_EQ(v->height, float(c.ph));
        EXPECT_FLOAT_EQ(v->sy, v->sx * c.aspect);
        double across, down;
        shown(*v, &across, &down);
        if (c.widthLimits) {
            EXPECT_NEAR(across, across0, across0 * 1e-5);
            EXPECT_GE(down, down0 * (1 - 1e-5));
        } else {
            EXPECT_NEAR(down, down0, down0 * 1e-5);
            EXPECT_GE(across, across0 * (1 - 1e-5));
        }
        // The extent spans the page's shorter side, as the view's scales have it.
        const double shorter = v->height <= v->width * c.aspect ? v->height / v->sy : v->width / v->sx;
        EXPECT_NEAR(v->extent, shorter, shorter * 1e-5);
        EXPECT_EQ(std::memcmp(&v->orient, &orient, sizeof orient), 0) << "the camera stays";
        EXPECT_EQ(rec::slots(), (std::vector<std::string>{"devSetView"}));
    }
}

TEST_F(PrintView, AnEmptyPageChangesNothing) {
    window(400, 300, 1);
    const DviewRec before = *pub_->curVu;
    EXPECT_EQ(diPrintActiveViewSetup(0, 300), 1);
    EXPECT_EQ(diPrintActiveViewSetup(400, -1), 1);
    EXPECT_EQ(pub_->win->width, 400);
    EXPECT_EQ(std::memcmp(&before, static_cast<DviewRec*>(pub_->curVu), sizeof before), 0);
    EXPECT_TRUE(rec::slots().empty());
}

TEST_F(PrintView, NoPrinterGivesNoScale) {
    window(400, 300, 1);
    EXPECT_EQ(diPrintScaleFromActView(), 0.0f);
}

}  // namespace
