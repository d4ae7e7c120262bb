/*
 * These tests start output modules whose files may be absent and check the results, then check
 * what stopping a module does to its registered error ids. A parameterised test takes one row per
 * module, holding its start function, its id getters and the files to withhold. Each module is
 * started with its files present and then with one file withheld at a time. Ids are checked by
 * logging an error under them and reading back the module name, so a released id shows up as an
 * unknown name. The ids belong to state that outlives a single call, so the order of start, lookup
 * and stop matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "disp/module.h"
#include "disp/output.h"
#include "norx_core.h"
#include "RT/image_library.h"
#include "startup_support.h"
#include "test_env.h"

extern i32 gDispErrId;

namespace {
using disptest::ErrorLog;
using starttest::SuppWithout;

// An output module: its start, its ids and its files.
struct ModuleCase {
    const char* name;
    const char* module;   // as the error log names it
    i32 (*init)(i32, i32);
    i32 (*errId)();
    i32 (*msgId)();
    const char* alert;
    const char* msg;
};

std::ostream& operator<<(std::ostream& os, const ModuleCase& c) { return os << c.name; }

class OutputModule : public ::testing::TestWithParam<ModuleCase> {};

// The module name the error log gives an id.
std::string moduleOf(i32 id) {
    // The log object has to exist before the error is raised, since its entries are read straight
    // afterwards. The last entry is the one just raised; an empty string means nothing was
    // captured.
    ErrorLog log;
    LuErrLogNum(id, 1, "");
    return log.entries().empty() ? "" : log.entries().back().module;
}

TEST_P(OutputModule, LoadsBothFilesAndFailsWhenEitherIsMissing) {
    const ModuleCase& c = GetParam();
    {
        // Each SuppWithout lives in its own block, so one is destroyed before the next is built.
        SuppWithout supp({});
        EXPECT_EQ(c.init(0, 0), 0);
        EXPECT_NE(c.errId(), 0);
        EXPECT_NE(c.msgId(), 0);
        EXPECT_EQ(moduleOf(c.errId()), std::string(c.module));
    }
    {
        SuppWithout supp({c.alert});
        EXPECT_EQ(c.init(0, 0), 1);
    }
    {
        SuppWithout supp({c.msg});
        EXPECT_EQ(c.init(0, 0), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, OutputModule,
                         ::testing::Values(ModuleCase{"Hpgl", "Hpgl", LuHpglInit, LuHpglErrID, LuHpglMsgID, "Hpgl.ALERT", "Hpgl.MSG"},
                                           ModuleCase{"Eps", "Eps", LuEpsInit, LuEpsErrID, LuEpsMsgID, "Eps.ALERT", "Eps.MSG"},
                                           ModuleCase{"Pcl", "Pcl", LuPclInit, LuPclErrID, LuPclMsgID, "Pcl.ALERT", "Pcl.MSG"},
                                           ModuleCase{"Emf", "Emf", LuEmfInit, LuEmfErrID, LuEmfMsgID, "Emf.ALERT", "Emf.MSG"},
                                           ModuleCase{"Img", "Img", LuImgInit, LuImgErrID, LuImgMsgID, "Img.ALERT", "Img.MSG"},
                                           ModuleCase{"Gl", "Gl", LuGlInit, LuGlErrID, LuGlMsgID, "Gl.ALERT", "Gl.MSG"},
                                           ModuleCase{"Gl without its window module", "Gl", LuGlInit, LuGlErrID, LuGlMsgID,
                                                      "Glw.ALERT", "Glw.MSG"}));

TEST(OutputModuleStop, OnlyTheImageModuleReleasesItsFiles) {
    SuppWithout supp({});
    ASSERT_EQ(LuImgInit(0, 0), 0);
    ASSERT_EQ(LuHpglInit(0, 0), 0);
    // The id is fetched before the exit call, so the second lookup tests the very number that was
    // valid earlier, not whatever the getter returns after the stop.
    const i32 img = LuImgErrID();
    EXPECT_EQ(moduleOf(img), "Img");
    EXPECT_EQ(LuImgExit(), 0);
    EXPECT_EQ(moduleOf(img), "?") << "released";
    EXPECT_EQ(LuHpglExit(), 0);
    EXPECT_EQ(moduleOf(LuHpglErrID()), "Hpgl");
    // OR-ing the results gives 0 only if every call returned 0.
    EXPECT_EQ(LuEpsExit() | LuPclExit() | LuEmfExit(), 0);
    EXPECT_EQ(LuImgGlobal() | LuPclGlobal() | LuGlGlobal(), 0);
}

}  // namespace
