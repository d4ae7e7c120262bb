// Analysis shading: the range table, the mode order, the cache, the uniforms each kind sends,
// and pictures of surfaces whose analysis is known analytically, with lighting off so that
// the colours are the scale's own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "LU/LuException.h"
#include "disp/QmDispVars.h"
#include "disp/analysis.h"
#include "disp/callbacks.h"
#include "shader_gl_fixture.h"
#include "shaders/shader_layer.h"

namespace {

using disptest::rgba;
using disptest::Rgba;

// Tests analysis shading by writing the shared analysis variables, switching a shader on, drawing
// simple shapes and reading uniforms or pixels back. A test either lists host modes and lets
// diShdrAnalysisOn choose the kind through modeQuery, or names a kind itself with
// diShaderAnalysisOn. Variables have to be set before the switch-on, and identityMatrices has to
// follow it, because it writes to the program then active. The analysis variables, mode list and
// host callback are global, so the fixture sets them up afresh for each of its tests.
DspAnalzVars& az() { return QmDispPubVars::get()->analz; }

// Packs the channels by their order in memory, red first and a zero byte last, so the bytes are
// the same on any machine while the integer is not: pure red is 255 on a little-endian one.
i32 colourWord(int r, int g, int b) {
    const u8 bytes[4] = {u8(r), u8(g), u8(b), 0};
    i32 w = 0;
    std::memcpy(&w, bytes, sizeof w);
    return w;
}

// The modes the host has on.
std::vector<int>& modesOn() {
    static std::vector<int> v;
    return v;
}
// Stands in for the host's callback. The callback carries no context, so the list it searches is a
// function-level static that tests change through modesOn().
i32 modeQuery(i32 mode) {
    for (int m : modesOn())
        if (m == mode) return 1;
    return 0;
}

// One row of the range table: the inputs for a type and the limits expected from them. For types 1
// and 3 the scale acts as a percentage of the maximum, so a mean maximum of 4.0 at scale 25 gives
// -1 to 1.
struct RangeCase {
    int type;
    double gauMax, meanMax;
    int scale;
    double lo, hi;
};

TEST(AnalysisRange, ByType) {
    const RangeCase cases[] = {
        {1, 2.0, 0, 50, -1.0, 1.0}, {1, 2.0, 0, 100, -2.0, 2.0}, {3, 0, 4.0, 25, -1.0, 1.0},
        {2, 0, 0, 0, -90, 90},      {5, 0, 0, 0, -90, 90},        {8, 3, 3, 100, 0, 0},
    };
    for (const RangeCase& c : cases) {
        // Starting each row from defaults keeps the previous row's maxima from influencing it.
        az() = DspAnalzVars{};
        az().LgAnalzTyp = c.type;
        az().LgAnalzGauMax = c.gauMax;
        az().LgAnalzMeanMax = c.meanMax;
        az().LgAnalzScale = c.scale;
        // 7 is not an expected limit in any row, so an output left unwritten fails, also for type
        // 8, which must give 0 and 0 although both maxima are set.
        double lo = 7, hi = 7;
        diAnalzGetMinMax(&lo, &hi);
        EXPECT_DOUBLE_EQ(lo, c.lo) << c.type << " " << c.scale;
        EXPECT_DOUBLE_EQ(hi, c.hi) << c.type << " " << c.scale;
    }
    // The same two limits are given once in order and once swapped; both must come out as 1 to 5.
    for (auto lim : {std::pair<double, double>{1, 5}, {5, 1}}) {
        az() = DspAnalzVars{};
        az().LgAnalzTyp = 9;
        az().QgAnalzThkMax = lim.first;
        az().QgAnalzThkMin = lim.second;
        double lo = 0, hi = 0;
        diAnalzGetMinMax(&lo, &hi);
        EXPECT_EQ(lo, 1);
        EXPECT_EQ(hi, 5);
    }
    az() = DspAnalzVars{};
    az().LgAnalzTyp = 4;
    az().LgAnalzRadMin = 2;
    az().LgAnalzRadMax = 8;
    az().heightRange = 3;
    double lo = 0, hi = 0;
    diAnalzGetMinMax(&lo, &hi);
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 8);
    // Only the type changes here. The radius limits 2 and 8 are still set and must be ignored in
    // favour of plus and minus heightRange.
    az().LgAnalzTyp = 7;
    diAnalzGetMinMax(&lo, &hi);
    EXPECT_EQ(lo, -3);
    EXPECT_EQ(hi, 3);
    // A plain TEST has no fixture to tidy up after it, so the shared variables go back to defaults
    // here.
    az() = DspAnalzVars{};
}

