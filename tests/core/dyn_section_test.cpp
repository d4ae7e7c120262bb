/*
 * Exercises the dynamic section: the planes that cut the model, their frames and offsets,
 * clipping, picking, outlines and the clip-plane table. Tests of DynSection alone build a local
 * object, while tests of the diSect and diProfSect functions go through pub->dyn, the section held
 * by the display variables, which those functions read. The fixture therefore resets globals and
 * that section before each test. Two groups of planes appear: six box planes, where plane i faces
 * plane i + 3, and a second set of three used in mode 4. Drawing is observed by replacing the
 * polyline callback with one that records what it receives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "disp/DynSection.h"
#include "disp/callbacks.h"
#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/coords.h"
#include "disp/devices.h"
#include "disp/globals.h"
#include "disp/matrix.h"
#include "disp/sectcap.h"
#include "reset_globals.h"
#include "test_env.h"

namespace {

// Columns 0 to 2 hold the frame's axes, with column 2 the plane normal, and column 3 holds its
// origin.
_Dpt3d col(const _Dmatrix3& m, int c) { return _Dpt3d{m.m[0][c], m.m[1][c], m.m[2][c]}; }

// The label tells calls apart, since a failure is reported at these lines and not at the caller's.
void expectPt(const _Dpt3d& p, double x, double y, double z, const char* what) {
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
    EXPECT_NEAR(p.z, z, 1e-9) << what;
}

// Compares the twelve numbers and ignores the ident flag. A tolerance of 0 asks for exact
// equality, which tests use where nothing may have been recomputed.
bool nearMat(const _Dmatrix3& a, const _Dmatrix3& b, double tol = 1e-9) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(a.m[r][c] - b.m[r][c]) > tol) return false;
    return true;
}

// The axis may have any length except zero, as it is normalised by division; the angle is in
// radians. The origin is written after diRotMat so that the rotation call cannot disturb it, and
// ident is cleared again at the end so the result is not taken for the identity.
_Dmatrix3 turnedFrame(double ax, double ay, double az, double angle, double tx, double ty, double tz) {
    _Dmatrix3 m = LgIdentMat;
    m.ident = 0;
    const double len = std::sqrt(ax * ax + ay * ay + az * az);
    diRotMat(ax / len, ay / len, az / len, angle, &m);
    m.m[0][3] = tx;
    m.m[1][3] = ty;
    m.m[2][3] = tz;
    m.ident = 0;
    return m;
}

class SectionTest : public ::testing::Test {
protected:
    // The globals are reset first, then pub is fetched and the matrices set, and only then is the
    // section put back, so the last step works on the environment the test will use.
    void SetUp() override {
        disptest::resetGlobals();
        pub = QmDispPubVars::get();
        DspSetMat();
        resetSection(pub->dyn);
    }
    // An environment keeps its section across resets of the display variables.
    static void resetSection(DynSection& s) {
        s.setEnabled(0);
        s.setMode(0);
        s.setInForm(0);
        s.setActivePlane(0);
        s.setActivePlane2(-1);
        s.setWorldMatrix(LgIdentMat);
        s.setBoundingBox(LsLim3{-100, 100, -100, 100, -100, 100});
        s.reset();
        s.hitTest(-100000, -100000);   // no pick plane
    }
    void TearDown() override {
        // Put back here because a failed ASSERT can end a test before its own reset, while
        // TearDown still runs.
        LgActClipPln = -1;
        disptest::resetGlobals();
    }
    // Fetched anew in SetUp after the reset; the tests use it but do not delete it.
    QmDispPubVars* pub = nullptr;
};

// A copy of one outline handed to the polyline callback, kept so that it can be checked after
// drawing has returned.
struct Drawn {
    _Dcolor color;
    // Packed x, y, z triples: point k starts at 3 * k.
    std::vector<float> pts;
    float lo[3], hi[3];
};
// The list outlives a single test, so a test clears it before it draws and counts.
std::vector<Drawn>& drawn() {
    static std::vector<Drawn> d;
    return d;
}
// Has the signature of entPline3 so that it can take its place. It copies points and bounds out of
// the record and does not keep the pointer, so the list stays valid whatever the caller does with
// its buffer.
i32 recordPline(i32, const Dpline3Rec* r) {
    Drawn d{{r->at.red, r->at.green, r->at.blue}, {}, {}, {}};
    const float* p = static_cast<const float*>(r->pts);
    d.pts.assign(p, p + 3 * r->count);
    for (int k = 0; k < 3; ++k) {
        d.lo[k] = r->lo[k];
        d.hi[k] = r->hi[k];
    }
    drawn().push_back(d);
    return 0;
}

}  // namespace

TEST_F(SectionTest, NewSection) {
    DynSection s;
    EXPECT_EQ(s.mode(), 0);
    EXPECT_FALSE(s.isEnabled());
    EXPECT_EQ(s.planeCount(), 1);
    EXPECT_EQ(s.activePlane(), 0);
    EXPECT_EQ(s.pickPlane(), -1);
    EXPECT_EQ(s.activePlane2(), -1);
    // Planes 0 to 2 start on the positive side and 3 to 5 on the negative, matching the default
    // box of -100 to 100.
    const double off[6] = {100, 100, 100, -100, -100, -100};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.planeOffset(i), off[i]) << i;
    EXPECT_EQ(s.curveColor().b, 255);
    EXPECT_TRUE(s.isCurveVisible());
    EXPECT_TRUE(s.isIfVisible());
    EXPECT_EQ(s.boundingBox().xmin, -100);
    EXPECT_EQ(s.boundingBox().zmax, 100);
    EXPECT_EQ(s.hitTest(-5000, -5000), -1);
}

TEST_F(SectionTest, PlaneCountByMode) {
    DynSection s;
    // Indexed by mode. The entry for 3 is only a filler, as the loop leaves that mode out.
    const int counts[] = {1, 6, 2, 0, 3};
    for (int m : {0, 1, 2, 4}) {
        s.setMode(m);
        EXPECT_EQ(s.planeCount(), counts[m]) << m;
    }
    // The mode was 4 just before, so reading 0 shows that 3 is turned into 0 and not merely
    // refused.
    s.setMode(3);
    EXPECT_EQ(s.mode(), 0);
    s.setMode(9);
    EXPECT_EQ(s.planeCount(), 0);
}

// The normals come in opposite pairs: 0 and 3 along z, 1 and 4 along y, 2 and 5 along x. With the
// base at the origin, each plane's origin is its normal's axis times its offset.
TEST_F(SectionTest, PlanesAfterReset) {
    DynSection s;
    const _Dmatrix3 p0 = s.plane(0);
    expectPt(col(p0, 0), 1, 0, 0, "plane 0 x");
    expectPt(col(p0, 2), 0, 0, 1, "plane 0 z");
    expectPt(col(p0, 3), 0, 0, 100, "plane 0 origin");
    expectPt(col(s.plane(3), 2), 0, 0, -1, "plane 3 normal");
    expectPt(col(s.plane(3), 3), 0, 0, -100, "plane 3 origin");
    expectPt(col(s.plane(2), 2), 1, 0, 0, "plane 2 normal");
    expectPt(col(s.plane(2), 3), 100, 0, 0, "plane 2 origin");
    expectPt(col(s.plane(1), 2), 0, 1, 0, "plane 1 normal");
    expectPt(col(s.plane(4), 2), 0, -1, 0, "plane 4 normal");
    expectPt(col(s.plane(5), 2), -1, 0, 0, "plane 5 normal");
    const float rects[6][4] = {{100, -100, 100, -100}, {100, -100, 100, -100}, {100, -100, 100, -100},
                               {100, -100, 100, -100}, {100, -100, 100, -100}, {100, -100, 100, -100}};
    for (int i = 0; i < 6; ++i) {
        float r[4];
        s.planeRect(i, r);
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(r[k], rects[i][k]) << i << " " << k;
        // Not even plane 0 counts as the identity: its axes are unturned, but its origin is at z =
        // 100.
        EXPECT_FALSE(s.plane(i).ident);
    }
    // The centre of each plane's rectangle lies on the plane: the face centre of the box.
    expectPt(s.planeCentrePoint(0), 0, 0, 100, "centre 0");
    expectPt(s.planeCentrePoint(5), -100, 0, 0, "centre 5");
}

TEST_F(SectionTest, OffsetsFromTheBoundingBox) {
    DynSection s;
    s.setBoundingBox(LsLim3{0, 10, 0, 10, 0, 10});
    _Dmatrix3 base = LgIdentMat;
    s.setBasePlane(base);
    // Here the planes stand one unit outside the box: 10 + 1 and 0 - 1. Moving the base origin to
    // 5 leaves them in place and only restates the offsets, 11 - 5 = 6 and -1 - 5 = -6.
    const double off[6] = {11, 11, 11, -1, -1, -1};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(s.planeOffset(i), off[i]) << i;
    s.setBasePlaneOrigin(_Dpt3d{5, 5, 5});
    EXPECT_DOUBLE_EQ(s.planeOffset(0), 6);
    EXPECT_DOUBLE_EQ(s.planeOffset(3), -6);
    expectPt(s.basePlaneOrigin(), 5, 5, 5, "base origin");
}

TEST_F(SectionTest, OffsetWithinTheToleranceChangesNothing) {
    DynSection s;
    const _Dmatrix3 before = s.plane(0);
    // A change this small is dropped entirely, so the offset is still exactly 100 and the frame is
    // bit for bit the same.
    s.setPlaneOffset(0, 100 + 1e-13);
    EXPECT_EQ(s.planeOffset(0), 100);
    EXPECT_TRUE(nearMat(s.plane(0), before, 0));
    s.setPlaneOffset(0, 40);
    expectPt(col(s.plane(0), 3), 0, 0, 40, "moved");
    float r[4];
    s.planeRect(1, r);
    // A plane's rectangle ends where its neighbours stand, so moving plane 0 to 40 shortens plane
    // 1.
    EXPECT_FLOAT_EQ(r[2], 40);
}

TEST_F(SectionTest, PlaneMatrix) {
    DynSection s;
    const _Dmatrix3 f = s.plane(2);
    s.setPlaneMatrix(2, f);
    // Giving a plane the frame it already has must not send it through a recomputation, hence the
    // tolerance of 0.
    EXPECT_TRUE(nearMat(s.plane(2), f, 0));
    // Only a new translation: the plane moves through that point, as setPlaneOrigin does.
    _Dmatrix3 moved = f;
    moved.m[0][3] = 30;
    moved.m[1][3] = 7;
    s.setPlaneMatrix(2, moved);
    // The offset is the part of the new origin along the normal, x = 30. The 7 along y lies within
    // the plane and shows up only in the frame's origin.
    EXPECT_DOUBLE_EQ(s.planeOffset(2), 30);
    expectPt(col(s.plane(2), 3), 30, 7, 0, "plane 2 through the point");
    // A new orientation: every plane takes the frame it is given.
    for (int i = 0; i < 6; ++i) {
        DynSection t;
        const _Dmatrix3 m = turnedFrame(1, 2, 3, 0.4 + 0.1 * i, 5, -3, 2);
        t.setPlaneMatrix(i, m);
        EXPECT_TRUE(nearMat(t.plane(i), m)) << "plane " << i;
        // The offset keeps its 100 or -100 although the given origin is (5, -3, 2); a new
        // orientation does not change it.
        EXPECT_DOUBLE_EQ(t.planeOffset(i), i < 3 ? 100 : -100) << i;
    }
}

TEST_F(SectionTest, FlipTwiceGivesTheFrameBack) {
    DynSection s;
    for (int a : {0, 1, 4}) {
        // flip takes no index and works on the active plane, so that has to be chosen first.
        s.setActivePlane(a);
        const _Dmatrix3 f = s.plane(a);
        s.flip();
        EXPECT_NEAR(s.plane(a).m[0][2], -f.m[0][2], 1e-9);
        EXPECT_NEAR(s.plane(a).m[2][2], -f.m[2][2], 1e-9);
        expectPt(col(s.plane(a), 3), f.m[0][3], f.m[1][3], f.m[2][3], "flip keeps the place");
        s.flip();
        // Looser than the other comparisons, since the frame has been through two turns and
        // carries their rounding.
        EXPECT_TRUE(nearMat(s.plane(a), f, 1e-6)) << a;
    }
}

TEST_F(SectionTest, SliceThickness) {
    DynSection s;
    s.setActivePlane(1);
    // The thickness is the distance between the active plane and the one opposite: 100 - (-100) =
    // 200.
    EXPECT_DOUBLE_EQ(s.sliceThickness(), 200);
    s.setSliceThickness(50);
    // Setting the thickness moves the opposite plane and leaves the active one: 100 - 50 = 50.
    // With plane 4 then active at 50, a thickness of 10 puts plane 1 at 50 + 10 = 60.
    EXPECT_DOUBLE_EQ(s.planeOffset(4), 50);
    s.setActivePlane(4);
    s.setSliceThickness(10);
    EXPECT_DOUBLE_EQ(s.planeOffset(1), 60);
}

TEST_F(SectionTest, IsClipped) {
    DynSection s;
    EXPECT_EQ(s.isClipped(_Dpt3d{0, 0, 150}), 0);   // disabled
    s.setEnabled(1);
    s.setMode(1);
    EXPECT_EQ(s.isClipped(_Dpt3d{0, 0, 150}), 1);
    EXPECT_EQ(s.isClipped(_Dpt3d{0, 0, 50}), 0);
    // A point barely outside the plane still counts as inside, so points on the cut are kept.
    EXPECT_EQ(s.isClipped(_Dpt3d{0, 0, 100 + 1e-6}), 0);
    EXPECT_EQ(s.isClipped(_Dpt3d{-150, 0, 0}), 1);
    // The world matrix places the planes: moved by 100 along z, 150 is inside.
    _Dmatrix3 w = LgIdentMat;
    w.ident = 0;
    w.m[2][3] = 100;
    s.setWorldMatrix(w);
    EXPECT_EQ(s.isClipped(_Dpt3d{0, 0, 150}), 0);
    s.setWorldMatrix(LgIdentMat);
    // Mode 4: cut only where every plane that is on agrees.
    s.setMode(4);
    EXPECT_EQ(s.isClipped(_Dpt3d{0, 0, 5}), 0);   // none on
    s.setBasePlane2(0, LgIdentMat);
    s.updatePlane2(0);
    // A quarter turn about y carries the z normal onto x. updatePlane2 follows each new base, as
    // the plane itself is derived from it.
    s.setBasePlane2(1, turnedFrame(0, 1, 0, M_PI / 2, 0, 0, 0));   // normal +x
    s.updatePlane2(1);
    s.setPlane2IsOn(0, true);
    s.setPlane2IsOn(1, true);
    // With the direction true, a plane cuts on the side its normal points to. (5, 0, 5) is beyond
    // both planes and is cut; (-5, 0, 5) is beyond plane 0 only and stays until plane 1's
    // direction is reversed.
    s.setPlane2Dir(0, true);
    s.setPlane2Dir(1, true);
    EXPECT_EQ(s.isClipped(_Dpt3d{5, 0, 5}), 1);
    EXPECT_EQ(s.isClipped(_Dpt3d{-5, 0, 5}), 0);
    s.setPlane2Dir(1, false);
    EXPECT_EQ(s.isClipped(_Dpt3d{-5, 0, 5}), 1);
}

TEST_F(SectionTest, SaveAndRestore) {
    DynSection s;
    s.setMode(2);
    s.setPlaneOffset(1, 42);
    s.setActivePlane(4);
    s.setCurveColor(_Dcolor{1, 2, 3});
    s.save();
    // Taken after save and before the changes, so it is the frame that restore has to give back
    // exactly.
    const _Dmatrix3 f = s.plane(1);
    const std::string name = s.planeName(0);
    s.setMode(1);
    s.setPlaneOffset(1, -7);
    s.setActivePlane(0);
    s.setCurveColor(_Dcolor{9, 9, 9});
    s.restore();
    EXPECT_EQ(s.mode(), 2);
    EXPECT_EQ(s.planeOffset(1), 42);
    EXPECT_EQ(s.activePlane(), 4);
    EXPECT_EQ(s.curveColor().g, 2);
    EXPECT_TRUE(nearMat(s.plane(1), f, 0));
    EXPECT_EQ(s.planeName(0), name);
}

// Assigning one section to another does not carry the mode over: b stays at 0 although a is at 1.
TEST_F(SectionTest, AssignmentKeepsTheTargetsSection) {
    DynSection a, b;
    a.setMode(1);
    b = a;
    EXPECT_EQ(b.mode(), 0);
}

TEST_F(SectionTest, CurveColourAndSecondSetSwitches) {
    DynSection s;
    // An index outside the colour table leaves the default blue in place, while 2 takes its colour
    // from the active table.
    s.setCurveColor(20);
    EXPECT_EQ(s.curveColor().b, 255);
    s.setCurveColor(-1);
    EXPECT_EQ(s.curveColor().b, 255);
    s.setCurveColor(2);
    EXPECT_EQ(s.curveColor().r, LgColorEnv.colors[2].r);
    EXPECT_EQ(s.curveColor().g, LgColorEnv.colors[2].g);
    s.setActivePlane2(1);
    s.setPlane2IsOn(1, true);
    // Switching off another plane leaves the active one alone; switching off the active plane
    // itself resets the active index to -1.
    s.setPlane2IsOn(0, false);
    EXPECT_EQ(s.activePlane2(), 1);
    s.setPlane2IsOn(1, false);
    EXPECT_EQ(s.activePlane2(), -1);
}

TEST_F(SectionTest, IndicesOutsideTheRangesChangeNothing) {
    DynSection s;
    for (int i : {-1, 6, 1000}) {
        EXPECT_TRUE(nearMat(s.plane(i), LgIdentMat, 0)) << i;
        EXPECT_EQ(s.planeOffset(i), 0) << i;
        s.setPlaneOffset(i, 5);
        s.setPlaneOrigin(i, _Dpt3d{1, 2, 3});
        s.setPlaneMatrix(i, LgIdentMat);
        // The second set has three planes, not six. The sum keeps -1 and turns 6 into 9 and 1000
        // into 1003, all out of range; the lines below use 3, the first index past the end.
        EXPECT_FALSE(s.plane2IsOn(i + 3 * (i > 0)));
        s.setPlane2IsOn(i == 6 ? 3 : i, true);
        s.updatePlane2(i == 6 ? 3 : i);
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(std::fabs(s.planeOffset(i)), 100) << i;
    // The sevens are markers: they must survive a refused call, which returns 0 and writes
    // nothing.
    float x[2] = {7, 7}, y[2] = {7, 7};
    EXPECT_EQ(diSectGetPlaneSize(6, x, y), 0);
    EXPECT_EQ(diSectGetPlaneSize(-1, x, y), 0);
    EXPECT_EQ(x[0], 7);
    double out[3] = {7, 7, 7};
    diSectGetAxFrmMat('z', 6, out);
    // An unknown letter is refused like an unknown index. The 'o' call after it does write, giving
    // plane 0's origin at z = 100.
    diSectGetAxFrmMat('q', 0, out);
    EXPECT_EQ(out[0], 7);
    diSectGetAxFrmMat('o', 0, out);
    EXPECT_EQ(out[2], 100);
}

TEST_F(SectionTest, PlaneIdsByMode) {
    DynSection& s = pub->dyn;
    struct Case {
        int mode, k, result, id;
    };
    s.setActivePlane(1);
    // The active plane is 1. Mode 0 offers just that plane, mode 1 numbers all six directly, and
    // mode 2 gives the active plane and then its opposite, 4. In mode 4, k = 1 also gives 4. A k
    // past the planes of the mode returns 1 and sets the id to -1; starting from 99 shows that it
    // is written.
    for (const Case c : {Case{0, 0, 0, 1}, Case{0, 1, 1, -1}, Case{1, 2, 0, 2}, Case{1, 6, 1, -1}, Case{2, 0, 0, 1},
                         Case{2, 1, 0, 4}, Case{2, 2, 1, -1}, Case{4, 1, 0, 4}}) {
        s.setMode(c.mode);
        i32 id = 99;
        EXPECT_EQ(diSectPlaneId(c.k, &id), c.result) << c.mode << " " << c.k;
        EXPECT_EQ(id, c.id) << c.mode << " " << c.k;
    }
    // The opposite plane is three away in either direction: 1 gives 4 and 5 gives 2.
    EXPECT_EQ(diSectBackPlane(), 4);
    s.setActivePlane(5);
    EXPECT_EQ(diSectBackPlane(), 2);
    float x[2], y[2];
    s.setPlaneOffset(5, -30);
    diSectGetPlaneSize(1, x, y);
    // Plane 5 at -30 appears as +30 because plane 1's own x axis runs against that of the box;
    // plane 2 at 100 appears as -100 for the same reason.
    EXPECT_FLOAT_EQ(x[0], 30);
    EXPECT_FLOAT_EQ(x[1], -100);
}

TEST_F(SectionTest, ProfileSectionSwitches) {
    DynSection& s = pub->dyn;
    s.setEnabled(1);
    diProfSectEnable();
    // Enabling is not enough for the profile section to be active while its indices are unset,
    // even with the section itself enabled.
    EXPECT_EQ(diProfSectActive(), 0);   // indices still -1
    pub->sect.profData[3] = 7;
    diProfSectDisable();
    EXPECT_EQ(pub->sect.profData[3], 0);
    EXPECT_EQ(diProfSectActive(), 0);
}

TEST_F(SectionTest, HitTestByMode) {
    DynSection& s = pub->dyn;
    // The default view shows 200 units across 400 pixels: the planes of the box are out of
    // sight but plane 0 and 3 lie across the view, moved in so that they show.
    for (int i = 0; i < 6; ++i) s.setPlaneOffset(i, i < 3 ? 50 : -50);
    // The middle of the view. At two pixels per unit, a plane reaching 50 units to each side
    // covers 100 pixels, so 150 pixels away misses it.
    const int cx = 200, cy = 200;
    s.setMode(0);
    EXPECT_EQ(s.hitTest(cx, cy), 0);
    EXPECT_EQ(s.pickPlane(), 0);
    EXPECT_EQ(s.hitTest(cx + 150, cy), -1);   // outside the 100-pixel half width
    // Box mode: a plane facing away is skipped. Turned over by the world matrix, plane 3
    // faces the viewer and plane 0 does not.
    s.setMode(1);
    EXPECT_EQ(s.hitTest(cx, cy), 0);
    s.setWorldMatrix(turnedFrame(1, 0, 0, M_PI, 0, 0, 0));
    EXPECT_EQ(s.hitTest(cx, cy), 3);
    s.setWorldMatrix(LgIdentMat);
    // Mode 4: two planes over the pixel, the one nearer the view plane wins; none on, -1.
    s.setMode(4);
    EXPECT_EQ(s.hitTest(cx, cy), -1);
    EXPECT_EQ(s.pickPlane2(), -1);
    for (int i = 0; i < 2; ++i) {
        s.setBasePlane2(i, LgIdentMat);
        s.setPlane2IsOn(i, true);
    }
    s.setPlane2Offset(0, 10);
    s.setPlane2Offset(1, 50);
    // The new offset reaches the plane through updatePlane2. With offsets 10 and 50 plane 0 wins;
    // once it is moved to 80, plane 1 does.
    s.updatePlane2(0);
    s.updatePlane2(1);
    EXPECT_EQ(s.hitTest(cx, cy), 0);
    s.setPlane2Offset(0, 80);
    s.updatePlane2(0);
    EXPECT_EQ(s.hitTest(cx, cy), 1);
    EXPECT_EQ(s.pickPlane2(), 1);
}

TEST_F(SectionTest, DrawClipPlanesOrderAndColours) {
    disptest::ScopedConfig cfg{{"Lu.HighLight", "5"}, {"Lu.Pre-Highlight", "6"}};
    diSetDspSpace(1);
    // Needs to be in place before drawing, as the outlines are then caught in the list instead of
    // going to the device.
    pub->dev.ent.entPline3 = recordPline;
    DynSection& s = pub->dyn;
    drawn().clear();
    s.setMode(1);
    s.setInForm(1);
    s.setActivePlane(2);
    s.drawClipPlanes();
    ASSERT_EQ(drawn().size(), 6u);
    const _Dcolor c14 = LgColorEnv.colors[14];
    const _Dcolor hi = LgColorEnv.colors[LuConfigColor("Lu.HighLight")];
    for (int k = 0; k < 5; ++k) EXPECT_EQ(drawn()[k].color.r, c14.r) << k;
    // The active plane is drawn last, after the five others in colour 14, so its highlighted
    // outline is not covered by theirs. Its index in the list is therefore 5 and not its plane
    // number 2.
    EXPECT_EQ(drawn()[5].color.r, hi.r);
    EXPECT_EQ(drawn()[5].color.g, hi.g);
    EXPECT_EQ(drawn()[5].color.b, hi.b);
    // Plane 2 lies at x = 100: every point of its outline does.
    for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(drawn()[5].pts[3 * k], 100, 1e-4);
    // Out of form, each plane in use once, in colour 14.
    drawn().clear();
    s.setInForm(0);
    s.setMode(0);
    s.drawClipPlanes();
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawn()[0].color.r, c14.r);
}

TEST_F(SectionTest, OutlineBoundsEncloseATurnedPlane) {
    diSetDspSpace(1);
    pub->dev.ent.entPline3 = recordPline;
    DynSection& s = pub->dyn;
    // Turned by 45 degrees about z, a corner at (100, 100) moves to about (0, 141.4). Bounds taken
    // from the unturned rectangle would stop at 100 and fail here.
    s.setPlaneMatrix(0, turnedFrame(0, 0, 1, M_PI / 4, 0, 0, 100));
    drawn().clear();
    s.drawClipPlanes();
    ASSERT_EQ(drawn().size(), 1u);
    const Drawn& d = drawn()[0];
    for (size_t k = 0; k < 5; ++k)
        for (int c = 0; c < 3; ++c) {
            // The small allowance covers the rounding of float coordinates.
            EXPECT_GE(d.pts[3 * k + c], d.lo[c] - 1e-3);
            EXPECT_LE(d.pts[3 * k + c], d.hi[c] + 1e-3);
        }
}

TEST_F(SectionTest, ClipPlaneTable) {
    DynSection& s = pub->dyn;
    s.setMode(1);
    diSectSelectPlanes();
    // Only plane 0 faces the default viewer; its kept side is z <= 100.
    const i32 want[6] = {1, 0, 0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pub->sect.flags[i], want[i]) << i;
    const _Dplanef& p = pub->sect.planes[0];
    // The kept side is where the plane equation is not negative: -z + 100 >= 0, that is z <= 100.
    // The normal is thus the reverse of the section plane's own.
    EXPECT_FLOAT_EQ(p.c, -1);
    EXPECT_FLOAT_EQ(p.d, 100);
    // Mode 4: the active plane 1, another switched-on plane 2; outside 0 to 2 none.
    s.setMode(4);
    s.setPlane2IsOn(0, true);
    s.setPlane2IsOn(2, true);
    LgActClipPln = 0;
    diSectSelectPlanes();
    // The active plane is marked 1 and a plane that is merely switched on 2.
    EXPECT_EQ(pub->sect.flags[0], 1);
    EXPECT_EQ(pub->sect.flags[2], 2);
    LgActClipPln = 5;
    diSectSelectPlanes();
    // With no valid active plane, plane 0 drops from 1 to 2 but stays in use, and the out-of-range
    // index marks nothing.
    EXPECT_EQ(pub->sect.flags[0], 2);
    EXPECT_EQ(pub->sect.flags[5], 0);
    LgActClipPln = -1;
}

TEST_F(SectionTest, InitPlanesFromTheHostsBox) {
    // The box is given as a lower and an upper limit for each axis in turn. The lambda captures
    // nothing, so it can serve as a plain callback, and it must be set before diSectInitPlanes
    // asks for the box.
    LgDspPtrs.dspModelBox = [](double* b) {
        const double box[6] = {0, 10, 0, 20, 0, 30};
        for (int i = 0; i < 6; ++i) b[i] = box[i];
    };
    diSectInitPlanes();
    DynSection& s = pub->dyn;
    expectPt(s.basePlaneOrigin(), 5, 10, 15, "base at the centre");
    // Offsets count from the centre and reach one unit past the box: 15 + 1 = 16 along z, and -(10
    // + 1) = -11 for plane 4 along y. Plane 0 therefore lies at 15 + 16 = 31.
    EXPECT_DOUBLE_EQ(s.planeOffset(0), 16);
    EXPECT_DOUBLE_EQ(s.planeOffset(4), -11);
    double o[3];
    diSectGetAxFrmMat('o', 0, o);
    EXPECT_DOUBLE_EQ(o[2], 31);
}
