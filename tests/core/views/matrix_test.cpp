// Transform records: products and their identity flags, rigid inverses, rotation, scaling
// and applying matrices to points, directions and offsets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "disp/globals.h"
#include "disp/matrix.h"
#include "view_fixture.h"

namespace {
using viewtest::mat;
using viewtest::translation;

const _Dmatrix3 kA = mat({{0, -1, 0, 1}, {1, 0, 0, 2}, {0, 0, 1, 3}});
const _Dmatrix3 kB = mat({{1, 0, 0, 10}, {0, 0, -1, 20}, {0, 1, 0, 30}});

void expectValues(const _Dmatrix3& m, const double (&v)[3][4], double tol = 0) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(m.m[r][c], v[r][c], tol) << "entry " << r << "," << c;
}

// The flag word and the twelve values (not the padding before the values).
bool sameRecord(const _Dmatrix3& a, const _Dmatrix3& b) {
    return a.ident == b.ident && std::memcmp(a.identPad, b.identPad, sizeof a.identPad) == 0 &&
           std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

// A rotation about a random axis by a random angle followed by a random translation.
_Dmatrix3 randomRigid(std::mt19937& rng) {
    std::uniform_real_distribution<double> u(-1, 1), ang(-M_PI, M_PI), far(-1000, 1000);
    double ax[3] = {u(rng), u(rng), u(rng)};
    diV3Normalize(ax);
    _Dmatrix3 m = LgIdentMat;
    diRotMat(ax[0], ax[1], ax[2], ang(rng), &m);
    for (int r = 0; r < 3; ++r) m.m[r][3] = far(rng);
    return m;
}

TEST(MultMat, ProductAppliesTheSecondOperandFirst) {
    _Dmatrix3 c = {};
    c.identPad[0] = 7;
    EXPECT_EQ(diMultMat(&kA, &kB, &c), 0);
    // a.(b.p): b's columns turned by a, b's origin turned by a and moved by a's origin.
    expectValues(c, {{0, 0, 1, -19}, {1, 0, 0, 12}, {0, 1, 0, 33}});
    EXPECT_EQ(c.ident, 0);
    EXPECT_EQ(c.identPad[0], 7) << "the upper bytes of the flag word stay";
}

TEST(MultMat, FlaggedOperandsCopyTheOther) {
    const _Dmatrix3 fa = mat({{2, 0, 0, 5}, {0, 2, 0, 0}, {0, 0, 2, 0}}, 1);
    const _Dmatrix3 fb = mat({{3, 0, 0, 0}, {0, 3, 0, 6}, {0, 0, 3, 0}}, 4);
    struct Case {
        const _Dmatrix3* a;
        const _Dmatrix3* b;
        const _Dmatrix3* expect;
    } cases[] = {
        {&fa, &kB, &kB},  // a flagged: b, whatever a holds
        {&fa, &fb, &fb},  // both flagged: still b, flag word included
        {&kA, &fb, &kA},  // only b flagged: a
    };
    for (const Case& k : cases) {
        _Dmatrix3 c = {};
        diMultMat(k.a, k.b, &c);
        EXPECT_TRUE(sameRecord(c, *k.expect));
    }
}

TEST(MultMat, ResultMayBeEitherOperand) {
    _Dmatrix3 expect = {};
    diMultMat(&kA, &kB, &expect);
    _Dmatrix3 a = kA, b = kB;
    diMultMat(&a, &b, &a);
    EXPECT_TRUE(sameRecord(a, expect));
    a = kA;
    diMultMat(&a, &b, &b);
    EXPECT_TRUE(sameRecord(b, expect));
    _Dmatrix3 sq = {}, self = kA;
    diMultMat(&kA, &kA, &sq);
    diMultMat(&self, &self, &self);
    EXPECT_TRUE(sameRecord(self, sq));
}

TEST(InvMat, OnlyFlagOneMeansCopy) {
    _Dmatrix3 flagged = translation(1, 2, 3);
    flagged.ident = 1;
    _Dmatrix3 out = {};
    diInvMat(&flagged, &out);
    EXPECT_TRUE(sameRecord(out, flagged));

    flagged.ident = 2;
    diInvMat(&flagged, &out);
    EXPECT_EQ(out.ident, 0);
    expectValues(out, {{1, 0, 0, -1}, {0, 1, 0, -2}, {0, 0, 1, -3}});
}

TEST(InvMat, RigidInverseTransposesAndMovesBack) {
    _Dmatrix3 inv = {};
    diInvMat(&kA, &inv);
    expectValues(inv, {{0, 1, 0, -2}, {-1, 0, 0, 1}, {0, 0, 1, -3}});
    _Dmatrix3 same = kA;
    diInvMat(&same, &same);
    EXPECT_TRUE(sameRecord(same, inv));
}

TEST(InvMat, RandomRigidMatricesTimesTheirInversesGiveIdentity) {
    std::mt19937 rng(12345);
    for (int n = 0; n < 2000; ++n) {
        const _Dmatrix3 m = randomRigid(rng);
        _Dmatrix3 inv, left, right;
        diInvMat(&m, &inv);
        diMultMat(&inv, &m, &left);
        diMultMat(&m, &inv, &right);
        // Translations up to 1000 carry their own rounding: scale the bound with them.
        for (const _Dmatrix3* p : {&left, &right}) {
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) ASSERT_NEAR(p->m[r][c], r == c ? 1 : 0, 1e-12) << n;
                ASSERT_NEAR(p->m[r][3], 0, 1e-12 * 2048) << n;
            }
        }
    }
}