// A square RGB texture of side n from rows of bytes, sampled without filtering.
GLuint rgbTexture(int n, const std::vector<u8>& rgb) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    // The default minifying filter expects mipmaps, and with level 0 alone a larger texture would
    // be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Under GL's default unpack alignment of 4, rows must fill a multiple of four bytes. Sides 64
    // and 4 do, with 192 and 12 bytes; a side of 5 would have 15, and GL would step 16.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, n, n, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return tex;
}

// Gives each test default variables with red and blue as the first two colours, all zones shown,
// no host modes, a black window and culling off.
class Analysis : public shadertest::ShaderGlTest {
protected:
    void SetUp() override {
        shadertest::ShaderGlTest::SetUp();
        // A skip in the base only returns from the base's SetUp, so it is tested here before any
        // GL call is made.
        if (IsSkipped()) return;
        az() = DspAnalzVars{};
        az().LgAnalzClr[0] = colourWord(255, 0, 0);
        az().LgAnalzClr[1] = colourWord(0, 0, 255);
        for (i32& s : az().LgAnalzClrShow) s = 1;
        modesOn().clear();
        LgDspPtrs.dspAnalysisQuery = modeQuery;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Quads then show whichever way they wind, and the mode 11 test can tell that culling was
        // turned on by the switch.
        glDisable(GL_CULL_FACE);
    }
    void TearDown() override {
        // The callback table outlives the test, so the query is taken out again before the base
        // shuts down.
        LgDspPtrs.dspAnalysisQuery = nullptr;
        *LgDspPtrs.dspAlignFlag = 0;
        az() = DspAnalzVars{};
        shadertest::ShaderGlTest::TearDown();
    }
    // The kind's program in use with clip coordinates taken as given.
    static void identityMatrices() {
        const float id[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        for (const char* n : {"qmuModelMat", "qmuModelViewMat", "qmuProjModelViewMat"}) {
            // Programs differ in which of these matrices they use; a location of -1 means this one
            // lacks the name, and it is passed over.
            const GLint at = glGetUniformLocation(LgDspShdrActiveId, n);
            if (at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, id);
        }
    }
    // Reads from the active program and returns component i. The buffer holds four floats, so this
    // suits scalars and vectors up to four components, not matrices.
    static float uniformF(const char* name, int i = 0) {
        float v[4] = {0, 0, 0, 0};
        glGetUniformfv(LgDspShdrActiveId, glGetUniformLocation(LgDspShdrActiveId, name), v);
        return v[i];
    }
    static bool hasUniform(const char* name) { return glGetUniformLocation(LgDspShdrActiveId, name) >= 0; }
    // Looks up with find because indexing the map would insert an empty entry, and tests check the
    // size of the cache.
    static PkDi::Shader* cached(int kind) {
        auto& c = PkDi::shdrAnalysisCache();
        auto it = c.find(kind);
        return it == c.end() ? nullptr : it->second;
    }
    static std::string activeName() {
        for (auto& kv : PkDi::shdrAnalysisCache())
            if (kv.second->Program() && LgDspShdrActiveId && kv.second->IsValid() &&
                LgDspShdrActiveId == static_cast<u32>(kv.second->Program()->id()))
                return kv.second->Name();
        return "";
    }
    // A full-window quad whose vertices carry normal (0, 0, 1) and the given attribute.
    static void quad(const float* z = nullptr) {
        const float xs[4] = {-1, 1, 1, -1}, ys[4] = {-1, -1, 1, 1};
        glBegin(GL_QUADS);
        // The corners run bottom left, bottom right, top right, top left; z, when given, must hold
        // four heights in that order.
        for (int i = 0; i < 4; ++i) vertex(xs[i], ys[i], z ? z[i] : 0.0f, 0, 0, 1);
        glEnd();
    }
    // The front of a unit sphere seen along -z, in rows: normal (0, y, sqrt(1 - y^2)).
    static void sphereRows() {
        const int n = 128;
        glBegin(GL_QUAD_STRIP);
        for (int i = 0; i <= n; ++i) {
            const float y = -1.0f + 2.0f * i / n;
            // Rounding can push 1 - y * y just below zero at the poles; the clamp keeps the square
            // root from giving NaN.
            const float nz = std::sqrt(std::max(0.0f, 1 - y * y));
            vertex(-1, y, 0, 0, y, nz);
            vertex(1, y, 0, 0, y, nz);
        }
        glEnd();
    }
};

// Precedence decides, not the order of the list: {4, 2} gives kind 1 although mode 2 alone gives
// 3, and {9, 6} gives 6 while {7, 9} gives 2. The align flag overrides the modes, giving kind 0
// even with an empty list.
TEST_F(Analysis, ModeOrderPicksTheKind) {
    struct Case {
        std::vector<int> modes;
        bool align;
        int kind;
    };
    const Case cases[] = {
        {{1, 7}, false, 1}, {{3}, false, 1}, {{4, 2}, false, 1}, {{2}, false, 3}, {{5, 7}, false, 3},
        {{7, 9}, false, 2}, {{9, 6}, false, 6}, {{6}, false, 5},  {{1, 7}, true, 0}, {{}, true, 0},
    };
    for (const Case& c : cases) {
        modesOn() = c.modes;
        *LgDspPtrs.dspAlignFlag = c.align ? 1 : 0;
        // Each case starts with no program active, so the one found afterwards was chosen by this
        // switch-on.
        diShdrOff();
        diShdrAnalysisOn();
        ASSERT_NE(cached(c.kind), nullptr) << c.kind;
        EXPECT_EQ(LgDspShdrActiveId, static_cast<u32>(cached(c.kind)->Program()->id())) << c.kind;
    }
}

TEST_F(Analysis, ModeElevenIsTheFaceShaderWithBackFacesCulled) {
    modesOn() = {11};
    diShdrAnalysisOn();
    // Mode 11 is served outside the analysis kinds, so nothing may be added to their cache.
    EXPECT_TRUE(PkDi::shdrAnalysisCache().empty());
    EXPECT_NE(LgDspShdrActiveId, 0u);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    GLint face = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &face);
    EXPECT_EQ(face, GL_BACK);
    modesOn().clear();
    // Switching off first makes the final check meaningful: an id of 0 then shows that the call
    // without modes activated nothing.
    diShdrOff();
    diShdrAnalysisOn();   // no mode: nothing
    EXPECT_EQ(LgDspShdrActiveId, 0u);
}

