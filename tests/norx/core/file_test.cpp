// The reader of regular files: what is no regular file or is too large is refused at once,
// a regular file reads whole.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "norx_core.h"
#include "special_files.h"

namespace {

TEST(FileReadAll, ARegularFileReadsWhole) {
    disptest::SpecialFiles dir;
    ASSERT_TRUE(dir.ok());
    const std::string f = dir.dir() + "/plain", empty = dir.dir() + "/empty";
    // The length is given because the text has a zero byte in it; without the length the string
    // would end after "line\n".
    std::string bytes("line\n\0\xff tail", 12);
    // Twelve doublings multiply the 12 bytes by 4096, which gives 49152.
    for (int i = 0; i < 12; ++i) bytes += bytes;   // 48 KiB: more than one read
    { std::ofstream(f, std::ios::binary) << bytes; }
    { std::ofstream(empty, std::ios::binary); }
    // Old content shows whether the reader replaces the string or appends to it.
    std::string out = "left over";
    ASSERT_EQ(LuFileReadAll(f.c_str(), bytes.size(), &out), 0);
    EXPECT_EQ(out, bytes);
    ASSERT_EQ(LuFileReadAll(empty.c_str(), 0, &out), 0);
    EXPECT_EQ(out, "");
    // Through a link to it, too.
    ASSERT_EQ(LuFileReadAll(dir.link("link", f).c_str(), bytes.size(), &out), 0);
    EXPECT_EQ(out.size(), bytes.size());
    std::remove(f.c_str());
    std::remove(empty.c_str());
}

TEST(FileReadAll, WhatIsNoRegularFileOrTooLargeIsRefusedAtOnce) {
    disptest::SpecialFiles special;
    ASSERT_TRUE(special.ok());
    const std::string big = special.dir() + "/big";
    { std::ofstream(big, std::ios::binary) << std::string(1000, 'x'); }
    // Each row pairs a path and a cap with the errno expected. Opening a FIFO that has no writer
    // normally blocks, and the device never reaches an end, so the calls run under a time limit.
    const struct {
        const char* name;
        std::string path;
        uint64_t cap;
        int err;
    } cases[] = {
        {"a FIFO without a writer", special.fifo(), 1 << 20, EINVAL},
        {"a link to the FIFO", special.link("to-fifo", special.fifo()), 1 << 20, EINVAL},
        {"a device without end", disptest::kDevZero, 1 << 20, EINVAL},
        {"a folder", special.dir(), 1 << 20, EINVAL},
        {"a file above the cap", big, 999, EFBIG},
        {"a missing file", special.dir() + "/missing", 1 << 20, ENOENT},
        {"an empty name", "", 1 << 20, ENOENT},
    };
    for (const auto& c : cases) {
        std::string out = "left over";
        int r = 0, err = 0;
        EXPECT_TRUE(disptest::returnsWithin([&] {
            r = LuFileReadAll(c.path.c_str(), c.cap, &out);
            // errno is saved inside the timed call, before other code can change it.
            err = errno;
        })) << c.name;
        EXPECT_NE(r, 0) << c.name;
        EXPECT_EQ(err, c.err) << c.name;
        EXPECT_EQ(out, "") << c.name;
    }
    std::string out;
    // The cap is inclusive: 1000 bytes pass with a cap of 1000 and fail with 999.
    EXPECT_EQ(LuFileReadAll(big.c_str(), 1000, &out), 0) << "a file of the cap itself reads";
    EXPECT_EQ(out.size(), 1000u);
    EXPECT_NE(LuFileReadAll(nullptr, 10, &out), 0);
    EXPECT_NE(LuFileReadAll(big.c_str(), 1000, nullptr), 0);
    std::remove(big.c_str());
}

}  // namespace
