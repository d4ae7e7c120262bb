/*
 * Checks ownership and lifetime in the render module: its global managers, materials registered by
 * name, contexts that share resources, and the scene's root. diModInit creates the managers, and
 * diModExit deletes them with the materials the registry kept. The counting subclasses add to a
 * test's own int when destroyed, which shows both when an object dies and that it dies once. The
 * module's pointers are static, so a test that starts the module also ends it.
 */
#include <gtest/gtest.h>

#include <string>

#include "PkDi/BufferManager.h"
#include "PkDi/Context.h"
#include "PkDi/Material.h"
#include "PkDi/Module.h"
#include "PkDi/ModuleLog.h"
#include "PkDi/SceneManager.h"
#include "PkDi/VertexBuffer.h"
#include "disp/shaders.h"

namespace PkDi {
// Reads the module's pointers.
struct ModuleProbe {
    // Not the opposite of allSet: a module with only some of its managers fails both.
    static bool allNull() {
        return !Module::_moduleLog && !Module::_bufferManager && !Module::_materialManager && !Module::_sceneManager;
    }
    static bool allSet() {
        return Module::_moduleLog && Module::_bufferManager && Module::_materialManager && Module::_sceneManager;
    }
    // Reads the pointer directly, because bufMan() would prefer the current context and writes a
    // warning when there is none.
    static BufferManager* fallback() { return Module::_bufferManager; }
};
}  // namespace PkDi

