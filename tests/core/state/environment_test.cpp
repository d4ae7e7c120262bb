/*
 * Exercises the registry of named display environments, each a pair of a public and a private
 * variable set: creating, deleting, renaming, selecting, and saving and restoring the current one.
 * The registry and the default environment are shared by the whole process, so the fixture removes
 * what a test created and selects the default again. The variable tests then look up fields by
 * name in whichever environment is current, and the last tests pin down what a new environment
 * takes from the default and what it gets fresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RT/render_targets.h"
#include "disp/LayerManager.h"
#include "disp/QmDispVars.h"
#include "disp/env.h"
#include "norx_core.h"

namespace {

// Deletes the environments a test made and makes the default one current again.
class Env : public ::testing::Test {
protected:
    // A name may be listed twice, or be gone already through a delete or rename. That is harmless,
    // since deleting an unknown name changes nothing. Selecting null afterwards brings back the
    // default.
    void TearDown() override {
        for (const std::string& n : made_) diEnvDelete(n.c_str());
        diEnvMakeCurrent(nullptr);
    }
    // Registers the name for teardown. The new environment does not become current, so tests
    // select it themselves.
    void create(const char* name) {
        diEnvCreate(name);
        made_.push_back(name);
    }
    std::vector<std::string> made_;
};

// Two names and whether they name one environment.
struct NameCase {
    const char* first;
    const char* second;
    bool same;
};

class EnvNames : public Env, public ::testing::WithParamInterface<NameCase> {};

TEST_P(EnvNames, CreateTwiceMakesOneEnvironmentExactlyForEqualNames) {
    const NameCase& c = GetParam();
    create(c.first);
    QmDispPubVars* a = QmDispPubVars::get(c.first);
    create(c.second);
    QmDispPubVars* b = QmDispPubVars::get(c.second);
    EXPECT_EQ(a == b, c.same);
    // An environment that was not created would resolve to the default for both names, and the
    // cases expecting equality would pass for the wrong reason.
    EXPECT_NE(a, QmDispPubVars::gbl());
}

// Names are compared without regard to case and without the part from the last ".__" on.
// "Doc.__x.__1" and "doc.__x.__2" both reduce to doc.__x and are one environment, while
// "Doc.__y.__1" reduces to doc.__y and is another.
INSTANTIATE_TEST_SUITE_P(
    Rule, EnvNames,
    ::testing::Values(NameCase{"Part1", "PART1", true},             // letter case
                      NameCase{"Doc.__a", "Doc.__b", true},         // after the last ".__"
                      NameCase{"Doc.__x.__1", "doc.__x.__2", true}, // before the second ".__"
                      NameCase{"Doc.__x.__1", "Doc.__y.__1", false},
                      NameCase{"Doc", "Doc.__tail", true},
                      NameCase{"Doc.a", "Doc.b", false},            // ".a" is no ".__"
                      NameCase{"Doc", "Docs", false}));

TEST_F(Env, NullNamesChangeNothing) {
    diEnvCreate(nullptr);
    diEnvDelete(nullptr);
    EXPECT_FALSE(diEnvRename(nullptr, "x"));
    diEnvMakeCurrent(nullptr);
    EXPECT_EQ(QmDispPubVars::get(), QmDispPubVars::gbl());
}

// The two fallbacks differ: get() with an unknown name answers the current environment, whereas
// diEnvMakeCurrent with one selects the default. A caller therefore cannot detect a missing name
// by testing the result of get() for null.
TEST_F(Env, AnUnknownNameGivesTheCurrentEnvironment) {
    create("EnvA");
    diEnvMakeCurrent("EnvA");
    EXPECT_EQ(QmDispPubVars::get("no such"), QmDispPubVars::get("EnvA"));
    EXPECT_EQ(QmDispPriVars::get("no such"), QmDispPriVars::get("EnvA"));
    diEnvMakeCurrent("no such");
    EXPECT_EQ(QmDispPubVars::get(), QmDispPubVars::gbl()) << "an unknown name selects the default";
}

TEST_F(Env, ANewEnvironmentIsNotCurrent) {
    create("EnvA");
    EXPECT_EQ(QmDispPubVars::get(), QmDispPubVars::gbl());
}

TEST_F(Env, DeletingTheCurrentEnvironmentMakesTheDefaultCurrent) {
    create("EnvA");
    create("EnvB");
    diEnvMakeCurrent("EnvA");
    // Matches "EnvA" because case is ignored. Since that environment is current, the registry has
    // to select another one, or get() would hand out a deleted set.
    diEnvDelete("ENVA");
    EXPECT_EQ(QmDispPubVars::get(), QmDispPubVars::gbl());
    diEnvMakeCurrent("EnvB");
    diEnvDelete("unknown");
    EXPECT_EQ(QmDispPubVars::get(), QmDispPubVars::get("EnvB"));
}

TEST_F(Env, RenameKeepsTheEnvironmentAndRefusesATakenName) {
    create("EnvA");
    create("EnvB");
    QmDispPubVars* a = QmDispPubVars::get("EnvA");
    QmDispPubVars* b = QmDispPubVars::get("EnvB");
    // "envb" is the same name as "EnvB", so it is taken. A refused rename leaves both names bound
    // to their old sets.
    EXPECT_FALSE(diEnvRename("EnvA", "envb"));
    EXPECT_EQ(QmDispPubVars::get("EnvA"), a);
    EXPECT_EQ(QmDispPubVars::get("EnvB"), b);
    EXPECT_FALSE(diEnvRename("Missing", "EnvC"));
    ASSERT_TRUE(diEnvRename("EnvA", "EnvC"));
    // Teardown knows only the old name, so the new one must be listed for the environment to be
    // deleted.
    made_.push_back("EnvC");
    diEnvMakeCurrent("EnvC");
    EXPECT_EQ(QmDispPubVars::get(), a);
    // Checked by selecting and not through get("EnvA"), which would answer the current
    // environment, the renamed one, and so hide whether the old name still exists.
    diEnvMakeCurrent("EnvA");
    EXPECT_EQ(QmDispPubVars::get(), QmDispPubVars::gbl()) << "the old name is gone";
}

TEST_F(Env, SaveAndDoneBracketATemporarySwitch) {
    create("EnvA");
    create("EnvB");
    diEnvMakeCurrent("EnvA");
    diEnvSaveCurrent();
    diEnvMakeCurrent("EnvB");
    diEnvDoneCurrent();
    EXPECT_EQ(QmDispPubVars::get(), QmDispPubVars::get("EnvA"));
}

TEST_F(Env, DoneWithoutASavedEnvironmentKeepsTheCurrentOne) {
    create("EnvA");
    create("EnvB");
    diEnvMakeCurrent("EnvA");
    diEnvSaveCurrent();
    // Deleting the saved environment must also drop the saved reference; otherwise
    // diEnvDoneCurrent would select a deleted set. With nothing saved, EnvB stays current.
    diEnvDelete("EnvA");   // the saved one goes
    diEnvMakeCurrent("EnvB");
    diEnvDoneCurrent();
    EXPECT_EQ(QmDispPubVars::get(), QmDispPubVars::get("EnvB"));
    EXPECT_NE(QmDispPubVars::get(), nullptr);
}

// A named variable, its type and where it must point.
struct VarCase {
    const char* name;
    bool isDouble;
    // A function and not an address, because the environments do not exist yet when the test
    // parameters are built.
    void* (*field)(QmDispPubVars*);   // where it must point
};

class EnvVariables : public Env, public ::testing::WithParamInterface<VarCase> {};

// The lambda captures nothing, so it converts to the plain function pointer in VarCase. The
// argument is pasted after "analz.", which lets it carry a subscript such as LgAnalzClr[6].
#define AT(expr) [](QmDispPubVars* p) -> void* { return &p->analz.expr; }

TEST_P(EnvVariables, ANameBindsItsOwnFieldOfTheCurrentEnvironment) {
    const VarCase& c = GetParam();
    // Must come before an environment is selected: lookup works on the current one, and with the
    // default current it answers null.
    EXPECT_EQ(diEnvGetVariableI(c.name), nullptr) << "the default environment has no variables";
    create("EnvA");
    create("EnvB");
    diEnvMakeCurrent("EnvA");
    void* got = c.isDouble ? static_cast<void*>(diEnvGetVariableD(c.name)) : diEnvGetVariableI(c.name);
    EXPECT_EQ(got, c.field(QmDispPubVars::get("EnvA")));
    // Both lookups read the same map.
    EXPECT_EQ(static_cast<void*>(diEnvGetVariableI(c.name)), static_cast<void*>(diEnvGetVariableD(c.name)));
    // A returned pointer belongs to the environment that was current at the lookup. After a switch
    // the name has to be looked up again to reach the new environment's field.
    diEnvMakeCurrent("EnvB");
    EXPECT_EQ(static_cast<void*>(diEnvGetVariableI(c.name)), c.field(QmDispPubVars::get("EnvB")));
}

// Numbers in the names count from one and array positions from zero: "LgAnalzClr7" is
// LgAnalzClr[6]. LgMtlWdClr2 is a field of its own, not an array element.
INSTANTIATE_TEST_SUITE_P(
    Names, EnvVariables,
    ::testing::Values(VarCase{"LgAnalzBands", false, AT(LgAnalzBands)}, VarCase{"LgAnalzZClr", false, AT(LgAnalzZClr)},
                      VarCase{"LgAnalzClr1", false, AT(LgAnalzClr[0])},
                      VarCase{"LgAnalzClr7", false, AT(LgAnalzClr[6])},
                      VarCase{"LgAnalzClrShow4", false, AT(LgAnalzClrShow[3])},
                      VarCase{"LgAnalZWidth", false, AT(LgAnalZWidth)}, VarCase{"LgMtlWdClr2", false, AT(LgMtlWdClr2)},
                      VarCase{"LgAnalzGauMax", true, AT(LgAnalzGauMax)}, VarCase{"QgAnalzThkMin", true, AT(QgAnalzThkMin)},
                      VarCase{"LgMtlWdGT", true, AT(LgMtlWdGT)}));

// Unlike environment names, variable names are case sensitive. The seven LgAnalzClr names end at
// 7, so "LgAnalzClr8" is unknown and gives null.
TEST_F(Env, LookupIsExactAndKnowsSeventyTwoNames) {
    create("EnvA");
    diEnvMakeCurrent("EnvA");
    EXPECT_EQ(diEnvGetVariableI("lganalzbands"), nullptr);
    EXPECT_EQ(diEnvGetVariableI(nullptr), nullptr);
    EXPECT_EQ(diEnvGetVariableD("LgAnalzClr8"), nullptr);
    const char* const ints[] = {"LgAnalzBands", "LgAnalzZClr", "LgAnalzClr1", "LgAnalzClr2", "LgAnalzClr3",
                                "LgAnalzClr4", "LgAnalzClr5", "LgAnalzClr6", "LgAnalzClr7", "LgAnalzClrShow1",
                                "LgAnalzClrShow2", "LgAnalzClrShow3", "LgAnalzClrShow4", "LgAnalzClrShow5",
                                "LgAnalzClrShow6", "LgAnalzClrShow7", "LgAnalZDir", "LgAnalzLines", "LgAnalzLite",
                                "LgAnalZNum", "LgAnalzRainbow", "LgAnalZRefl", "LgAnalZRes", "LgAnalzScale",
                                "LgAnalzTyp", "LgAnalzVec", "LgAnalZWidth", "QgAnalzThkPrior", "QgFaceAnalzTyp",
                                "LgAnalzCrtBln", "LgMtlChkClr1", "LgMtlChkClr2", "LgMtlMrblClr1", "LgMtlMrblClr2",
                                "LgMtlMetalColor", "LgMtlMetalDiff", "LgMtlMetalExpo", "LgMtlMetalRefl",
                                "LgMtlMetalSClr", "LgMtlMetalSpec", "LgMtlWdClr1", "LgMtlWdClr2"};
    const char* const doubles[] = {"LgAnalzGauMax", "LgAnalzMeanMax", "LgAnalzDrf", "LgAnalzAngle3", "LgAnalzAngle4",
                                   "LgAnalzAngle6", "LgAnalzAngle7", "LgAnalzRadMax", "LgAnalzRadMin",
                                   "LgAnalzXRot", "LgAnalzYRot", "QgAnalzThkMax", "QgAnalzThkMin", "LgMtlChrmRefl",
                                   "LgMtlChkFreq", "LgMtlGrntScl", "LgMtlGrntNS", "LgMtlMrblScl", "LgMtlMetalRId",
                                   "LgMtlMetalRuff", "LgMtlMetalScale", "LgMtlPstIdx", "LgMtlPstRf", "LgMtlWdFreq",
                                   "LgMtlWdNsy", "LgMtlWdLt", "LgMtlWdDk", "LgMtlWdGS", "LgMtlWdScl", "LgMtlWdGT"};
    // 42 integer names and 30 double names.
    ASSERT_EQ(sizeof ints / sizeof *ints + sizeof doubles / sizeof *doubles, 72u);
    // Each integer name has its own word, each double its own eight bytes, in field order.
    char* last = nullptr;
    // Each address must lie exactly one element after the previous one, so both the order of these
    // fields and the absence of gaps are fixed. Adding or moving a field within a run breaks this
    // test.
    for (const char* n : ints) {
        char* p = reinterpret_cast<char*>(diEnvGetVariableI(n));
        ASSERT_NE(p, nullptr) << n;
        if (last) {
            EXPECT_EQ(p, last + sizeof(i32)) << n;
        }
        last = p;
    }
    // The doubles form a run of their own; where it starts relative to the integers is left open.
    last = nullptr;
    for (const char* n : doubles) {
        char* p = reinterpret_cast<char*>(diEnvGetVariableD(n));
        ASSERT_NE(p, nullptr) << n;
        if (last) {
            EXPECT_EQ(p, last + sizeof(double)) << n;
        }
        last = p;
    }
}

TEST_F(Env, AVariableWrittenInOneEnvironmentStaysThere) {
    create("EnvA");
    create("EnvB");
    diEnvMakeCurrent("EnvA");
    *diEnvGetVariableI("LgAnalzBands") = 9;
    *diEnvGetVariableD("LgMtlWdScl") = 2.5;
    diEnvMakeCurrent("EnvB");
    EXPECT_EQ(*diEnvGetVariableI("LgAnalzBands"), 0);
    EXPECT_EQ(*diEnvGetVariableD("LgMtlWdScl"), 0.0);
    // Read through the field itself, which shows that the write by name reached EnvA although EnvB
    // is current now.
    EXPECT_EQ(QmDispPubVars::get("EnvA")->analz.LgAnalzBands, 9);
}

TEST_F(Env, ACopySharesNoOwnedObjectWithTheDefault) {
    QmDispPubVars* d = QmDispPubVars::gbl();
    QmDispPriVars* dp = QmDispPriVars::get(nullptr);
    // The values below are written to the default sets, and a new environment is built from them.
    // This makes sure that no other environment is still current.
    ASSERT_EQ(QmDispPubVars::get(), d);
    d->hostWords[1] = 77;
    d->sect.count = 3;
    dp->hist[2].top = 5;
    auto* echo = new QM::OSR::RTColorF(4, 4);
    auto* depth = new QM::OSR::RTDepth(4, 4);
    dp->rtEcho[1][2] = echo;
    dp->depth[0] = depth;
    create("EnvA");
    QmDispPubVars* e = QmDispPubVars::get("EnvA");
    QmDispPriVars* ep = QmDispPriVars::get("EnvA");
    EXPECT_EQ(e->hostWords[1], 77) << "plain values are copied";
    EXPECT_EQ(e->sect.count, 0);
    // Plain assignment between private sets copies hist, but a new environment starts with it
    // cleared.
    EXPECT_EQ(ep->hist[2].top, 0);
    ASSERT_NE(e->win, nullptr);
    EXPECT_NE(e->win, d->win);
    EXPECT_EQ(e->curVu, &e->win->views[0]);
    EXPECT_NE(e->grow.pts, nullptr);
    EXPECT_NE(e->grow.pts, d->grow.pts);
    EXPECT_NE(e->grow.buf2, d->grow.buf2);
    EXPECT_EQ(ep->rtEcho[1][2], nullptr);
    EXPECT_EQ(ep->depth[0], nullptr);
    EXPECT_EQ(ep->layerMgr, nullptr);
    // Deleting the copy frees only what is its own.
    diEnvDelete("EnvA");
    // EnvA is already deleted, so teardown has nothing left to do for it.
    made_.clear();
    EXPECT_EQ(dp->rtEcho[1][2], echo);
    // The slots are emptied before the targets are deleted, so the default set, which lives on,
    // does not keep dangling pointers.
    dp->rtEcho[1][2] = nullptr;
    dp->depth[0] = nullptr;
    delete echo;
    delete depth;
    d->hostWords[1] = 0;
    d->sect.count = 0;
    dp->hist[2].top = 0;
}

TEST_F(Env, ANewEnvironmentStartsWithDefaultCallbacksAndItsOwnWindow) {
    QmDispPubVars* d = QmDispPubVars::gbl();
    // The default's callback is replaced only for this test and must be put back, as later
    // environments and tests share the default.
    auto saved = d->app.appFunc2;
    DappFn host = [] { return 42; };
    d->app.appFunc2 = host;
    d->win->views[3].visible = 1;
    create("EnvA");
    QmDispPubVars* e = QmDispPubVars::get("EnvA");
    EXPECT_NE(e->app.appFunc2.fn, host);
    EXPECT_EQ(e->win->views[3].visible, 0) << "the window record is initialised, not copied";
    d->app.appFunc2 = saved;
    d->win->views[3].visible = 0;
}

}  // namespace