TEST(InvMat, UnitRigidMatricesInvertWithin1e12) {
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int n = 0; n < 2000; ++n) {
        _Dmatrix3 m = randomRigid(rng);
        for (int r = 0; r < 3; ++r) m.m[r][3] = u(rng);
        _Dmatrix3 inv, prod;
        diInvMat(&m, &inv);
        diMultMat(&inv, &m, &prod);
        EXPECT_EQ(diMatCmp(&prod, &LgIdentMat), 0) << n;
    }
}

TEST(RotMat, TurnsTheOriginAboutTheParentOrigin) {
    _Dmatrix3 m = translation(1, 0, 0);
    diRotMat(0, 0, 1, M_PI / 2, &m);
    expectValues(m, {{0, -1, 0, 0}, {1, 0, 0, 1}, {0, 0, 1, 0}}, 1e-15);
    EXPECT_EQ(m.ident, 0);
}

TEST(RotMat, FlaggedIdentityBecomesTheRotation) {
    _Dmatrix3 m = LgIdentMat;
    diRotMat(1, 0, 0, M_PI, &m);
    EXPECT_EQ(m.ident, 0);
    expectValues(m, {{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, -1, 0}}, 1e-15);
}

TEST(RotMat, AxisIsUsedUnnormalised) {
    // Angle 0 leaves k = 0 whatever the axis; angle pi/2 about (0, 0, 2) scales by s*z.
    _Dmatrix3 m = LgIdentMat;
    diRotMat(0, 0, 2, M_PI / 2, &m);
    EXPECT_NEAR(m.m[1][0], 2, 1e-15);
    EXPECT_NEAR(m.m[2][2], 4 * 1 + 0, 1e-15);  // z^2 k + c with k = 1, c = 0
}

TEST(ScaleMat, ClearsTheFlagSoProductsUseTheScaledValues) {
    _Dmatrix3 m = LgIdentMat;
    diScaleMat(&m, 3);
    EXPECT_EQ(m.ident, 0);
    _Dmatrix3 out;
    diMultMat(&m, &kB, &out);
    expectValues(out, {{3, 0, 0, 30}, {0, 0, -3, 60}, {0, 3, 0, 90}});
    EXPECT_EQ(m.m[0][3], 0) << "translation unchanged";
}

TEST(MoveMat, MovesWithinTheFramesOwnPlane) {
    _Dmatrix3 m = kA;  // x axis (0, 1, 0), y axis (-1, 0, 0)
    diMoveMat(&m, 2, 5);
    EXPECT_EQ(m.m[0][3], 1 - 5);
    EXPECT_EQ(m.m[1][3], 2 + 2);
    EXPECT_EQ(m.m[2][3], 3);
    _Dmatrix3 f = LgIdentMat;
    diMoveMat(&f, 1, 0);
    EXPECT_EQ(f.ident, 0);
}

