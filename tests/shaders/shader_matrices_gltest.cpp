// A face through the Face kind covers the pixels, in the colours, of the same face through the
// screen's fixed-function path, for every kind of view.
#include <gtest/gtest.h>

#include <cmath>

#include "entity_fixture.h"
#include "disp/vbo.h"
#include "white_light.h"

namespace {

using shadertest::EntityGlTest;

struct ViewCase {
    // Becomes the suffix of the test's name through the generator at the end, so each must be
    // unique and hold only letters, digits and underscores.
    const char* what;
    int width, height;
    bool perspective, clipMode;
};

const ViewCase kViews[] = {
    {"parallel", 64, 64, false, false},
    {"parallel_clip_mode", 64, 64, false, true},
    {"perspective", 64, 64, true, false},
    {"wide", 96, 48, false, false},
    {"tall", 48, 96, true, false},
};

class AgainstFixedFunction : public EntityGlTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    void SetUp() override {
        EntityGlTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so this check stops the
        // rest of the setup from running in a skipped test.
        if (IsSkipped()) return;
        const ViewCase& c = GetParam();
        makeCurrent(c.width, c.height);
        QmGLResetStates();
        DviewRec* v = fullView(c.width, c.height, 4.0f);
        v->perspective = c.perspective;
        v->clipMode = c.clipMode;
        // An oblique view, so that rotation and depth terms all count.
        const double a = 0.5, b = 0.3;
        // The 3 x 3 part is a turn of -0.3 radians about x followed by one of 0.5 about y, and the
        // fourth column is an offset. The third column comes to about (0.46, 0.30, 0.84).
        v->orient = {0, {0, 0, 0},
                     {{std::cos(a), -std::sin(a) * std::sin(b), std::sin(a) * std::cos(b), 0.3},
                      {0, std::cos(b), std::sin(b), -0.2},
                      {-std::sin(a), -std::cos(a) * std::sin(b), std::cos(a) * std::cos(b), 0.1}}};
        if (c.perspective) {
            v->eye = 20.0f;
            v->front = 5.0f;
            v->back = -5.0f;
        }
        applyView();
        DspFaceVars& f = pub()->face;
        f.front = {0.2f, 0.6f, 1.0f};
        f.back = {1.0f, 0.1f, 0.1f};
        f.diffuse = 0.8f;
        f.specular = 0.0f;
        f.emission = 0.0f;
        f.transparency = 0.0f;
        disptest::soleWhiteLight(pub(), 0.3f, -0.4f, -1.0f, 0.8f);
        DlightRec& A = pub()->lights[1];
        A = DlightRec{};
        A.on = 1;
        A.kind = 1;
        A.color[0] = A.color[1] = A.color[2] = 255;
        A.intensity = 0.5f;
        glEnable(GL_DEPTH_TEST);
    }
    // The quad at z = 0 of the world, 2 units a side, facing +z; fed as the level's vertex
    // stage reads it when a shader is on, by glNormal and glVertex otherwise.
    void quad(bool shader) {
        // Counter-clockwise seen from +z, in agreement with the normal. Two-sided lighting picks
        // the side by winding, so the reverse order would show the back colour in drawFixed.
        const float p[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        glBegin(GL_QUADS);
        for (const auto& q : p) {
            if (shader)
                vertex(q[0], q[1], 0, 0, 0, 1);
            else {
                glNormal3f(0, 0, 1);
                glVertex3f(q[0], q[1], 0);
            }
        }
        glEnd();
    }
    std::vector<disptest::Rgba> drawFixed() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const i32 level = LgDisplayLevel;
        LgDisplayLevel = 21;   // the screen leaves lights to the shaders at 32
        for (int i = 0; i < kMaxLights; ++i) diGLDevSetLight(i, &pub()->lights[i]);
        // Only the light calls run at the lowered level; the material and the draw see the real
        // one.
        LgDisplayLevel = level;
        ddSetAt_Face();
        // Without this GL lights a back face with the front material, and the test from behind
        // would get the front colour here.
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
        QmGLLighting(1);
        quad(false);
        QmGLLighting(0);
        return pixels();
    }
    // Sends no light or material itself, unlike drawFixed: both have to reach the program from the
    // display state through diShaderOn.
    std::vector<disptest::Rgba> drawShaded() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        diShaderOn(static_cast<i32>(PkDi::LeShaderType::Face));
        quad(true);
        diShaderOff();
        return pixels();
    }
};