TEST_F(Analysis, AnUnknownKindThrowsAndLeavesTheCache) {
    diShaderAnalysisOn(1);
    try {
        diShaderAnalysisOn(7);
        FAIL() << "no exception";
    } catch (const LU::LuException& e) {
        EXPECT_STREQ(e.what(), "Unknown analysis shader");
    }
    // The one entry is kind 1 from the first call; the failed request for kind 7 must not leave an
    // empty entry behind.
    EXPECT_EQ(PkDi::shdrAnalysisCache().size(), 1u);
    diShaderAnalysisOn(1);   // the cached object serves again
    EXPECT_EQ(PkDi::shdrAnalysisCache().size(), 1u);
}

// Runs the switch-ons back to back with no diShdrOff between them, so stale uniforms would show.
// At scale 100 the limits equal the maximum itself, first 2, then 3.
TEST_F(Analysis, SwitchedOnFaceByFaceTheProgramFollowsTheState) {
    az().LgAnalzTyp = 1;
    az().LgAnalzGauMax = 2.0;
    az().LgAnalzScale = 100;
    modesOn() = {1};
    diShdrAnalysisOn();
    EXPECT_FLOAT_EQ(uniformF("qmuMaxCurvature"), 2.0f);
    modesOn() = {7};
    diShdrAnalysisOn();   // the height kind, a program of its own, in between
    modesOn() = {1};
    az().LgAnalzGauMax = 3.0;
    diShdrAnalysisOn();
    EXPECT_FLOAT_EQ(uniformF("qmuMaxCurvature"), 3.0f) << "a changed value goes out";
    EXPECT_FLOAT_EQ(uniformF("qmuMinCurvature"), -3.0f);
    // A host value by name, then the same state again: the kind's value is sent back.
    cached(1)->Program()->setUniform("qmuMaxCurvature", 9.0f);
    // Makes sure the host's 9 really reached the program; otherwise the later return to 3 would
    // prove nothing.
    ASSERT_FLOAT_EQ(uniformF("qmuMaxCurvature"), 9.0f);
    diShdrAnalysisOn();
    EXPECT_FLOAT_EQ(uniformF("qmuMaxCurvature"), 3.0f);
    diShdrAnalysisOn();
    EXPECT_FLOAT_EQ(uniformF("qmuMaxCurvature"), 3.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Angles arrive as sines: a draft of -10 goes out as +0.174, 30 as 0.5, and 40 as -0.643 for the
// lower side. Directions are normalised, so (0, 2, 0) gives y = 1.
TEST_F(Analysis, IsophoteSendsCosinesAndTheDirection) {
    az().LgAnalzDrf = -10;
    az().LgAnalzAngle6 = 30;
    az().LgAnalzAngle7 = 40;
    az().heightDir = {0, 2, 0};
    az().isophoteDir = {3, 0, 0};
    modesOn() = {5};
    diShdrAnalysisOn();
    EXPECT_NEAR(uniformF("qmuAngle"), std::sin(10 * M_PI / 180), 1e-6);
    EXPECT_NEAR(uniformF("qmuAngleUp"), 0.5, 1e-6);
    EXPECT_NEAR(uniformF("qmuAngleDown"), -std::sin(40 * M_PI / 180), 1e-6);
    EXPECT_NEAR(uniformF("qmuDirection", 1), 1.0, 1e-6);
    // Mode 2 shares kind 3 but takes isophoteDir in place of heightDir and sends an angle of 0,
    // although LgAnalzDrf still holds -10.
    modesOn() = {2};
    diShdrAnalysisOn();
    EXPECT_NEAR(uniformF("qmuAngle"), 0.0, 1e-6);
    EXPECT_NEAR(uniformF("qmuDirection", 0), 1.0, 1e-6);
}

TEST_F(Analysis, TheLegendSendsClipPlanesOnlyForDraft) {
    az().LgAnalzTyp = 1;
    diShaderAnalysisOn(4);
    PkDi::Shader* legend = cached(4);
    ASSERT_NE(legend, nullptr);
    // Reads the stored values through pointers to the base's members: the object is no Probe.
    struct Probe : PkDi::Shader {
        static size_t values(const PkDi::Shader* s) {
            // Naming the member through Probe satisfies the access check for a protected member,
            // while the resulting pointer belongs to Shader and so applies to any Shader object.
            return (s->*(&Probe::values_)).size();
        }
    };
    // Counted before the type changes, so the later count on the same object shows what type 5
    // adds.
    const size_t plain = Probe::values(legend);
    az().LgAnalzTyp = 5;
    diShaderAnalysisOn(4);
    // Five colours, three angles and the clip-plane values beyond them.
    EXPECT_GT(Probe::values(legend), plain + 8);
    EXPECT_NEAR(uniformF("qmuAngleUp"), 0.0f, 1e-6);
}

// Four equal stripes from colour 1 to colour 2 across a plane tilted 30 degrees about y.
TEST_F(Analysis, HeightBandsAcrossATiltedPlane) {
    // The height range equals the plane's own extent, about 0.577 either way, so the four bands
    // divide the 64 columns into 16 each.
    const float h = std::tan(30 * M_PI / 180);
    az().LgAnalzTyp = 7;
    az().heightRange = h;
    az().heightDir = {0, 0, 1};
    az().LgAnalzBands = 4;
    diShaderAnalysisOn(2);
    identityMatrices();
    const float z[4] = {-h, h, h, -h};
    quad(z);
    diShdrOff();
    const Rgba first = pixel(4, 32), last = pixel(60, 32);
    EXPECT_EQ(first, rgba(255, 0, 0));
    EXPECT_EQ(last, rgba(0, 0, 255));
    // Boundaries at z = -h/2, 0, h/2: columns 16, 32 and 48.
    for (int b : {16, 32, 48}) {
        // The samples stand clear of the boundary: for 16, columns 14 and 17 must differ, while 14
        // and 2 lie in one band and must match.
        EXPECT_NE(pixel(b - 2, 32), pixel(b + 1, 32)) << b;
        EXPECT_EQ(pixel(b - 2, 32), pixel(b - 14, 32)) << b;
    }
}

// Principal curvatures k1 and k2 with the limits that place them on the scale, and the colour
// expected there.
struct CurvatureCase {
    const char* what;
    int type;
    float k1, k2;
    double gauMax, meanMax, radMin, radMax;
    Rgba expect;
};

TEST_F(Analysis, CurvatureOfKnownSurfaces) {
    if (LgDisplayLevel <= 20) GTEST_SKIP() << "only positions and normals reach the shader at level 20";
    // With R = 2 the sphere's Gaussian curvature is 0.25, the maximum, hence blue. The cylinder's
    // is 0, halfway between -0.25 and 0.25, hence green. The cylinder's mean curvature is 0.25,
    // again the maximum, and the sphere's radius of 2 is the lower limit, hence red.
    const double R = 2.0;
    const CurvatureCase cases[] = {
        {"sphere, Gaussian at its maximum", 1, float(1 / R), float(1 / R), 1 / (R * R), 0, 0, 0, rgba(0, 0, 255)},
        {"cylinder, Gaussian 0", 1, float(1 / R), 0, 1 / (R * R), 0, 0, 0, rgba(0, 255, 0)},
        {"cylinder, mean at its maximum", 3, float(1 / R), 0, 0, 1 / (2 * R), 0, 0, rgba(0, 0, 255)},
        {"sphere, radius at the bottom of its range", 4, float(1 / R), float(1 / R), 0, 0, R, 3 * R,
         rgba(255, 0, 0)},
    };
    for (const CurvatureCase& c : cases) {
        az().LgAnalzTyp = c.type;
        az().LgAnalzScale = 100;
        az().LgAnalzGauMax = c.gauMax;
        az().LgAnalzMeanMax = c.meanMax;
        az().LgAnalzRadMin = c.radMin;
        az().LgAnalzRadMax = c.radMax;
        glClear(GL_COLOR_BUFFER_BIT);
        diShaderAnalysisOn(1);
        identityMatrices();
        // Set once outside glBegin, this attribute keeps its value for all four vertices, so the
        // whole quad has one curvature.
        glVertexAttrib2f(3, c.k1, c.k2);
        quad();
        diShdrOff();
        EXPECT_TRUE(disptest::near(pixel(32, 32), c.expect, 2)) << c.what << ": " << pixel(32, 32);
        EXPECT_TRUE(disptest::near(pixel(3, 60), c.expect, 2)) << c.what;
    }
}

TEST_F(Analysis, CurvatureRampInFourBandsGivesStripesAtTheQuarters) {
    if (LgDisplayLevel <= 20) GTEST_SKIP() << "only positions and normals reach the shader at level 20";
    az().LgAnalzTyp = 1;
    az().LgAnalzScale = 100;
    az().LgAnalzGauMax = 1.0;
    az().LgAnalzBands = 4;
    diShaderAnalysisOn(1);
    identityMatrices();
    // Gaussian k1 * k2 with k2 = 1 runs from -1 at the left to 1 at the right.
    const float xs[4] = {-1, 1, 1, -1}, ys[4] = {-1, -1, 1, 1}, k[4] = {-1, 1, 1, -1};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        // The attribute has to precede vertex(), since a vertex takes the values current when it
        // is issued.
        glVertexAttrib2f(3, k[i], 1.0f);
        vertex(xs[i], ys[i], 0, 0, 0, 1);
    }
    glEnd();
    diShdrOff();
    EXPECT_EQ(pixel(4, 32), rgba(255, 0, 0));
    EXPECT_EQ(pixel(60, 32), rgba(0, 0, 255));
    for (int b : {16, 32, 48}) EXPECT_NE(pixel(b - 2, 32), pixel(b + 1, 32)) << b;
    // Columns 18 and 29 both lie in the second band, which spans 16 to 31, so a smooth ramp would
    // fail here.
    EXPECT_EQ(pixel(18, 32), pixel(29, 32));
}

// A sphere from the side, pulled upwards: zones change on the rows R sin(angle) from the centre.
TEST_F(Analysis, DraftZonesOnASphere) {
    // With the pull along y, the sine of the draft angle is the normal's y, and a row lies 32 * y
    // from the centre. The limits of 10 and 30 degrees therefore fall about 5.6 and 16 rows above
    // and below row 32.
    az().LgAnalzTyp = 5;
    az().LgAnalzDrf = 10;
    az().LgAnalzAngle6 = 30;
    az().LgAnalzAngle7 = 30;
    az().heightDir = {0, 1, 0};
    // Listed from the steepest upward zone to the steepest downward one: index 0 shows above 30
    // degrees, index 2 around zero and index 4 below -30.
    const int colours[5][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}};
    for (int i = 0; i < 5; ++i) az().LgAnalzClr[i] = colourWord(colours[i][0], colours[i][1], colours[i][2]);
    modesOn() = {5};
    diShdrAnalysisOn();
    identityMatrices();
    sphereRows();
    diShdrOff();
    const double s10 = 32 * std::sin(10 * M_PI / 180), s30 = 32 * 0.5;
    auto row = [](double off) { return static_cast<int>(32 + off); };
    EXPECT_EQ(pixel(32, row(s30 + 3)), rgba(255, 0, 0));
    EXPECT_EQ(pixel(32, row((s10 + s30) / 2)), rgba(255, 255, 0));
    EXPECT_EQ(pixel(32, 32), rgba(0, 255, 0));
    EXPECT_EQ(pixel(32, row(-(s10 + s30) / 2)), rgba(0, 255, 255));
    EXPECT_EQ(pixel(32, row(-s30 - 3)), rgba(0, 0, 255));
    for (double b : {s30, s10, -s10, -s30})
        EXPECT_NE(pixel(32, row(b) - 1), pixel(32, row(b) + 1)) << b;
    // A show flag of 0 hides its zone.
    az().LgAnalzClrShow[2] = 0;
    // Without this clear the green of the first picture would still stand in the hidden zone,
    // where black is expected.
    glClear(GL_COLOR_BUFFER_BIT);
    diShdrAnalysisOn();
    identityMatrices();
    sphereRows();
    diShdrOff();
    EXPECT_EQ(pixel(32, 32), rgba(0, 0, 0));
    EXPECT_EQ(pixel(32, row(-s30 - 3)), rgba(0, 0, 255));
}