TEST(NrmlMat, NormalisesColumnsAndKeepsZeroOnes) {
    _Dmatrix3 m = mat({{3, 0, 0, 7}, {4, 0, 0, 8}, {0, 0, 2, 9}});
    diNrmlMat(&m);
    expectValues(m, {{0.6, 0, 0, 7}, {0.8, 0, 0, 8}, {0, 0, 1, 9}}, 1e-15);
    _Dmatrix3 f = mat({{3, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 3, 0}}, 1);
    diNrmlMat(&f);
    EXPECT_EQ(f.m[0][0], 3) << "a flagged record is left alone";
}

TEST(XformGetAxis, CodesPickColumnsAndTheirOpposites) {
    const _Dmatrix3 m = mat({{1, 2, 3, 10}, {4, 5, 6, 20}, {7, 8, 9, 30}});
    const struct {
        i32 code;
        double axis[3];
    } cases[] = {{1, {1, 4, 7}}, {2, {2, 5, 8}},   {3, {3, 6, 9}},    {4, {-1, -4, -7}},
                 {5, {-2, -5, -8}}, {0, {-3, -6, -9}}, {6, {-3, -6, -9}}, {-1, {-3, -6, -9}}};
    for (const auto& k : cases) {
        double o[3], a[3];
        diXformGetAxis(&m, k.code, o, a);
        EXPECT_EQ(o[0], 10);
        EXPECT_EQ(o[2], 30);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(a[r], k.axis[r]) << "code " << k.code;
    }
}

TEST(Xform, PointsDirectionsAndOffsets) {
    double v[3] = {1, 0, 0};
    diXformDir(&kA, v);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[2], 0);

    float p[3] = {1, 0, 0};
    diXformPt3(&kA, p);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1], 3);
    EXPECT_EQ(p[2], 3);

    float q[2] = {0, 1};
    diXformPt2(&kA, q);
    EXPECT_EQ(q[0], 0);
    EXPECT_EQ(q[1], 2);

    // Point (1, 0, 0) with offset (0, 2, 0): the offset turns but does not move.
    float rec[6] = {1, 0, 0, 0, 2, 0};
    diXformPnt(&kA, rec);
    const float expectPnt[6] = {1, 3, 3, -2, 0, 0};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(rec[k], expectPnt[k]) << k;

    float vtx[9] = {0, 0, 0, 1, 0, 0, 0, 0, 5};
    diXformVtx(&kA, vtx);
    const float expectVtx[9] = {1, 2, 3, 0, 1, 0, 0, 0, 5};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(vtx[k], expectVtx[k]) << k;
}

TEST(Xform, PointsAreTransformedInDoubles) {
    // 1e8 + 1 is not a float; formed in doubles, the difference survives until the store.
    const _Dmatrix3 m = translation(-1e8, 0, 0);
    float p[3] = {1e8f, 0, 0};
    diXformPt3(&m, p);
    EXPECT_EQ(p[0], 0.0f);
    const _Dmatrix3 m2 = mat({{1, 0, 0, 0.5}, {0, 1, 0, 0}, {0, 0, 1, 0}});
    float r[3] = {16777216.0f, 0, 0};
    diXformPt3(&m2, r);
    EXPECT_EQ(r[0], 16777216.0f);
}

TEST(MatCmp, FlagsAndTolerance) {
    _Dmatrix3 plain = LgIdentMat;
    plain.ident = 0;
    _Dmatrix3 otherFlagged = translation(5, 0, 0);
    otherFlagged.ident = 1;
    _Dmatrix3 close = plain;
    close.m[2][3] = 1e-13;
    _Dmatrix3 off = plain;
    off.m[2][3] = 1e-11;
    _Dmatrix3 offRot = plain;
    offRot.m[0][1] = 1e-11;
    EXPECT_EQ(diMatCmp(&LgIdentMat, &plain), 0) << "a flag on one side is no difference";
    EXPECT_EQ(diMatCmp(&LgIdentMat, &otherFlagged), 0) << "two flagged records are equal";
    EXPECT_EQ(diMatCmp(&plain, &close), 0);
    EXPECT_EQ(diMatCmp(&plain, &off), 1);
    EXPECT_EQ(diMatCmp(&plain, &otherFlagged), 1);
    EXPECT_EQ(diMatCmpRot(&plain, &off), 0) << "only the 3 x 3 block";
    EXPECT_EQ(diMatCmpRot(&plain, &offRot), 1);
}

}  // namespace
