// Faces drawn by the screen's immediate entries are lit at every GL level: from level 20 on
// they draw under the Face kind and look as the same face at level 15.
#include <gtest/gtest.h>

#include "disp/do.h"
#include "disp/passes.h"
#include "disp/vbo.h"
#include "entity_fixture.h"
#include "white_light.h"

namespace {

using shadertest::EntityGlTest;

class FaceEntries : public EntityGlTest {
protected:
    void SetUp() override {
        EntityGlTest::SetUp();
        if (IsSkipped()) return;
        fullView(64, 64, 40.0f);
        applyView();
        disptest::soleWhiteLight(pub(), -0.5f, 0.0f, -1.0f);
        DspFaceVars& f = pub()->face;
        f.front = {0.9f, 0.6f, 0.2f};
        f.diffuse = 1.0f;
        f.specular = 0.0f;
        f.emission = 0.0f;
        f.transparency = 0.0f;
    }
    // A square of side 32 at z = 0 with its normals, through the entity entry.
    std::vector<disptest::Rgba> drawSquare(i32 level) {
        LgDisplayLevel = level;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (int i = 0; i < kMaxLights; ++i) {
            const i32 keep = LgDisplayLevel;
            LgDisplayLevel = 21;
            diGLDevSetLight(i, &pub()->lights[i]);
            LgDisplayLevel = keep;
        }
        ddSetAt_Face();
        const GLfloat none[4] = {0, 0, 0, 1};   // the library's initial state: no global ambient
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
        // The pass presets: fixed-function lighting at 15 only.
        QmGLLighting(level < 20 ? 1 : 0);
        const float v[12] = {-16, -16, 0, 16, -16, 0, 16, 16, 0, -16, 16, 0};
        const float n[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
        const u32 index[6] = {0, 1, 2, 0, 2, 3};
        DtriSet rec{};
        rec.at.flags = kAtApplied | kAtNoBoxTest;
        rec.kind = 1;
        rec.count = 2;
        rec.vertCount = 4;
        rec.index = index;
        rec.verts = v;
        rec.normals = n;
        doTriSet3(0, 0, &rec);
        QmGLLighting(0);
        EXPECT_EQ(LgDspShdrActiveId, 0u) << "the entry switches its shader off again";
        return pixels();
    }
};

TEST_F(FaceEntries, AFaceWithIdZeroIsLitAsAtLevel15) {
    const i32 level = LgDisplayLevel;
    const std::vector<disptest::Rgba> fixed = drawSquare(15);
    const std::vector<disptest::Rgba> shaded = drawSquare(level);
    LgDisplayLevel = level;
    const size_t mid = 32 * 64 + 32;
    EXPECT_GT(fixed[mid].r, 100) << fixed[mid];
    EXPECT_TRUE(disptest::near(fixed[mid], shaded[mid], 4)) << fixed[mid] << " vs " << shaded[mid];
    int differ = 0;
    for (size_t i = 0; i < fixed.size(); ++i) differ += !disptest::near(fixed[i], shaded[i], 4);
    EXPECT_LE(differ, 70) << "only edge pixels may differ";
}

}  // namespace
