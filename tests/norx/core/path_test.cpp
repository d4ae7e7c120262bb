/*
 * Checks how support files are looked up by name, and the helpers that split and resolve paths.
 * The fixture builds a small data folder and makes its supp folder the search root, so expected
 * paths can be spelled out in full. LuPathFind reads the name from the same buffer into which it
 * writes the full path, so most tests refill the buffer before the next search. Refused names are
 * checked both for the result and for an unchanged buffer.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "norx_core.h"
#include "test_env.h"

namespace {
// A data folder of its own: data/supp/{DEF_STYLE, sub/file.txt}, data/shaders/GL32, and a
// secret file beside the data folder that no name may reach.
class SupportSearch : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = ::testing::TempDir() + "pathtest" + std::to_string(::getpid());
        // Parents are listed before their children because mkdir creates one level at a time.
        for (const char* d : {"", "/data", "/data/supp", "/data/supp/sub", "/data/shaders", "/data/shaders/GL32"})
            ::mkdir((root_ + d).c_str(), 0777);
        std::ofstream(root_ + "/data/supp/DEF_STYLE") << "x";
        std::ofstream(root_ + "/data/supp/sub/file.txt") << "x";
        // The link made next lies inside supp but leads to this file. Its name looks harmless, so
        // the search has to judge the resolved path and not just the text.
        std::ofstream(root_ + "/secret") << "x";
        ::symlink((root_ + "/secret").c_str(), (root_ + "/data/supp/link").c_str());
        supp_ = root_ + "/data/supp";
        LuPathSetSupp(supp_.c_str());
    }
    // Null ends the override, so later tests do not search this folder.
    void TearDown() override { LuPathSetSupp(nullptr); }
    std::string root_, supp_;
};

TEST_F(SupportSearch, FindsFilesAndFoldersAndReturnsTheWholePath) {
    char name[512] = "DEF_STYLE";
    ASSERT_TRUE(LuPathFind(name, sizeof name));
    EXPECT_EQ(std::string(name), supp_ + "/DEF_STYLE");
    std::strcpy(name, "sub\\file.txt");
    ASSERT_TRUE(LuPathFind(name, sizeof name)) << "either separator";
    EXPECT_EQ(std::string(name), supp_ + "/sub/file.txt");
    std::strcpy(name, "shaders");
    ASSERT_TRUE(LuPathFind(name, sizeof name)) << "the data folder is searched after supp";
    EXPECT_EQ(std::string(name), root_ + "/data/shaders");
    char path[512];
    ASSERT_TRUE(DmFileFind("DEF_STYLE", path, sizeof path));
    EXPECT_EQ(std::string(path), supp_ + "/DEF_STYLE");
}

TEST_F(SupportSearch, NamesNeverLeaveTheSearchedFolders) {
    disptest::ErrorLog log;
    // The absolute path and the link name an existing file, so they fail because of where it is.
    // The empty and the unknown name fail in the same way.
    for (std::string bad : {std::string("../secret"), std::string("..\\..\\secret"), std::string("sub/../../../secret"),
                            root_ + "/secret", std::string("/etc/passwd"), std::string("C:\\secret"),
                            std::string("link"), std::string(""), std::string("NoSuchFile")}) {
        char name[512];
        std::strcpy(name, bad.c_str());
        EXPECT_FALSE(LuPathFind(name, sizeof name)) << bad;
        EXPECT_EQ(std::string(name), bad) << "a failed search leaves the name";
        EXPECT_FALSE(LuPathFindIn(name, sizeof name, "supp", 1)) << bad;
    }
}

TEST_F(SupportSearch, ATooSmallBufferFailsInsteadOfCutting) {
    disptest::ErrorLog log;
    std::string want = supp_ + "/DEF_STYLE";
    // The buffer has room for each character of the full path but not for the terminating zero.
    std::vector<char> name(want.size(), 0);  // one byte short of the terminator
    std::strcpy(name.data(), "DEF_STYLE");
    EXPECT_FALSE(LuPathFind(name.data(), name.size()));
    EXPECT_STREQ(name.data(), "DEF_STYLE");
    EXPECT_TRUE(log.has(76, "Tools"));
    // The name is not filled in again: the resize keeps the old bytes, which the failed search
    // left as they were.
    name.resize(want.size() + 1);
    EXPECT_TRUE(LuPathFind(name.data(), name.size()));
    EXPECT_EQ(std::string(name.data()), want);
}

TEST_F(SupportSearch, FindInLooksInTheNamedFolder) {
    char name[512] = "DEF_STYLE";
    EXPECT_TRUE(LuPathFindIn(name, sizeof name, "supp", 0));
    EXPECT_STREQ(name, "DEF_STYLE") << "without the full-path flag the name stays";
    EXPECT_TRUE(LuPathFindIn(name, sizeof name, "supp", 1));
    EXPECT_EQ(std::string(name), supp_ + "/DEF_STYLE");
    // The folder may lie below supp, like "sub", or below the data folder, like "shaders" further
    // down.
    std::strcpy(name, "file.txt");
    EXPECT_TRUE(LuPathFindIn(name, sizeof name, "sub", 1));
    EXPECT_EQ(std::string(name), supp_ + "/sub/file.txt");
    std::strcpy(name, "GL32");
    EXPECT_TRUE(LuPathFindIn(name, sizeof name, "shaders", 1));
    std::strcpy(name, "shaders");
    // Unlike LuPathFind, a search in "supp" does not go on to the data folder, where "shaders"
    // lies.
    EXPECT_FALSE(LuPathFindIn(name, sizeof name, "supp", 1)) << "supp alone";
    std::strcpy(name, "secret");
    EXPECT_FALSE(LuPathFindIn(name, sizeof name, "..", 1));
}

TEST(PathHelpers, RealDirAndName) {
    char out[512];
    ASSERT_EQ(LuPathReal(1, "/a/b/../c/./d", out, sizeof out), 0);
    EXPECT_STREQ(out, "/a/c/d");
    char cwd[512];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    std::strcpy(out, "x\\y");
    // Source and target are the same buffer, so the input must not be overwritten before it is
    // used up. A relative name is completed with the current folder.
    ASSERT_EQ(LuPathReal(1, out, out, sizeof out), 0) << "in place";
    EXPECT_EQ(std::string(out), std::string(cwd) + "/x/y");
    char tiny[4];
    // "/abcdef" needs eight bytes with its terminator and the buffer has four, so the call fails.
    EXPECT_NE(LuPathReal(1, "/abcdef", tiny, sizeof tiny), 0);
    EXPECT_EQ(LuPathDir("/p/q/r.png", out, sizeof out), 0);
    EXPECT_STREQ(out, "/p/q");
    EXPECT_EQ(LuPathName("/p/q/r.png", out, sizeof out), 0);
    EXPECT_STREQ(out, "r.png");
    EXPECT_EQ(LuPathName("c:\\dir\\image.bmp", out, sizeof out), 0);
    EXPECT_STREQ(out, "image.bmp");
    EXPECT_GT(std::strlen(LgPathTemp), 0u);
    // The name of the temporary folder ends without a slash, so one is needed when a file name is
    // joined to it.
    EXPECT_NE(LgPathTemp[std::strlen(LgPathTemp) - 1], '/');
}
}  // namespace