// Thickness limits in either order give the same picture.
TEST_F(Analysis, ThicknessLimitsInEitherOrder) {
    if (LgDisplayLevel <= 20) GTEST_SKIP() << "only positions and normals reach the shader at level 20";
    std::vector<Rgba> pictures[2];
    const std::pair<double, double> limits[2] = {{5, 1}, {1, 5}};
    az().LgAnalzTyp = 9;
    az().LgAnalzBands = 4;
    for (int p = 0; p < 2; ++p) {
        az().QgAnalzThkMax = limits[p].first;
        az().QgAnalzThkMin = limits[p].second;
        glClear(GL_COLOR_BUFFER_BIT);
        diShaderAnalysisOn(6);
        identityMatrices();
        const float xs[4] = {-1, 1, 1, -1}, ys[4] = {-1, -1, 1, 1}, t[4] = {1, 5, 5, 1};
        glBegin(GL_QUADS);
        for (int i = 0; i < 4; ++i) {
            // Attribute 4 carries the thickness, running from 1 at the left edge to 5 at the
            // right, which spans the limits exactly.
            glVertexAttrib1f(4, t[i]);
            vertex(xs[i], ys[i], 0, 0, 0, 1);
        }
        glEnd();
        diShdrOff();
        pictures[p] = pixels();
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    // Pixels are stored row by row, 64 to a row, so this is column 4 of row 32, in the thinnest
    // band.
    EXPECT_EQ(pictures[0][32 * 64 + 4], rgba(255, 0, 0));
}

// Zebra: a stripe texture stored as the environment map. A cylinder whose axis runs up the
// window shows stripes across it, constant along the axis; a flat face shows one colour.
TEST_F(Analysis, ZebraStripesFollowACylindersAxis) {
    // Stripes are four texels wide, black first, and the same in every row, so only the horizontal
    // map coordinate affects the colour.
    std::vector<u8> stripes(64 * 64 * 3);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int k = 0; k < 3; ++k) stripes[(y * 64 + x) * 3 + k] = (x / 4) % 2 ? 255 : 0;
    const GLuint tex = rgbTexture(64, stripes);
    az().envMapTex = tex;
    az().LgAnalzZClr = colourWord(255, 0, 255);
    modesOn() = {6};
    diShdrAnalysisOn();
    identityMatrices();
    const int n = 64;
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= n; ++i) {
        const float x = -1.0f + 2.0f * i / n;
        // The normal (x, 0, nz) turns only about the vertical axis, giving the visible half of a
        // cylinder across the window.
        const float nz = std::sqrt(std::max(0.0f, 1 - x * x));
        vertex(x, -1, 0, x, 0, nz);
        vertex(x, 1, 0, x, 0, nz);
    }
    glEnd();
    diShdrOff();
    int changes = 0;
    // Counts colour changes along the middle row. The next loop then compares rows 5 and 60 with
    // that row to show the stripes do not vary along the axis.
    for (int x = 1; x < 64; ++x) changes += pixel(x, 32) != pixel(x - 1, 32);
    EXPECT_GE(changes, 4);
    for (int x : {10, 25, 40, 55})
        for (int y : {5, 60}) EXPECT_EQ(pixel(x, y), pixel(x, 32)) << x << " " << y;

    glClear(GL_COLOR_BUFFER_BIT);
    diShdrAnalysisOn();
    identityMatrices();
    quad();
    diShdrOff();
    const std::vector<Rgba> flat = pixels();
    for (const Rgba& p : flat) ASSERT_EQ(p, flat[0]);
    glDeleteTextures(1, &tex);
}

