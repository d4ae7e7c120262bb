#include <gtest/gtest.h>

#include <cmath>

#include "../draw/solid_gl_fixture.h"
#include "disp/DynSection.h"
#include "disp/do.h"
#include "disp/globals.h"
#include "disp/matrix.h"
#include "disp/passes.h"
#include "disp/sectcap.h"

using disptest::rgba;
using disptest::Rgba;
using solidtest::SolidGl;

namespace {

const Rgba kBack = rgba(0, 0, 200);

// The lit cap colour (red with a little white highlight), the black hatch lines and what
// the linear filter mixes of them.
bool isCapOrHatch(const Rgba& p) { return p.r >= p.g + 20 - (p.r < 60) * 20 && p.g == p.b && p.g < 90; }
bool isCap(const Rgba& p) { return isCapOrHatch(p) && p.r > 150; }
bool isHatch(const Rgba& p) { return isCapOrHatch(p) && p.r < 60; }
bool isInterference(const Rgba& p) { return p.r > 150 && p.g > 150 && p.b < 60; }
bool isCube(const Rgba& p) { return p.g > 100 && p.r < 60; }

// A host's capping passes over a model of cubes of edge 10 (size 10 / 0.3), cut by the
// plane z = 0 of a one-plane section, clipped by the host with the table's equation.
class CapGl : public SolidGl {
protected:
    void SetUp() override {
        SolidGl::SetUp();
        QmGLClearColor(kBack.r / 255.0f, kBack.g / 255.0f, kBack.b / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        light(0, 0, 1);
        DynSection& s = pub->dyn;
        s.setEnabled(1);
        s.setMode(0);
        s.setActivePlane(0);
        s.setWorldMatrix(LgIdentMat);
        s.reset();
        s.setPlaneOffset(0, 0);
        DspSectVars& v = pub->sect;
        v.capColor1 = _Dcolor{255, 0, 0};
        v.interfColor = _Dcolor{255, 255, 0};
        v.capOpacity = 100;
        v.hatchKind = 2;
        v.hatchScale = 1;
    }
    void TearDown() override {
        diAltClipPlaneSet(0, nullptr);
        diClipSetBuff(0);
        pub->dyn.setEnabled(0);
        pub->dyn.reset();
        SolidGl::TearDown();
    }
    void drawModel() {
        for (const _Dmatrix3& m : cubes_) {
            DsolidRec c{};
            c.at = DwireAt{0, 0, 255, 0, 5, 1};
            c.size = float(10 / (0.015 * kAcross));
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 4; ++k) c.xf[r][k] = m.m[r][k];
            doMarker3(&c);
        }
    }
    void clip(bool on) {
        const _Dplanef& p = pub->sect.planes[0];
        const double eq[4] = {p.a, p.b, p.c, p.d};
        diAltClipPlaneSet(0, on ? eq : nullptr);
    }
    // Passes 1 to 3 (and 5), then the model drawn as usual under the clip plane.
    void capPasses(bool interference) {
        diSectStart();
        diSectSelectPlanes();
        clip(true);
        for (i32 pass : {1, 2}) {
            diSectSetup(pass);
            diClipSetBuff(pass);
            drawModel();
        }
        clip(false);
        const double box[6] = {-10, 10, -10, 10, -10, 10};
        diSectSetup(3);
        diClipSetBuff(3);
        diSectCap(0, box);
        if (interference) {
            diSectSetup(5);
            diClipSetBuff(5);
            diSectCap(0, box);
        }
        diClipSetBuff(0);
        QmGLCullFace(0);
        clip(true);
        drawModel();
        clip(false);
    }
    std::vector<_Dmatrix3> cubes_;
};

_Dmatrix3 place(double x, double turnY) {
    _Dmatrix3 m = LgIdentMat;
    m.ident = 0;
    diRotMat(0, 1, 0, turnY, &m);
    m.m[0][3] = x;
    return m;
}

}  // namespace

TEST_F(CapGl, CutCubeIsClosedByAHatchedCap) {
    cubes_ = {place(0, M_PI / 6)};
    capPasses(false);
    // Inside the cut: the cap colour and the hatch lines, nothing else.
    int cap = 0, hatch = 0;
    for (double x = -4; x <= 4; x += 0.25)
        for (double y = -4; y <= 4; y += 0.25) {
            const Rgba p = at(x, y);
            EXPECT_TRUE(isCapOrHatch(p)) << x << "," << y << ": " << p;
            cap += isCap(p);
            hatch += isHatch(p);
        }
    EXPECT_GT(cap, 200);
    EXPECT_GT(hatch, 20);
    // The turned cube reaches x = +-6.8; its part beyond the plane lies right of the cut
    // (x > 5.8) and is gone, the kept part left of it shows.
    EXPECT_EQ(at(6.4, 0), kBack);
    EXPECT_TRUE(isCube(at(-6.4, 0))) << at(-6.4, 0);
    EXPECT_EQ(at(8.5, 0), kBack);
    EXPECT_EQ(at(0, 7), kBack);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(CapGl, OverlappingCubesShowTheInterferenceColour) {
    cubes_ = {place(-3, 0), place(3, 0)};
    capPasses(true);
    EXPECT_TRUE(isInterference(at(0, 1)) || isHatch(at(0, 1))) << at(0, 1);
    int interf = 0;
    for (double y = -4; y <= 4; y += 0.5) interf += isInterference(at(0.5, y));
    EXPECT_GT(interf, 8);
    // Where only one cube is cut, the cap colour.
    int cap = 0;
    for (double y = -4; y <= 4; y += 0.5) cap += isCap(at(-6, y));
    EXPECT_GT(cap, 8);
    EXPECT_EQ(at(9, 0), kBack);
}