namespace {
using PkDi::Context;
using PkDi::ModuleProbe;

struct Counted : PkDi::VertexBuffer {
    explicit Counted(int* deaths) : deaths_(deaths) {}
    ~Counted() override { ++*deaths_; }
    int draw() override { return 1; }
    // Points to an int in the test, which must outlive the object.
    int* deaths_;
};

struct CountedMaterial : PkDi::Material {
    explicit CountedMaterial(int* deaths) : deaths_(deaths) {}
    ~CountedMaterial() override { ++*deaths_; }
    void AddUniValues() override {}
    std::vector<int> GetUtilModules() const override { return {}; }
    int GetLightModel() const override { return -1; }
    // A clone copies the pointer and would count its death in the same int.
    PkDi::Material* Clone() const override { return new CountedMaterial(*this); }
    int* deaths_;
};

std::string gDebug;
void captureDebug(const char* text) { gDebug += text; }

TEST(RenderModule, InitTwiceThenReleaseOnceLeavesEverythingNull) {
    ASSERT_TRUE(ModuleProbe::allNull());
    EXPECT_NE(diModInit(), 0);
    ASSERT_TRUE(ModuleProbe::allSet());
    PkDi::BufferManager* first = ModuleProbe::fallback();
    EXPECT_NE(diModInit(), 0);
    EXPECT_EQ(ModuleProbe::fallback(), first) << "a second init makes nothing new";
    // One exit undoes both starts, so starts are not counted.
    diModExit();
    EXPECT_TRUE(ModuleProbe::allNull());
    // Ending a module that is already gone must leave the pointers null.
    diModExit();
    EXPECT_TRUE(ModuleProbe::allNull());
}

TEST(RenderModule, RegisteredMaterialsKeepTheFirstAndDieWithTheModule) {
    diModInit();
    int deaths = 0;
    auto* a = new CountedMaterial(&deaths);
    auto* b = new CountedMaterial(&deaths);
    PkDi::diMaterialRegister("steel", a);
    PkDi::diMaterialRegister("steel", b);
    EXPECT_EQ(PkDi::Module::matMan().find("steel"), a);
    EXPECT_EQ(PkDi::Module::matMan().find("gold"), nullptr);
    PkDi::setDebugSink(captureDebug);
    gDebug.clear();
    PkDi::diMaterialRegister(nullptr, b);
    EXPECT_EQ(gDebug, "the name can not be empty\r\n");
    PkDi::setDebugSink(nullptr);
    diModExit();
    // Only a was kept. Read before b is deleted below, since both share the counter.
    EXPECT_EQ(deaths, 1);
    delete b;   // never stored
}

// The registry answers whether it kept the object: a refused one stays the caller's (deleted
// here, so that the sanitizer's leak check and the counts hold the answer), a kept one dies
// with the module. Each refusal writes one journal line.
TEST(RenderModule, RegisterAnswersWhetherTheRegistryKeptTheMaterial) {
    // With material false the case registers a null pointer. line is the whole text expected in
    // the sink, empty if the material is kept.
    struct Case {
        const char* name;
        const char* key;
        bool material;
        bool kept;
        const char* line;
    };
    // The last case shows the order of the checks: with both missing, only the name is reported.
    const Case cases[] = {
        {"a new name", "gold", true, true, ""},
        {"a name already taken", "steel", true, false, "the material steel is already registered\r\n"},
        {"a null name", nullptr, true, false, "the name can not be empty\r\n"},
        {"a null material", "copper", false, false, "the material can not be null\r\n"},
        {"a null name and material", nullptr, false, false, "the name can not be empty\r\n"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh module, so "steel" is taken by first and nothing else.
        diModInit();
        int firstDeaths = 0, deaths = 0;
        auto* first = new CountedMaterial(&firstDeaths);
        ASSERT_TRUE(PkDi::diMaterialRegister("steel", first));
        PkDi::Material* m = c.material ? new CountedMaterial(&deaths) : nullptr;
        // Installed after first is registered, so only the case's own message is caught.
        PkDi::setDebugSink(captureDebug);
        gDebug.clear();
        EXPECT_EQ(PkDi::diMaterialRegister(c.key, m), c.kept) << c.name;
        EXPECT_EQ(gDebug, c.line) << c.name;
        PkDi::setDebugSink(nullptr);
        EXPECT_EQ(PkDi::Module::matMan().find("steel"), first) << c.name;
        // m may be null here, which delete accepts.
        if (!c.kept) delete m;
        // Reads as (kept or no material) ? 0 : 1. "gold" is kept and counts 0 here, then 1 after
        // the exit; the refused "steel" counts 1 here and must still be 1 afterwards.
        EXPECT_EQ(deaths, c.kept || !c.material ? 0 : 1) << c.name;
        diModExit();
        EXPECT_EQ(firstDeaths, 1) << c.name;
        EXPECT_EQ(deaths, c.material ? 1 : 0) << c.name;
    }
}

TEST(RenderModule, RegisteringTheKeptObjectAgainOrBeforeTheStartKeepsOwnershipClear) {
    int deaths = 0;
    auto* m = new CountedMaterial(&deaths);
    // The refusal leaves m with the caller, so the same object can be registered below.
    EXPECT_FALSE(PkDi::diMaterialRegister("steel", m)) << "no registry before the module starts";
    diModInit();
    EXPECT_TRUE(PkDi::diMaterialRegister("steel", m));
    // A different object under this name would be refused. The answer here is true because a
    // caller who deletes on false would otherwise destroy what the registry holds.
    EXPECT_TRUE(PkDi::diMaterialRegister("steel", m)) << "the registry already holds it under the name";
    diModExit();
    EXPECT_EQ(deaths, 1);
}

// One object under two names is one material for both and dies once with the module (the
// sanitizer build sees a second delete); the registry alone, cleared or destroyed, likewise.
TEST(RenderModule, OneMaterialUnderTwoNamesIsDeletedOnce) {
    int deaths = 0, otherDeaths = 0;
    auto* m = new CountedMaterial(&deaths);
    auto* other = new CountedMaterial(&otherDeaths);
    diModInit();
    EXPECT_TRUE(PkDi::diMaterialRegister("steel", m));
    EXPECT_TRUE(PkDi::diMaterialRegister("blue steel", m));
    EXPECT_TRUE(PkDi::diMaterialRegister("gold", other));
    EXPECT_EQ(PkDi::Module::matMan().find("steel"), m);
    EXPECT_EQ(PkDi::Module::matMan().find("blue steel"), m);
    PkDi::Module::matMan().reset();
    diModExit();
    // Checked after both the reset and the exit, so a material deleted by one must not be deleted
    // again by the other.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(otherDeaths, 1);

    deaths = 0;
    {
        // A registry of its own, independent of the module, which has already ended.
        PkDi::MaterialManager registry;
        m = new CountedMaterial(&deaths);
        registry.insert("a", m);
        registry.insert("b", m);
        registry.clear();
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(registry.size(), 0u);
        // The cleared registry is filled again. This object has three names and still adds one
        // death, so the count goes from 1 to 2.
        m = new CountedMaterial(&deaths);
        registry.insert("a", m);
        registry.insert("b", m);
        registry.insert("c", m);
    }
    EXPECT_EQ(deaths, 2) << "the destructor deletes it once too";
}

TEST(RenderModule, BufManIsTheCurrentGroupsRegistryElseTheFallbackWithAWarning) {
    diModInit();
    PkDi::setDebugSink(captureDebug);
    gDebug.clear();
    {
        // The inner scope destroys the context while it is current, which sets up the second half
        // of the test.
        Context c;
        c.makeCurrent();
        EXPECT_EQ(&PkDi::Module::bufMan(), c.resource()->bufMan());
        EXPECT_TRUE(gDebug.empty());
    }
    EXPECT_EQ(Context::currentContext(), nullptr) << "destroying the current handle clears it";
    EXPECT_EQ(&PkDi::Module::bufMan(), ModuleProbe::fallback());
    // One call without a current context writes exactly one line; the call inside the scope wrote
    // none.
    EXPECT_EQ(gDebug, "current context is null\r\n");
    PkDi::setDebugSink(nullptr);
    diModExit();
}

TEST(ContextGroups, HandlesWithoutShareHaveTheirOwnResources) {
    Context a, b;
    EXPECT_FALSE(a.isSharing());
    EXPECT_FALSE(b.isSharing());
    EXPECT_NE(a.resource(), b.resource());
    EXPECT_NE(a.resource()->bufMan(), b.resource()->bufMan());
}

TEST(ContextGroups, ASharingGroupLivesUntilItsLastHandle) {
    int deaths = 0;
    auto* a = new Context;
    // Passing a handle joins its group, and both then use one Resource.
    auto* b = new Context(a);
    EXPECT_TRUE(a->isSharing());
    EXPECT_TRUE(b->isSharing());
    PkDi::Resource* r = a->resource();
    EXPECT_EQ(b->resource(), r);
    r->setObject(3, new Counted(&deaths));
    delete a;
    EXPECT_EQ(b->resource(), r);
    // One handle is left, so nothing is shared any more, yet the group and its objects live on.
    EXPECT_FALSE(b->isSharing());
    EXPECT_NE(r->getObject(3), nullptr);
    delete b;
    EXPECT_EQ(deaths, 1) << "the group's objects go with its last handle";
}

TEST(ContextGroups, JoiningAHandleWithoutAGroupFoundsOneForBoth) {
    Context a;
    Context b(&a);
    Context c(&b);
    // c joined through b and still reaches the resource of a: the group is common to all, not a
    // chain of pairs.
    EXPECT_EQ(a.resource(), c.resource());
    EXPECT_TRUE(c.isSharing());
}

TEST(ContextResource, StoringReplacesAndDeletes) {
    int deaths = 0;
    // Declared after deaths and so destroyed first; the object left at id 20 can still count its
    // death then.
    Context c;
    PkDi::Resource* r = c.resource();
    // Ids 0 to 13 are known from the start but hold nothing, so hasId alone does not promise an
    // object.
    for (int id = 0; id < 14; ++id) {
        EXPECT_TRUE(r->hasId(id)) << id;
        EXPECT_EQ(r->getObject(id), nullptr);
    }
    EXPECT_FALSE(r->hasId(20));
    EXPECT_EQ(r->getObject(20), nullptr);
    auto* first = new Counted(&deaths);
    r->setObject(5, first);
    r->setObject(5, new Counted(&deaths));
    EXPECT_EQ(deaths, 1);
    // Storing null deletes the old object but keeps the id known, as the checks below show.
    r->setObject(5, nullptr);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(r->getObject(5), nullptr);
    EXPECT_TRUE(r->hasId(5));
    // An id outside the first fourteen becomes known when something is stored under it.
    r->setObject(20, new Counted(&deaths));
    EXPECT_TRUE(r->hasId(20));
}

TEST(SceneManager, StartsWithTheRoot) {
    PkDi::SceneManager s;
    ASSERT_NE(s.node(1), nullptr);
    EXPECT_EQ(s.node(1), s.root());
    EXPECT_EQ(s.root()->id, 1);
    // Ids start at 1, so 0 finds no node.
    EXPECT_EQ(s.node(0), nullptr);
    EXPECT_EQ(s.node(2), nullptr);
}

}  // namespace
