#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "disp/QmDispVars.h"
#include "disp/globals.h"
#include "disp/matrix.h"
#include "disp/stdviews.h"
#include "host_hooks.h"
#include "test_env.h"

using echotest::host;
using echotest::viewSetups;

namespace {

class StdViews : public echotest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        diSetVuRefPnt(nullptr);
    }
    void TearDown() override {
        diSetVuRefPnt(nullptr);
        ViewTest::TearDown();
    }
};

struct Axes {
    double right[3], up[3], eye[3];
};

// Columns are the right, up and towards-the-eye axes; the eye vectors are given unnormalised.
TEST_F(StdViews, TableOfOrientations) {
    const double s = 1 / std::sqrt(2.0);
    struct Case {
        i32 number;
        double eye[3];
        double right[3];
    };
    const Case cases[] = {
        {0, {0, -1, 0}, {1, 0, 0}},   {1, {0, 1, 0}, {-1, 0, 0}},  {2, {0, 0, 1}, {1, 0, 0}},
        {3, {0, 0, -1}, {1, 0, 0}},   {4, {1, 0, 0}, {0, 1, 0}},   {5, {-1, 0, 0}, {0, -1, 0}},
        {6, {1, -1, 1}, {s, s, 0}},   {9, {-1, -1, 1}, {s, -s, 0}}, {10, {-1, 1, 1}, {-s, -s, 0}},
        {11, {1, 1, 1}, {-s, s, 0}},  {12, {1, -1, -1}, {s, s, 0}}, {13, {-1, -1, -1}, {s, -s, 0}},
        {14, {-1, 1, -1}, {-s, -s, 0}}, {15, {1, 1, -1}, {-s, s, 0}},
    };
    for (const Case& c : cases) {
        _Dmatrix3 m;
        diGetStdVuMat(c.number, &m);
        EXPECT_EQ(m.ident, 0) << c.number;
        const double n = std::sqrt(c.eye[0] * c.eye[0] + c.eye[1] * c.eye[1] + c.eye[2] * c.eye[2]);
        // 35.264 degrees is within 1e-5 of the exact isometric elevation.
        const double tol = c.number >= 6 ? 1e-5 : 1e-15;
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(m.m[r][2], c.eye[r] / n, tol) << c.number << " row " << r;
            EXPECT_NEAR(m.m[r][0], c.right[r], tol) << c.number << " row " << r;
            EXPECT_EQ(m.m[r][3], 0) << c.number;
        }
        // Right-handed: up = eye x right.
        const double up[3] = {m.m[1][2] * m.m[2][0] - m.m[2][2] * m.m[1][0],
                              m.m[2][2] * m.m[0][0] - m.m[0][2] * m.m[2][0],
                              m.m[0][2] * m.m[1][0] - m.m[1][2] * m.m[0][0]};
        for (int r = 0; r < 3; ++r) EXPECT_NEAR(m.m[r][1], up[r], 1e-12) << c.number << " row " << r;
    }
}

TEST_F(StdViews, IsometricUsesTheStatedElevation) {
    _Dmatrix3 m;
    diGetStdVuMat(6, &m);
    const double b = 35.264 * 3.14159265358979323846 / 180;
    EXPECT_EQ(m.m[2][2], std::sin(b));
    EXPECT_EQ(m.m[0][0], std::sin(45 * 3.14159265358979323846 / 180));
    EXPECT_EQ(m.m[2][1], std::cos(b));
}

TEST_F(StdViews, StoredTrimetricAndDimetric) {
    _Dmatrix3 m;
    diGetStdVuMat(7, &m);
    EXPECT_EQ(m.m[0][0], 0.787360534542284);
    EXPECT_EQ(m.m[1][2], -0.768375927818631);
    EXPECT_EQ(m.m[2][1], 0.931150294139393);
    diGetStdVuMat(16, &m);
    EXPECT_EQ(m.m[0][1], -0.117798459529415);
    EXPECT_EQ(m.m[2][0], 0);
    EXPECT_EQ(m.m[2][2], 0.333258396184424);
    EXPECT_EQ(m.ident, 0);
}

TEST_F(StdViews, OutsideTheTableIsTheFlaggedIdentity) {
    for (i32 n : {17, -1, 1000}) {
        _Dmatrix3 m;
        diGetStdVuMat(n, &m);
        EXPECT_EQ(0, std::memcmp(&m, &LgIdentMat, sizeof m)) << n;
    }
}

