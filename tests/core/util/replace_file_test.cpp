// Whole-file writes: a new file gets the mode the umask gives, a replaced one keeps its own.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/util/replace_file.h"

namespace {

// Gives the permission bits without the file type, or 0 when the file cannot be examined.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(WriteWhole, NewFilesFollowTheUmaskAndReplacedOnesKeepTheirMode) {
    char dir[] = "/tmp/disp-whole-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string fresh = std::string(dir) + "/new.out", kept = std::string(dir) + "/kept.out";
    const mode_t old = umask(027);
    EXPECT_TRUE(diWriteWhole(fresh.c_str(), "abc", 3));
    // 0666 without the bits of 027 leaves 0640.
    EXPECT_EQ(modeOf(fresh), static_cast<mode_t>(0640));
    // The mask can be read only by setting it, so the same value is set again.
    EXPECT_EQ(umask(027), static_cast<mode_t>(027)) << "the umask is left as it was";
    ASSERT_TRUE(diWriteWhole(kept.c_str(), "abc", 3));
    // The umask would give 0640, so 0604 can only survive if the old mode is carried over.
    ASSERT_EQ(chmod(kept.c_str(), 0604), 0);
    EXPECT_TRUE(diWriteWhole(kept.c_str(), "defg", 4));
    EXPECT_EQ(modeOf(kept), static_cast<mode_t>(0604));
    // The umask belongs to the whole process and must be put back for later tests.
    umask(old);
    unlink(fresh.c_str());
    unlink(kept.c_str());
    rmdir(dir);
}

}  // namespace
