/*
 * Checks the memory block functions and the list, whose calls return 0 for success. The block
 * count and the failure hook are shared by the whole process, so the count is compared with its
 * starting value. The list tests use the same hook to make a list fail while it grows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "norx_core.h"
#include "test_env.h"

namespace {
TEST(Memory, AllocResizeFreeAndCount) {
    long before = LuMemBlockCount();
    unsigned char* p = nullptr;
    ASSERT_EQ(LuMemAlloc(16, &p), 0);
    ASSERT_NE(p, nullptr);
    std::memset(p, 7, 16);
    EXPECT_EQ(LuMemBlockCount(), before + 1);
    // Growing may move the block, so the last of the 16 old bytes is checked afterwards.
    ASSERT_EQ(LuMemResize(4096, &p), 0);
    EXPECT_EQ(p[15], 7) << "contents kept";
    LuMemFree(&p);
    EXPECT_EQ(p, nullptr) << "the owner's pointer is cleared";
    EXPECT_EQ(LuMemBlockCount(), before);
    LuMemFree(&p);  // twice is harmless
}

TEST(Memory, FailureHookFailsTheChosenAllocation) {
    void* a = nullptr;
    void* b = nullptr;
    // The argument is the number of allocations that still succeed: 1 fails the second one, 0 the
    // very next, resizes included.
    LuMemFailAfter(1);
    EXPECT_EQ(LuMemAlloc(8, &a), 0);
    EXPECT_NE(LuMemAlloc(8, &b), 0);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(LuMemAlloc(8, &b), 0) << "one failure only";
    LuMemFailAfter(0);
    void* keep = a;
    EXPECT_NE(LuMemResize(64, &a), 0);
    EXPECT_EQ(a, keep) << "a failed resize keeps the block";
    LuMemFree(&a);
    LuMemFree(&b);
}

TEST(Lists, AddInsertDeleteAndConvert) {
    LuList* l = LuListMk(2, 4, 2, 2, 0);
    ASSERT_NE(l, nullptr);
    for (int32_t v = 0; v < 5; ++v) ASSERT_EQ(LuListAdd(l, &v), 0);
    int32_t nine = 9;
    ASSERT_EQ(LuListIns(l, 0, &nine), 0);
    // The list goes from 9 0 1 2 3 4 to 9 0 2 3 4, as index 2 holds the value 1.
    ASSERT_EQ(LuListDel(l, 2), 0);  // removes 1
    EXPECT_EQ(LuListCount(l), 5);
    int32_t* item = nullptr;
    ASSERT_EQ(LuListGetPtr(l, 0, &item), 0);
    EXPECT_EQ(*item, 9);
    EXPECT_NE(LuListGetPtr(l, 5, &item), 0);
    EXPECT_EQ(item, nullptr);
    EXPECT_NE(LuListGetPtr(l, -1, &item), 0);
    int32_t* arr = nullptr;
    int n = 0;
    ASSERT_EQ(LuListCnvrtArr(l, reinterpret_cast<void**>(&arr), &n), 0);
    ASSERT_EQ(n, 5);
    const int32_t want[] = {9, 0, 2, 3, 4};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(arr[i], want[i]);
    // The array is a separate block that the caller frees; the list stays usable.
    LuMemFree(&arr);
    LuListReset(l);
    EXPECT_EQ(LuListCount(l), 0);
    LuListFree(&l);
    EXPECT_EQ(l, nullptr);
}

TEST(Lists, BadArgumentsAndReports) {
    EXPECT_EQ(LuListMk(0, 0, 1, 1, 0), nullptr);
    LuList* l = LuListMk(0, 96, 1, 1, 0);
    disptest::ErrorLog log;
    EXPECT_EQ(LuListSizeError(l, 72), 1);
    ASSERT_TRUE(log.has(74, "Tools"));
    EXPECT_NE(log.entries()[0].detail.find("96"), std::string::npos);
    LuMemFailAfter(0);
    unsigned char rec[96] = {};
    EXPECT_EQ(LuListAdd(l, rec), 0) << "room for one was made at the start";
    EXPECT_NE(LuListAdd(l, rec), 0) << "growing failed";
    LuMemFailAfter(-1);
    EXPECT_EQ(LuListCount(l), 1);
    LuListFree(&l);
}
}  // namespace