TEST_F(StdViews, FrontViewInquiry) {
    _Dmatrix3 m;
    diGetStdVuMat(0, &m);
    EXPECT_EQ(diInqStdVu(&m), 0);
    m.m[1][3] = 50;   // only the rotation counts
    EXPECT_EQ(diInqStdVu(&m), 0);
    diGetStdVuMat(2, &m);
    EXPECT_EQ(diInqStdVu(&m), -1);
    diGetStdVuMat(1, &m);
    EXPECT_EQ(diInqStdVu(&m), -1);
}

TEST_F(StdViews, TopViewIsFlaggedAgain) {
    diGetStdVuMat(0, &v->orient);
    EXPECT_EQ(diSetStdVu(0, 2, 1), 0);
    EXPECT_EQ(v->orient.ident, 1);
    EXPECT_EQ(viewSetups(), 1);
    EXPECT_EQ(host().viewModified, 1);
}

TEST_F(StdViews, SameOrientationRefreshesNothing) {
    diGetStdVuMat(4, &v->orient);
    EXPECT_EQ(diSetStdVu(0, 4, 1), 0);
    EXPECT_EQ(viewSetups(), 0);
    EXPECT_EQ(host().viewModified, 0);
}

TEST_F(StdViews, OtherViewIsSetWithoutNotification) {
    EXPECT_EQ(diSetStdVu(5, 0, 1), 0);
    EXPECT_EQ(diInqStdVu(&pv->win->views[5].orient), 0);
    EXPECT_EQ(host().viewModified, 0);
    disptest::ErrorLog log;
    EXPECT_EQ(diSetStdVu(12, 0, 1), 1);
    EXPECT_TRUE(log.has(102));
}

TEST_F(StdViews, BaseFramePlacesTheViews) {
    _Dmatrix3 base = {0, {0, 0, 0}, {{0, -1, 0, 10}, {1, 0, 0, 0}, {0, 0, 1, 0}}};   // 90 degrees about z
    hooks.setStdBase(&base);
    const float ref[3] = {1, 2, 3};
    diSetVuRefPnt(ref);   // the base frame wins over the reference point
    diSetStdVu(0, 0, 0);
    EXPECT_DOUBLE_EQ(v->orient.m[0][3], 10);
    EXPECT_DOUBLE_EQ(v->orient.m[1][3], 0);
    EXPECT_DOUBLE_EQ(v->orient.m[2][3], 0);
    // The front view's right axis (1, 0, 0) turned by the base frame.
    EXPECT_NEAR(v->orient.m[0][0], 0, 1e-15);
    EXPECT_NEAR(v->orient.m[1][0], 1, 1e-15);
    EXPECT_EQ(v->orient.ident, 0);
}

TEST_F(StdViews, ReferencePointCentresTheViews) {
    const float ref[3] = {4, 5, 6};
    EXPECT_EQ(diSetVuRefPnt(ref), 0);
    EXPECT_EQ(diIsVuRefPntSet(), 1);
    diSetStdVu(0, 2, 0);
    EXPECT_DOUBLE_EQ(v->orient.m[0][3], 4);
    EXPECT_DOUBLE_EQ(v->orient.m[2][3], 6);
    EXPECT_EQ(v->orient.ident, 0);
    float out[3];
    diGetVuRefPnt(out);
    EXPECT_EQ(out[1], 5);
}

TEST_F(StdViews, SpecialPointMeansNone) {
    const float p[3] = {0.123456f, 5, 5};
    diSetVuRefPnt(p);
    EXPECT_EQ(diIsVuRefPntSet(), 0);
    float out[3];
    diGetVuRefPnt(out);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(diIsSpcRefPnt(p), 1);
    const float q[3] = {0.1235f, 0.456789f, 0.789123f};
    EXPECT_EQ(diIsSpcRefPnt(q), 0);
    diGetSpcRefPnt(out);
    EXPECT_EQ(out[0], 0.123456f);
    EXPECT_EQ(out[2], 0.789123f);
}

// Without a host answer for view 8 the view keeps its orientation.
TEST_F(StdViews, HostViewWithoutHostKeepsTheView) {
    diGetStdVuMat(6, &v->orient);
    v->orient.m[0][3] = 7;
    const _Dmatrix3 before = v->orient;
    EXPECT_EQ(diSetStdVu(0, 8, 1), 0);
    EXPECT_EQ(diMatCmp(&before, &v->orient), 0);
    EXPECT_EQ(viewSetups(), 0);
}

i32 hostRight(_Dmatrix3* out) {
    diGetStdVuMat(4, out);
    return 0;
}

TEST_F(StdViews, HostView) {
    hooks.setStdView(hostRight);
    diSetStdVu(0, 8, 1);
    EXPECT_NEAR(v->orient.m[0][2], 1, 1e-15);
    EXPECT_EQ(host().viewModified, 1);
}

}  // namespace