// A face looking at the viewer reads the middle of the map: a light map shows the lit face,
// a dark one the zebra colour.
TEST_F(Analysis, ZebraShowsTheFaceWhereTheMapIsLightAndItsColourWhereDark) {
    DspFaceVars& f = QmDispPubVars::get()->face;
    // The face belongs to the shared display state and this fixture's TearDown does not put it
    // back, so a copy is kept.
    const DspFaceVars saved = f;
    f.front = {0, 1, 0};
    f.diffuse = 1.0f;
    f.emission = 1.0f;   // lit green without a light
    f.transparency = 0.0f;
    az().LgAnalzZClr = colourWord(255, 0, 255);
    az().LgAnalZRefl = 0;
    modesOn() = {6};
    Rgba shown[2];
    // The map's brightness doubles as the index into shown: 0 for the black map, 1 for the white
    // one.
    for (int light : {0, 1}) {
        const std::vector<u8> map(4 * 4 * 3, light ? 255 : 0);
        const GLuint tex = rgbTexture(4, map);
        az().envMapTex = tex;
        glClear(GL_COLOR_BUFFER_BIT);
        diShdrAnalysisOn();
        identityMatrices();
        quad();
        diShdrOff();
        shown[light] = pixel(32, 32);
        diShdrDelAllShaders();
        glDeleteTextures(1, &tex);
    }
    f = saved;
    EXPECT_EQ(shown[1], rgba(0, 255, 0)) << "light: the lit face";
    EXPECT_EQ(shown[0], rgba(255, 0, 255)) << "dark: the zebra colour";
}

