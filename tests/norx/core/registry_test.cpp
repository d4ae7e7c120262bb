#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "norx_base.h"
#include "norx_core.h"

namespace {
class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = ::testing::TempDir() + "registry" + std::to_string(::getpid()) + "/store";
        LuRegistrySetFile(path_.c_str());
    }
    void TearDown() override {
        std::remove(path_.c_str());
        LuRegistrySetFile(nullptr);
    }
    std::string path_;
};

TEST_F(Registry, SetThenGetRoundTripsAnyText) {
    char key[256];
    std::snprintf(key, sizeof key, "Software\\%s\\Printer", LgCompanyId);
    ASSERT_EQ(LuRegistrySet(0, key, "Name", "Plotter\tA\\B\nC"), 0);
    ASSERT_EQ(LuRegistrySet(0, key, "Size", "9"), 0);
    ASSERT_EQ(LuRegistrySet(0, key, "Size", "4"), 0);
    char buf[64];
    ASSERT_EQ(LuRegistryGet(0, key, "Name", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "Plotter\tA\\B\nC");
    ASSERT_EQ(LuRegistryGet(0, key, "Size", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "4") << "a later write replaces";
    EXPECT_NE(LuRegistryGet(1, key, "Size", buf, sizeof buf), 0) << "roots are apart";
    EXPECT_NE(LuRegistryGet(0, key, "Color", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    char tiny[4];
    EXPECT_NE(LuRegistryGet(0, key, "Name", tiny, sizeof tiny), 0);
}

int fn230(int arg) { return arg + 100; }

TEST(AppBase, FunctionLookupByNumber) {
    NxAppBase* base = NxAppBase::instance();
    EXPECT_EQ(base, NxAppBase::instance());
    EXPECT_EQ(base->function(230), nullptr);
    EXPECT_EQ(base->setFunction(230, fn230), nullptr);
    ASSERT_NE(base->function(230), nullptr);
    EXPECT_EQ(base->function(230)(2), 102);
    EXPECT_EQ(base->function(231), nullptr);
    EXPECT_EQ(base->setFunction(230, nullptr), &fn230);
    EXPECT_EQ(base->function(230), nullptr);
    base->setFunction(1, fn230);
    base->clearFunctions();
    EXPECT_EQ(base->function(1), nullptr);
    EXPECT_EQ(LuWinOs() >= 4, true);
}
}  // namespace
