/*
 * Runs the section cap and profile cap calls without opening a GL context, using lambdas in the
 * entity and device tables that keep what they are given. A test sets the section variables, calls
 * diSectCap or diProfSectCap, and reads the recorded quads and face attributes back from two
 * static lists. The lists grow from call to call, so a test clears them before repeating a call
 * and looking at index 0. The fixture starts from reset globals with the section in mode 0, and
 * puts the mode and the active plane back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "disp/DynSection.h"
#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/devices.h"
#include "disp/globals.h"
#include "disp/sectcap.h"
#include "reset_globals.h"

namespace {

// One recorded quad of either entry. The image name is copied into a string, so it outlives the
// call, and a null image becomes an empty string.
struct Cap {
    std::string image;
    float opacity;
    double width, height, u, v;
    u8 linear, mode;
    _Dcolor color;
    _Dmatrix3 place;
};
// Static storage behind a function, since the recorders are lambdas without captures and can reach
// no member of the fixture.
std::vector<Cap>& caps() {
    static std::vector<Cap> c;
    return c;
}
std::vector<DfaceDspAt>& faces() {
    static std::vector<DfaceDspAt> f;
    return f;
}

class CapTest : public ::testing::Test {
protected:
    void SetUp() override {
        disptest::resetGlobals();
        pub = QmDispPubVars::get();
        DspSetMat();
        diSetDspSpace(1);
        caps().clear();
        faces().clear();
        pub->dev.ent.entTextureQuad3 = [](const DtexQuad3Rec* q) {
            caps().push_back(Cap{q->image ? q->image : "", q->opacity, q->width, q->height, q->texScaleU,
                                 q->texScaleV, q->linearFilter, u8(q->quadMode),
                                 _Dcolor{q->at.red, q->at.green, q->at.blue}, q->place});
            return 0;
        };
        // For this entry linear is set to 1 and place to the identity rather than read from the
        // record, so checks of those two fields tell something about 3D quads only.
        pub->dev.ent.entTextureQuad2 = [](const DtexQuadRec* q) {
            caps().push_back(Cap{q->image ? q->image : "", q->opacity, q->width, q->height, q->texScaleU,
                                 q->texScaleV, 1, u8(q->quadMode), _Dcolor{q->at.red, q->at.green, q->at.blue},
                                 LgIdentMat});
            return 0;
        };
        pub->dev.dev.devSetFaceAttrib = [](const DfaceDspAt* f) {
            faces().push_back(*f);
            return 0;
        };
        DynSection& s = pub->dyn;
        s.setMode(0);
        s.setActivePlane(0);
        s.setWorldMatrix(LgIdentMat);
        s.reset();
        DspSectVars& v = pub->sect;
        v.capColor1 = _Dcolor{10, 20, 30};
        v.capColor2 = _Dcolor{40, 50, 60};
        v.interfColor = _Dcolor{70, 80, 90};
        v.capOpacity = 100;
    }
    void TearDown() override {
        pub->dyn.setMode(0);
        pub->dyn.reset();
        LgActClipPln = -1;
        disptest::resetGlobals();
    }
    QmDispPubVars* pub = nullptr;
    const double box[6] = {-10, 10, -10, 10, -10, 10};
};

// A path without a slash comes back whole: find_last_of gives npos, and npos + 1 wraps to 0.
std::string fileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

TEST_F(CapTest, PatternByAngleInTheBoxMode) {
    pub->dyn.setMode(1);
    pub->sect.hatchKind = 2;
    pub->sect.hatchDiv = 45;
    pub->sect.hatchScale = 1;
    struct Case {
        i32 angle;
        const char* file;
    };
    // The pattern is the angle over the divisor, wrapped to 0 to 3: 135 / 45 = 3, 180 / 45 = 4
    // gives 0, -90 / 45 = -2 gives 2 and -45 / 45 = -1 gives 3. The negative angles catch a plain
    // remainder, which would keep the sign.
    for (const Case c : {Case{0, "MAP001_0.png"}, Case{90, "MAP001_2.png"}, Case{135, "MAP001_3.png"},
                         Case{180, "MAP001_0.png"}, Case{-90, "MAP001_2.png"}, Case{-45, "MAP001_3.png"}}) {
        caps().clear();
        diSectCap(c.angle, box);
        ASSERT_FALSE(caps().empty()) << c.angle;
        EXPECT_EQ(fileName(caps()[0].image), c.file) << c.angle;
        EXPECT_EQ(caps()[0].linear, 1);
    }
    // A divisor of 0 gives pattern 0.
    pub->sect.hatchDiv = 0;
    caps().clear();
    diSectCap(90, box);
    EXPECT_EQ(fileName(caps()[0].image), "MAP001_0.png");
}

TEST_F(CapTest, BoxModeCapsThePlanesThatFaceTheViewer) {
    pub->dyn.setMode(1);
    diSectCap(0, box);
    // Plane 3 faces away; the edge-on planes 1, 2, 4, 5 and plane 0 get caps.
    ASSERT_EQ(caps().size(), 5u);
    for (const Cap& c : caps()) EXPECT_GT(c.width, 0);
    // The first cap is 200 wide at z = 100, although the box passed in spans only 20 units.
    EXPECT_NEAR(caps()[0].place.m[2][3], 100, 1e-9);
    EXPECT_NEAR(caps()[0].width, 200, 1e-6);
}

TEST_F(CapTest, OneCapRotatedByTheAngleCoveringTheBox) {
    pub->sect.hatchKind = 2;
    pub->sect.hatchScale = 1;
    diSectCap(30, box);
    ASSERT_EQ(caps().size(), 1u);
    const Cap& c = caps()[0];
    EXPECT_EQ(fileName(c.image), "MAP001_0.png");
    // The cap's x axis turned 30 degrees about the plane normal.
    EXPECT_NEAR(c.place.m[0][0], std::cos(M_PI / 6), 1e-9);
    EXPECT_NEAR(c.place.m[1][0], std::sin(M_PI / 6), 1e-9);
    // Large enough for the turned box: its projections plus one unit each side.
    const double half = 10 * (std::cos(M_PI / 6) + std::sin(M_PI / 6)) + 1;
    // Here half is 10 x (0.866 + 0.5) + 1 = 14.66, so the cap is about 29.32 wide.
    EXPECT_NEAR(c.width, 2 * half, 1e-4);
    // At a hatch scale of 1 the texture repeats every 11.31 / sy units, 11.31 being 8 x 2 x sin
    // 45.
    EXPECT_NEAR(c.u, c.width / (std::sin(M_PI / 4) * 8 * 2 / pub->curVu->sy), 1e-6);
    EXPECT_EQ(c.mode, 2);
    EXPECT_EQ(c.linear, 1);
}

TEST_F(CapTest, OpacityColourAndFace) {
    struct Case {
        i32 opacity, kind;
        float quad;
        u8 transparency;
    };
    // The face's transparency is 100 less the opacity, so 60 gives 40. A hatched cap at full
    // opacity is drawn at 0.999 instead of 1, while its face still reports no transparency.
    for (const Case c : {Case{60, 0, 0.6f, 40}, Case{100, 0, 1.0f, 0}, Case{100, 2, 0.999f, 0}}) {
        caps().clear();
        faces().clear();
        pub->sect.capOpacity = c.opacity;
        pub->sect.hatchKind = c.kind;
        pub->sect.hatchScale = 1;
        diSectCap(0, box);
        ASSERT_EQ(caps().size(), 1u);
        EXPECT_FLOAT_EQ(caps()[0].opacity, c.quad) << c.opacity << " " << c.kind;
        ASSERT_EQ(faces().size(), 1u);
        EXPECT_EQ(faces()[0].transparency, c.transparency);
        EXPECT_EQ(faces()[0].shininess, 65);
        EXPECT_EQ(faces()[0].back.r, 255);
        EXPECT_EQ(caps()[0].color.r, 10);
    }
    // The red values 10, 40 and 70 tell capColor1, capColor2 and interfColor apart. The switch
    // selects the second one.
    pub->sect.capColorSwitch = 1;
    caps().clear();
    diSectCap(0, box);
    EXPECT_EQ(caps()[0].color.r, 40);
    // Pass 5 takes the interference colour even with the switch set; once interference is made
    // invisible, the same pass falls back to the switched cap colour.
    pub->sect.pass = 5;
    caps().clear();
    diSectCap(0, box);
    EXPECT_EQ(caps()[0].color.r, 70);
    pub->dyn.setIfVisible(false);
    caps().clear();
    diSectCap(0, box);
    EXPECT_EQ(caps()[0].color.r, 40);
    pub->dyn.setIfVisible(true);
}

TEST_F(CapTest, HatchScaleZeroLeavesThePlainCap) {
    pub->sect.hatchKind = 1;
    // The repeat length is proportional to the hatch scale, so a scale of 0 must not reach the
    // division; the finite check on u guards that.
    pub->sect.hatchScale = 0;
    diSectCap(0, box);
    ASSERT_EQ(caps().size(), 1u);
    EXPECT_TRUE(caps()[0].image.empty());
    EXPECT_TRUE(std::isfinite(caps()[0].u));
    pub->sect.hatchScale = 2;
    caps().clear();
    diSectCap(0, box);
    EXPECT_EQ(fileName(caps()[0].image), "MAP002_0.png");
    EXPECT_EQ(caps()[0].linear, 0);
    EXPECT_NEAR(caps()[0].u, caps()[0].width / (2 * 6.5 / pub->curVu->sy), 1e-6);
}

TEST_F(CapTest, SecondSetCapsOnlyTheActivePlane) {
    DynSection& s = pub->dyn;
    s.setMode(4);
    s.setBasePlane2(1, LgIdentMat);
    s.setPlane2IsOn(1, true);
    s.setPlane2Dir(1, true);
    s.updatePlane2(1);
    // Only plane 1 of the second set was switched on, so none of these active indices may yield a
    // cap.
    for (i32 act : {-1, 3, 7}) {
        LgActClipPln = act;
        caps().clear();
        diSectCap(0, box);
        EXPECT_TRUE(caps().empty()) << act;
    }
    LgActClipPln = 1;
    diSectCap(0, box);
    EXPECT_EQ(caps().size(), 1u);
}

TEST_F(CapTest, ProfileCapOverTheWindow) {
    pub->sect.hatchKind = 1;
    // Unlike diSectCap, the profile cap keeps its hatch image at a scale of 0.
    pub->sect.hatchScale = 0;
    EXPECT_EQ(diProfSectCap(), 0);
    EXPECT_TRUE(caps().empty());   // indices still -1
    pub->sect.profIdx[0] = pub->sect.profIdx[1] = 0;
    diProfSectCap();
    ASSERT_EQ(caps().size(), 1u);
    EXPECT_EQ(fileName(caps()[0].image), "MAP002_0.png");
    EXPECT_EQ(caps()[0].width, pub->win->width);
    // A hatch scale of 0 covers the window once.
    EXPECT_EQ(caps()[0].u, 1.0);
    EXPECT_FLOAT_EQ(caps()[0].opacity, 0.999f);
    pub->sect.hatchScale = 10;
    caps().clear();
    diProfSectCap();
    // 32-pixel patterns at a scale of 10 x 0.1: one repeat every 32 pixels.
    EXPECT_NEAR(caps()[0].u, pub->win->width / 32.0, 1e-9);
    // The earlier calls have left drawMode at 1. With no hatch and draw mode 4 nothing is drawn,
    // and the mode must again come out as it went in.
    pub->sect.hatchKind = 0;
    caps().clear();
    EXPECT_EQ(pub->drawMode, 1);
    pub->drawMode = 4;
    diProfSectCap();
    EXPECT_TRUE(caps().empty());
    EXPECT_EQ(pub->drawMode, 4);
}

TEST_F(CapTest, SetupPerPass) {
    DspSectVars& v = pub->sect;
    // The stored pass matters beyond the setup, since diSectCap reads it to choose its colour.
    for (i32 pass = 1; pass <= 5; ++pass) {
        diSectSetup(pass);
        EXPECT_EQ(v.pass, pass);
    }
    pub->dyn.setMode(0);
    diSectSetup(1);
    EXPECT_EQ(v.flags[0], 1);
}