TEST_P(AgainstFixedFunction, ProjectionTimesModelViewIsTheScreens) {
    double P[16], M[16];
    glGetDoublev(GL_PROJECTION_MATRIX, P);
    glGetDoublev(GL_MODELVIEW_MATRIX, M);
    diShaderOn(6);
    float out[16];
    // Filled with a marker first, so that an entry the call leaves unwritten fails the comparison.
    for (float& o : out) o = -7.0f;
    diShdrMat_ProjModelView(out);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double want = 0;
            // GL matrices are stored by columns, entry (r, c) at c * 4 + r, so this is P times M.
            // Row 0, column 3 is P[0]*M[12] + P[4]*M[13] + P[8]*M[14] + P[12]*M[15], compared with
            // out[12].
            for (int k = 0; k < 4; ++k) want += P[k * 4 + r] * M[c * 4 + k];
            // The allowance grows with the value, as float rounding does: 1e-5 for an expected 0,
            // 2.1e-4 for 20.
            EXPECT_NEAR(out[c * 4 + r], want, 1e-5 * (1 + std::fabs(want))) << "row " << r << " column " << c;
        }
    diShaderOff();
    float untouched[16] = {};
    diShdrMat_ProjModelView(untouched);
    EXPECT_EQ(untouched[0], 0.0f) << "no shader on: the array is left alone";
}

TEST_P(AgainstFixedFunction, TheFaceKindCoversTheSamePixelsInTheSameColours) {
    const std::vector<disptest::Rgba> fixed = drawFixed();
    const std::vector<disptest::Rgba> shaded = drawShaded();
    ASSERT_EQ(fixed.size(), shaded.size());
    const int w = gl_.width();
    int covered = 0, coverageDiff = 0, colourDiff = 0;
    for (size_t i = 0; i < fixed.size(); ++i) {
        // Covered means different from the black clear colour, so the lights and the face colours
        // must never give pure black on the quad.
        const bool a = fixed[i] != disptest::rgba(0, 0, 0), b = shaded[i] != disptest::rgba(0, 0, 0);
        covered += a;
        if (a != b) ++coverageDiff;
        if (a && b && !disptest::near(fixed[i], shaded[i], 4)) {
            // Only the first three mismatches are printed; the count runs on for the check below.
            if (++colourDiff < 4)
                ADD_FAILURE() << "pixel " << i % w << "," << i / w << ": " << fixed[i] << " vs " << shaded[i];
        }
    }
    // Two empty images would agree with each other, so a minimum of drawn pixels is required.
    EXPECT_GT(covered, 200);
    // With 1000 covered pixels, 58 may be drawn by one path and not by the other.
    EXPECT_LE(coverageDiff, covered / 20 + 8) << "only edge pixels may differ";
    EXPECT_EQ(colourDiff, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_P(AgainstFixedFunction, FromBehindBothShowTheBackColour) {
    DviewRec* v = pub()->curVu;
    // Turn the view round the y axis.
    for (int r = 0; r < 3; ++r) {
        // Negating the first and third columns is a half turn about y. The determinant stays +1,
        // so the view is turned and not mirrored; the offset column is left as it is.
        v->orient.m[r][0] = -v->orient.m[r][0];
        v->orient.m[r][2] = -v->orient.m[r][2];
    }
    applyView();
    DlightRec& B = pub()->lights[2];   // a light on the back
    B = pub()->lights[0];
    B.dir[0] = B.dir[1] = 0.0f;
    B.dir[2] = 1.0f;
    const i32 level = LgDisplayLevel;
    LgDisplayLevel = 21;
    diGLDevSetLight(2, &B);
    LgDisplayLevel = level;
    const std::vector<disptest::Rgba> fixed = drawFixed();
    const std::vector<disptest::Rgba> shaded = drawShaded();
    // The middle pixel, counted row by row: in the 96 x 48 view it is 24 * 96 + 48 = 2352.
    const size_t mid = static_cast<size_t>(gl_.height() / 2 * gl_.width() + gl_.width() / 2);
    for (const auto* px : {&fixed[mid], &shaded[mid]}) {
        // Red is the strongest part of the back colour and the weakest of the front one, so a face
        // showing its front colour fails both checks.
        EXPECT_GT(px->r, px->g + 40) << *px;
        EXPECT_GT(px->r, px->b + 40) << *px;
    }
}

INSTANTIATE_TEST_SUITE_P(Views, AgainstFixedFunction, ::testing::ValuesIn(kViews),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