// The legend's colour at a value is the curvature colour at that value.
TEST_F(Analysis, TheLegendMatchesTheCurvatureScale) {
    if (LgDisplayLevel <= 20) GTEST_SKIP() << "only positions and normals reach the shader at level 20";
    az().LgAnalzTyp = 1;
    az().LgAnalzScale = 100;
    az().LgAnalzGauMax = 1.0;
    // The legend runs 0 to 1 in the left half; the curvature -1 to 1 in the right half.
    diShaderAnalysisOn(4);
    identityMatrices();
    const float xs[4] = {-1, 0, 0, -1}, ys[4] = {-1, -1, 1, 1}, s[4] = {0, 1, 1, 0};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        if (LgDisplayLevel > 20) glVertexAttrib2f(2, s[i], 0);
        else glTexCoord2f(s[i], 0);
        vertex(xs[i], ys[i], 0, 0, 0, 1);
    }
    glEnd();
    diShaderAnalysisOn(1);
    identityMatrices();
    // Curvature runs over its whole range in 32 columns, as the legend does on the left. Column 2
    // is about 8% along the legend, and column 34 has curvature -0.84, also 8% along its scale.
    const float cx[4] = {0, 1, 1, 0}, k[4] = {-1, 1, 1, -1};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        glVertexAttrib2f(3, k[i], 1.0f);
        vertex(cx[i], ys[i], 0, 0, 0, 1);
    }
    glEnd();
    diShdrOff();
    for (int x = 2; x < 32; x += 5) EXPECT_TRUE(disptest::near(pixel(x, 32), pixel(x + 32, 32), 3)) << x;
    // Rules out two halves that agree only because each is a single flat colour.
    EXPECT_NE(pixel(2, 32), pixel(28, 32));
}

}  // namespace
