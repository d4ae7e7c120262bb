/*
 * Checks how light records turn into GL lights, first by reading light parameters back and then by
 * drawing a sphere and finding where it is bright. The first group calls diGLDevSetLight directly
 * under a known model-view. The sphere group installs the same function as the device entry and
 * reaches it through diSetLite, along with the library's view and material calls. GL fixes a
 * light's position with the model-view current when the light is given, so the view has to be in
 * place before the lights are set.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "attrib_gl_fixture.h"
#include "disp/attrib.h"
#include "disp/lights.h"
#include "disp/passes.h"
#include "disp/vbo.h"

namespace {
using attribtest::AttribGlTest;
using attribtest::lightRec;
using disptest::Rgba;

// The caller provides room for four floats, as positions and colours both fill all of them.
void v4(GLenum light, GLenum what, float* out) { glGetLightfv(light, what, out); }

class LightEntry : public AttribGlTest {
protected:
    void SetUp() override {
        AttribGlTest::SetUp();
        glMatrixMode(GL_MODELVIEW);
        // Under the identity a position reads back just as it was given, so any turn seen in a
        // test is the test's own.
        glLoadIdentity();
    }
    void TearDown() override {
        // The level is a global that one test raises to 32, and it would otherwise carry over into
        // the tests that follow.
        LgDisplayLevel = 15;
        AttribGlTest::TearDown();
    }
};

// Lights of kind 1 take no GL light of their own. Their intensities are summed into the global
// ambient: 0.3 + 0.9 = 1.2, which is held to 1.
TEST_F(LightEntry, AmbientLightsAddUpToTheGlobalAmbient) {
    const DlightRec dim = lightRec(1, 0.3f);
    diGLDevSetLight(0, &dim);
    DlightRec bright = lightRec(1, 0.9f);
    diGLDevSetLight(1, &bright);
    float a[4];
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, a);
    EXPECT_FLOAT_EQ(a[0], 1.0f) << "limited to 1";
    EXPECT_FLOAT_EQ(a[3], 1.0f);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    // The sum has to be formed again from the lights that are left. Taking 0.9 off the limited
    // value of 1 would give 0.1, not 0.3.
    bright.on = 0;
    diGLDevSetLight(1, &bright);
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, a);
    EXPECT_NEAR(a[0], 0.3f, 1e-6);
    EXPECT_NEAR(a[2], 0.3f, 1e-6);
    DlightRec point = lightRec(3, 1.0f);
    diGLDevSetLight(0, &point);
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, a);
    EXPECT_FLOAT_EQ(a[0], 0.0f) << "an ambient light given another kind leaves the sum";
}

TEST_F(LightEntry, KindsGivePositionsInWorldOrEyeSpace) {
    // A model-view turned 90 degrees about z: world-fixed positions turn with it.
    glRotatef(90, 0, 0, 1);
    float p[4];

    DlightRec world = lightRec(2, 1.0f);
    world.dir[0] = -1.0f;   // shines along -x, so the light sits at +x
    diGLDevSetLight(0, &world);
    // The position is the reversed direction, (1, 0, 0), which the model-view turns to (0, 1, 0).
    // A fourth component of 0 tells GL that the light is infinitely far away.
    v4(GL_LIGHT0, GL_POSITION, p);
    EXPECT_NEAR(p[0], 0.0f, 1e-6);
    EXPECT_NEAR(p[1], 1.0f, 1e-6);
    EXPECT_EQ(p[3], 0.0f);

    // Same direction, other kind: this one must not pass through the turned model-view, so it
    // stays at +x.
    DlightRec eyeDir = world;
    eyeDir.kind = 6;
    diGLDevSetLight(1, &eyeDir);
    v4(GL_LIGHT1, GL_POSITION, p);
    EXPECT_NEAR(p[0], 1.0f, 1e-6) << "fixed to the eye";
    EXPECT_NEAR(p[1], 0.0f, 1e-6);

    DlightRec eye = lightRec(5, 1.0f);
    eye.dir[0] = 0.7f;   // ignored: the eye light has its own direction
    diGLDevSetLight(2, &eye);
    v4(GL_LIGHT2, GL_POSITION, p);
    // The expected numbers are (-1, 1, 5) divided by its length, the root of 27 or about 5.196.
    EXPECT_NEAR(p[0], -0.19245f, 1e-5);
    EXPECT_NEAR(p[1], 0.19245f, 1e-5);
    EXPECT_NEAR(p[2], 0.96225f, 1e-5);

    DlightRec point = lightRec(3, 1.0f);
    point.pos[0] = 2.0f;
    point.attLinear = 0.5f;
    point.attQuad = 0.25f;
    diGLDevSetLight(3, &point);
    v4(GL_LIGHT3, GL_POSITION, p);
    // The point at x = 2 is turned onto the y axis. Its fourth component is 1, so it has a real
    // place and the attenuation applies.
    EXPECT_NEAR(p[1], 2.0f, 1e-6);
    EXPECT_EQ(p[3], 1.0f);
    glGetLightfv(GL_LIGHT3, GL_LINEAR_ATTENUATION, p);
    EXPECT_EQ(p[0], 0.5f);
    glGetLightfv(GL_LIGHT3, GL_QUADRATIC_ATTENUATION, p);
    EXPECT_EQ(p[0], 0.25f);
    glGetLightfv(GL_LIGHT3, GL_SPOT_CUTOFF, p);
    // In GL a cut-off of 180 means no cone, so the light shines in all directions.
    EXPECT_EQ(p[0], 180.0f);

    DlightRec spot = lightRec(4, 1.0f);
    spot.spotAngle = 60.0f;
    spot.spotExponent = 8.0f;
    spot.dir[2] = -1.0f;
    diGLDevSetLight(4, &spot);
    glGetLightfv(GL_LIGHT4, GL_SPOT_CUTOFF, p);
    // GL measures the cut-off from the axis to the edge of the cone, so 60 degrees across become
    // 30.
    EXPECT_EQ(p[0], 30.0f) << "half the full cone";
    glGetLightfv(GL_LIGHT4, GL_SPOT_EXPONENT, p);
    EXPECT_EQ(p[0], 8.0f);
    v4(GL_LIGHT4, GL_POSITION, p);
    EXPECT_EQ(p[3], 1.0f);

    DlightRec eyeSpot = spot;
    eyeSpot.kind = 7;
    eyeSpot.pos[0] = 3.0f;
    diGLDevSetLight(5, &eyeSpot);
    v4(GL_LIGHT5, GL_POSITION, p);
    // The x of 3 is kept despite the turned model-view, where kind 3 had its position moved to y.
    EXPECT_NEAR(p[0], 3.0f, 1e-6);
    EXPECT_EQ(p[3], 0.0f);
    glGetLightfv(GL_LIGHT5, GL_SPOT_CUTOFF, p);
    EXPECT_EQ(p[0], 30.0f);
    // All six were set one after another, so this also shows that setting one light does not
    // switch off another.
    for (GLenum l : {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2, GL_LIGHT3, GL_LIGHT4, GL_LIGHT5}) EXPECT_TRUE(glIsEnabled(l));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(LightEntry, ColourSpecularAndSwitchingOff) {
    DlightRec L = lightRec(6, 0.5f);
    L.color[1] = 0;
    diGLDevSetLight(7, &L);
    float c[4];
    v4(GL_LIGHT7, GL_DIFFUSE, c);
    EXPECT_NEAR(c[0], 0.5f, 1e-6);
    EXPECT_EQ(c[1], 0.0f);
    EXPECT_EQ(c[3], 1.0f);
    v4(GL_LIGHT7, GL_SPECULAR, c);
    EXPECT_NEAR(c[0], 0.5f, 1e-6);
    // Without specular the colour goes to black but alpha stays at 1. The value must be sent again
    // and not left out, since GL would keep the earlier 0.5.
    L.noSpecular = 1;
    diGLDevSetLight(7, &L);
    v4(GL_LIGHT7, GL_SPECULAR, c);
    EXPECT_EQ(c[0], 0.0f);
    EXPECT_EQ(c[3], 1.0f);
    L.on = 0;
    diGLDevSetLight(7, &L);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT7));
}

TEST_F(LightEntry, ShadersLightTheSceneFromLevel32) {
    // The record is switched on, yet from this level the GL light must stay off.
    LgDisplayLevel = 32;
    DlightRec L = lightRec(6, 1.0f);
    diGLDevSetLight(0, &L);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
}

// ---------------------------------------------------------------------------------------------
// A lit sphere, drawn under the library's view, material and lights.

void drawSphere() {
    // The sphere has radius 1 and its centre at the origin, so each vertex serves as its own
    // normal.
    const int stacks = 32, slices = 48;
    auto pt = [](int i, int j) {
        const double th = M_PI * i / stacks, ph = 2 * M_PI * j / slices;
        return std::array<double, 3>{std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
    };
    glBegin(GL_TRIANGLES);
    auto tri = [](const std::array<double, 3>& p, const std::array<double, 3>& q, const std::array<double, 3>& r) {
        // Counter-clockwise seen from outside.
        const double n[3] = {(q[1] - p[1]) * (r[2] - p[2]) - (q[2] - p[2]) * (r[1] - p[1]),
                             (q[2] - p[2]) * (r[0] - p[0]) - (q[0] - p[0]) * (r[2] - p[2]),
                             (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])};
        // A cross product pointing towards the centre means the corners run clockwise from
        // outside, and q and r are then swapped.
        const bool flip = n[0] * p[0] + n[1] * p[1] + n[2] * p[2] < 0;
        for (const auto* v : {&p, flip ? &r : &q, flip ? &q : &r}) {
            glNormal3dv(v->data());
            glVertex3dv(v->data());
        }
    };
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            // At the poles two of the four corners coincide, so one of the two triangles has
            // practically no area and draws nothing.
            const auto a = pt(i, j), b = pt(i + 1, j), c = pt(i + 1, j + 1), d = pt(i, j + 1);
            tri(a, b, c);
            tri(a, c, d);
        }
    glEnd();
}

// The sum of the three channels, from 0 to 765.
int lum(const Rgba& p) { return p.r + p.g + p.b; }

class LitSphere : public AttribGlTest {
protected:
    void SetUp() override {
        AttribGlTest::SetUp();
        LgDspUtil = {diLighting_GL_15, ddSetAt_Face};
        // The device entry must be in place before the loop below, which sends a record for each
        // light through diSetLite.
        pub()->dev.dev.devSetLight = diGLDevSetLight;
        fullView(64, 64, 2.4f);
        applyView();
        // Every slot gets a record that is switched off, so a test sees only the lights it sets
        // itself.
        for (int i = 0; i < kMaxLights; ++i) {
            DlightRec off = lightRec(6, 1.0f);
            off.on = 0;
            diSetLite(i, &off);
        }
    }
    // Draws the sphere in the opaque face pass with a white matte material.
    std::vector<Rgba> render() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The pass is set up first, then the material, then the sphere is drawn, so that the
        // material is applied within the pass.
        diDrawSetupFaceOpaque();
        DfaceDspAt m;
        std::memset(&m, 0, sizeof m);
        m.diffuse = 100;
        m.front = m.back = m.specColor = {255, 255, 255};
        diSetAt_Face(&m);
        drawSphere();
        return pixels();
    }
    // The direction, as an angle in degrees, from the centre to the brightest part.
    static double brightestAngle(const std::vector<Rgba>& px) {
        // Adds up the offsets from the image centre of all pixels within 5 percent of the
        // brightest, so a broad or saturated patch yields its middle. Only the direction of the
        // sum matters, so it is not divided by the count.
        int best = 0;
        for (const Rgba& p : px) best = std::max(best, lum(p));
        double sx = 0, sy = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (lum(px[y * 64 + x]) >= best * 0.95) {
                    sx += x + 0.5 - 32;
                    sy += y + 0.5 - 32;
                }
        return std::atan2(sy, sx) * 180 / M_PI;
    }
    static double angleDiff(double a, double b) {
        // Goes the short way round: 350 and 10 differ by 340, which becomes 20.
        double d = std::fmod(std::fabs(a - b), 360.0);
        return d > 180 ? 360 - d : d;
    }
    // Light i of eight from (cos, sin, 1): in front of the sphere, to one side.
    static DlightRec ringLight(int i, float intensity) {
        DlightRec L = lightRec(6, intensity);
        const double th = i * 45.0 * M_PI / 180;
        // The vector (cos, sin, 1) has length root 2, and dividing by that makes it a unit vector.
        // The signs are reversed because a record holds the way the light shines: light 2 comes
        // from (0, 1, 1) and shines along (0, -1, -1).
        const double s = std::sqrt(2.0);
        L.dir[0] = static_cast<float>(-std::cos(th) / s);
        L.dir[1] = static_cast<float>(-std::sin(th) / s);
        L.dir[2] = static_cast<float>(-1 / s);
        return L;
    }
};

TEST_F(LitSphere, EachOfTheEightLightsShadesItsSide) {
    for (int i = 0; i < kMaxLights; ++i) {
        // Lights from earlier rounds are switched off, so only light i shades the sphere.
        for (int k = 0; k < kMaxLights; ++k) diSwLite(k, 0);
        const DlightRec L = ringLight(i, 1.0f);
        diSetLite(i, &L);
        const std::vector<Rgba> px = render();
        EXPECT_LT(angleDiff(brightestAngle(px), i * 45.0), 20.0) << "light " << i;
        const double th = i * 45.0 * M_PI / 180;
        auto at = [&](double sgn) {
            // An extent of 2.4 over 64 pixels gives the sphere a radius of about 27 pixels. 18
            // from the centre is well inside it, on the lit side for sgn = 1 and opposite for -1.
            const int x = static_cast<int>(32 + sgn * 18 * std::cos(th)), y = static_cast<int>(32 + sgn * 18 * std::sin(th));
            return lum(px[y * 64 + x]);
        };
        EXPECT_GT(at(1), at(-1) + 150) << "the lit side is brighter than the far side, light " << i;
        EXPECT_EQ(lum(px[0]), 0) << "the background stays";
    }
}

TEST_F(LitSphere, AllEightTogetherLightEverySide) {
    const std::vector<Rgba> dark = render();
    for (int i = 0; i < kMaxLights; ++i) {
        const DlightRec L = ringLight(i, 0.4f);
        diSetLite(i, &L);
    }
    const std::vector<Rgba> lit = render();
    for (int i = 0; i < kMaxLights; ++i) {
        const double th = i * 45.0 * M_PI / 180;
        const int x = static_cast<int>(32 + 18 * std::cos(th)), y = static_cast<int>(32 + 18 * std::sin(th));
        EXPECT_GT(lum(lit[y * 64 + x]), lum(dark[y * 64 + x]) + 150) << "side " << i;
    }
    // The front faces each light at 45 degrees and gets about 0.4 * 0.71 = 0.28 from it. Eight of
    // those exceed 1, so the centre saturates.
    EXPECT_GT(lum(lit[32 * 64 + 32]), 600) << "the front gets every light";
}

TEST_F(LitSphere, WorldLightsTurnWithTheViewEyeLightsDoNot) {
    // The view looks at the sphere from behind: world +x appears on the left.
    DviewRec* v = pub()->curVu;
    v->orient.ident = 0;
    v->orient.m[0][0] = -1;
    v->orient.m[2][2] = -1;
    // The turned view is applied before the lights are set, since lights of kind 2 are placed
    // through it.
    applyView();
    for (u8 kind : {6, 2}) {
        for (int k = 0; k < kMaxLights; ++k) diSwLite(k, 0);
        DlightRec L = lightRec(kind, 1.0f);
        L.dir[0] = -1.0f;   // light from +x (of the eye or of the world)
        diSetLite(0, &L);
        const std::vector<Rgba> px = render();
        EXPECT_LT(angleDiff(brightestAngle(px), kind == 6 ? 0.0 : 180.0), 20.0) << "kind " << int(kind);
    }
}

TEST_F(LitSphere, AmbientLightShadesEvenly) {
    for (int i : {0, 1}) {
        const DlightRec L = lightRec(1, 1.0f);
        diSetLite(i, &L);
    }
    const std::vector<Rgba> px = render();
    const Rgba centre = px[32 * 64 + 32];
    EXPECT_GT(lum(centre), 0);
    // The steps run along the diagonal, at most 15 * 1.41 = 21 pixels from the centre and so still
    // on the sphere. One step of rounding is allowed.
    for (int d : {-15, -5, 5, 15}) EXPECT_TRUE(disptest::near(px[(32 + d) * 64 + 32 + d], centre, 1)) << d;
}

TEST_F(LitSphere, TemporaryEyeLightLightsTheFront) {
    const std::vector<Rgba> dark = render();
    EXPECT_EQ(diEyeLiteTmp(1), 1);
    const std::vector<Rgba> on = render();
    EXPECT_GT(lum(on[32 * 64 + 32]), 600);
    // Ending the temporary light brings back what the slot had stored, here the switched-off
    // record from SetUp, so the picture must be as dark as before.
    EXPECT_EQ(diEyeLiteTmp(0), 1);
    const std::vector<Rgba> off = render();
    EXPECT_EQ(lum(off[32 * 64 + 32]), lum(dark[32 * 64 + 32])) << "the slot's stored record is off";
}

}  // namespace
