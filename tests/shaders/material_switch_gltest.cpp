// Host materials switched on per face id, drawn into the headless context: each id keeps its
// own copy, index and uniform values.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PkDi/Material.h"
#include "PkDi/Module.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "shader_gl_fixture.h"
#include "shaders/shader_layer.h"

namespace {

using disptest::rgba;

// A prototype and its clones point to the same Counts, so the tallies cover them all together.
struct Counts {
    int adds = 0;
    int clones = 0;
    int deaths = 0;
};

// Colours by name ("red", "green", "gold" through the metal table); throws on demand.
class TestMaterial : public PkDi::Material {
public:
    // The override argument is what OverrideColor answers. "Red" is registered with 0 to tell its
    // answer from the 1 that an unknown id gets.
    TestMaterial(Counts* counts, std::string colour, int override = 1, const char* file = "TestMaterial",
                 std::vector<int> modules = {})
        : counts_(counts), colour_(std::move(colour)), override_(override), modules_(std::move(modules)) {
        Init(0, file);
    }
    // The copy takes over the counts pointer and throwOnAdd, so a clone of a throwing prototype
    // throws as well.
    TestMaterial(const TestMaterial&) = default;
    ~TestMaterial() override { ++counts_->deaths; }
    void AddUniValues() override {
        // Counted before the throw, so a fill that fails is counted too.
        ++counts_->adds;
        if (throwOnAdd) throw std::runtime_error("add failed");
        // A colour name that matches none of the three stays black.
        _Dcolorf c{0, 0, 0};
        if (colour_ == "red") c = {1, 0, 0};
        if (colour_ == "green") c = {0, 1, 0};
        if (colour_ == "gold") {
            const _DfaceAt& g = ShdrMetalData("Gold Polished");
            c = {g.f11, g.f12, g.f13};
        }
        AddUniValue("qmuMatColor", c);
        // The index reaches the shader as a uniform, which makes it visible in the pixels: in the
        // tests below 3 and 4 leave the colour full, while 120 and 150 halve it.
        AddUniValue("qmuMatIndex", Idx());
    }
    std::vector<int> GetUtilModules() const override { return modules_; }
    int GetLightModel() const override { return -1; }
    PkDi::Material* Clone() const override {
        ++counts_->clones;
        return new TestMaterial(*this);
    }
    int OverrideColor() override { return override_; }
    bool throwOnAdd = false;

private:
    Counts* counts_;
    std::string colour_;
    int override_;
    std::vector<int> modules_;
};

// The host's index callback: ids from 10 on get index id * 10.
i32 indexOf(i32 id, void* out) {
    // A non-zero answer declines and leaves out untouched, and the id itself then serves as the
    // index. Id 12 instead writes 120 and answers 0.
    if (id < 10) return 1;
    *static_cast<int*>(out) = id * 10;
    return 0;
}

class Materials : public shadertest::ShaderGlTest {
protected:
    void SetUp() override {
        shadertest::ShaderGlTest::SetUp();
        // A skip in the base set-up returns only from that function, so it has to be asked for
        // again here.
        if (IsSkipped()) return;
        // The registry keeps the first material under a name. A module left running by an earlier
        // test would hold on to its own "Red", and the counts of this fixture would stay at zero.
        diModExit();
        ASSERT_TRUE(diModInit());
        QmDispPubVars::get()->shdr.sharedMaterial = 0;
        // The registry owns the prototypes from here on, so no test deletes them.
        PkDi::diMaterialRegister("Red", new TestMaterial(&counts_, "red", 0));
        PkDi::diMaterialRegister("Green", new TestMaterial(&counts_, "green"));
        PkDi::diMaterialRegister("Gold", new TestMaterial(&counts_, "gold"));
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override {
        LgDspPtrs.dspMaterialName = nullptr;
        QmDispPubVars::get()->shdr.sharedMaterial = 0;
        // TearDown runs after a skipped SetUp too, so the shaders and the module are only cleared
        // at the levels that use them.
        if (LgDisplayLevel >= 20) {
            diShdrDelAllShaders();
            // Deletes the prototypes while counts_ still exists, since their destructors write to
            // it.
            diModExit();
        }
        shadertest::ShaderGlTest::TearDown();
    }
    // A rectangle from x0 to x1 in normalised coordinates over the whole height.
    static void band(float x0, float x1) {
        // x from -1 to 0 fills the left half, which the tests read at pixel 16, and 0 to 1 the
        // right half, read at pixel 48.
        glBegin(GL_QUADS);
        vertex(x0, -1, 0, 0, 0, 1);
        vertex(x1, -1, 0, 0, 0, 1);
        vertex(x1, 1, 0, 0, 0, 1);
        vertex(x0, 1, 0, 0, 0, 1);
        glEnd();
    }
    Counts counts_;
};

TEST_F(Materials, TwoIdsDrawInTheirOwnColoursAndACopyIsNotFilledAgain) {
    diShdrMaterialOn(1, "Red");
    band(-1, 0);
    diShdrMaterialOn(2, "Green");
    band(0, 1);
    diShdrOff();
    EXPECT_EQ(pixel(16, 32), rgba(255, 0, 0));
    EXPECT_EQ(pixel(48, 32), rgba(0, 255, 0));
    EXPECT_EQ(PkDi::shdrMaterialCache().size(), 2u);
    EXPECT_EQ(counts_.adds, 2);
    // Id 1 already has its copy in the cache, so switching it on again neither clones nor fills:
    // both counts stay at 2.
    diShdrMaterialOn(1, "Red");
    EXPECT_EQ(counts_.adds, 2);
    EXPECT_EQ(counts_.clones, 2);
    // The material was left switched on, so a shader is still active.
    EXPECT_NE(LgDspShdrActiveId, 0u);
    // Copies answer for their ids; an unknown id answers 1.
    EXPECT_EQ(diShdrMaterialOverrideColor(1), 0);
    EXPECT_EQ(diShdrMaterialOverrideColor(2), 1);
    EXPECT_EQ(diShdrMaterialOverrideColor(77), 1);
}

TEST_F(Materials, TheHostsIndexCallbackSetsTheCopysIndex) {
    LgDspPtrs.dspMaterialName = indexOf;
    // Both ids use the prototype "Red", so any difference between the two bands comes from the
    // index of their copies.
    diShdrMaterialOn(3, "Red");    // callback declines: index 3
    band(-1, 0);
    diShdrMaterialOn(12, "Red");   // index 120 halves the colour
    band(0, 1);
    diShdrOff();
    EXPECT_EQ(pixel(16, 32), rgba(255, 0, 0));
    EXPECT_TRUE(disptest::near(pixel(48, 32), rgba(128, 0, 0), 1)) << pixel(48, 32);
    EXPECT_EQ(PkDi::shdrMaterialCache().at(3)->Idx(), 3);
    EXPECT_EQ(PkDi::shdrMaterialCache().at(12)->Idx(), 120);
}

TEST_F(Materials, UnknownOrEmptyNamesDoNothing) {
    // The cast gives all three entries the type const char*; a bare nullptr would have a type of
    // its own and the list would not compile.
    for (const char* name : {"Blue", "", static_cast<const char*>(nullptr)}) {
        diShdrMaterialOn(5, name);
        EXPECT_EQ(LgDspShdrActiveId, 0u);
    }
    EXPECT_TRUE(PkDi::shdrMaterialCache().empty());
}

TEST_F(Materials, ASecondInsertKeepsTheFirst) {
    // Separate counts keep the death of the refused material out of the fixture's tally.
    Counts other;
    auto* late = new TestMaterial(&other, "green");
    PkDi::diMaterialRegister("Red", late);
    diShdrMaterialOn(1, "Red");
    band(-1, 1);
    diShdrOff();
    // Green here would mean that the second insert had replaced the first.
    EXPECT_EQ(pixel(32, 32), rgba(255, 0, 0));
    delete late;   // not taken by the registry
}

TEST_F(Materials, TheSharedFlagServesEveryIdFromOneObject) {
    QmDispPubVars::get()->shdr.sharedMaterial = 1;
    // With the flag set this registered object is drawn itself, so its index can be read directly
    // after each switch.
    PkDi::Material* m = PkDi::Module::matMan().find("Green");
    diShdrMaterialOn(4, "Green");
    EXPECT_EQ(m->Idx(), 4);
    band(-1, 0);
    // The same object now serves another id. The right band is only halved if the new index 150
    // reaches the shader at this switch, although the material was already in use.
    diShdrMaterialOn(150, "Green");
    EXPECT_EQ(m->Idx(), 150);
    band(0, 1);
    diShdrOff();
    EXPECT_EQ(counts_.clones, 0);
    EXPECT_TRUE(PkDi::shdrMaterialCache().empty());
    EXPECT_EQ(pixel(16, 32), rgba(0, 255, 0));
    EXPECT_TRUE(disptest::near(pixel(48, 32), rgba(0, 128, 0), 1)) << pixel(48, 32);
}

// A face id's own copy is cut by the section planes as the plain face kinds are.
TEST_F(Materials, AnIdsCopyIsCutByTheSection) {
    PkDi::diMaterialRegister("Cut", new TestMaterial(&counts_, "green", 1, "TestClipMaterial", {10}));
    QmDispPubVars* pub = QmDispPubVars::get();
    pub->dyn.setEnabled(1);
    pub->dyn.setMode(0);
    pub->sect.compExclude = 0;
    // Clears every plane first, so that plane 0 is the only one that can cut.
    for (auto& flag : pub->sect.flags) flag = 0;
    pub->sect.flags[0] = 1;
    pub->sect.planes[0] = _Dplanef{1, 0, 0, 0};   // keeps x >= 0
    diShdrMaterialOn(1, "Cut");
    band(-1, 1);
    diShdrOff();
    // The display variables outlive the test, so the section is switched off again for the tests
    // that follow.
    pub->dyn.setEnabled(0);
    pub->sect.flags[0] = 0;
    EXPECT_EQ(pixel(48, 32), rgba(0, 255, 0));
    EXPECT_EQ(pixel(16, 32), rgba(0, 0, 0)) << "cut away";
}

TEST_F(Materials, AMetalMaterialDrawsGold) {
    diShdrMaterialOn(1, "Gold");
    band(-1, 1);
    diShdrOff();
    const _DfaceAt& g = ShdrMetalData("Gold Polished");
    // Adding 0.5 rounds to the nearest byte, as the conversion to int cuts off the fraction: 0.5
    // gives 127.5 + 0.5 = 128. The tolerance of 1 allows for the rounding in the frame buffer.
    EXPECT_TRUE(disptest::near(pixel(32, 32), rgba(int(g.f11 * 255 + 0.5f), int(g.f12 * 255 + 0.5f),
                                                   int(g.f13 * 255 + 0.5f)), 1))
        << pixel(32, 32);
}

TEST_F(Materials, ACopyThatFailsIsDeletedAndTheFailurePasses) {
    auto* bad = new TestMaterial(&counts_, "red");
    // Set on the prototype before it is registered; the clone made for id 9 inherits it and throws
    // while its values are added.
    bad->throwOnAdd = true;
    PkDi::diMaterialRegister("Bad", bad);
    EXPECT_THROW(diShdrMaterialOn(9, "Bad"), std::runtime_error);
    // The failed copy must not stay in the cache, where a later switch to id 9 would find a
    // deleted object.
    EXPECT_TRUE(PkDi::shdrMaterialCache().empty());
    EXPECT_EQ(counts_.deaths, 1);   // the copy, not the prototype
}

TEST_F(Materials, TeardownDropsTheCopiesAndKeepsThePrototypes) {
    diShdrMaterialOn(1, "Red");
    // The same name under a second id makes a second copy, so there are two clones to delete.
    diShdrMaterialOn(2, "Red");
    diShdrOff();
    diShdrDelAllMaterial();
    EXPECT_TRUE(PkDi::shdrMaterialCache().empty());
    EXPECT_EQ(counts_.deaths, 2);
    ASSERT_NE(PkDi::Module::matMan().find("Red"), nullptr);
    // Drawing went through the copies, so the prototype itself never became valid.
    EXPECT_FALSE(PkDi::Module::matMan().find("Red")->IsValid());
    diShdrMaterialOn(1, "Red");   // a new copy
    // Two clones before the teardown and one after it make three.
    EXPECT_EQ(counts_.clones, 3);
}

}  // namespace
