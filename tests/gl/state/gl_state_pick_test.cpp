/*
 * Checks diGetPickIDs on hand-built selection buffers, so no GL context is needed. Each case is
 * laid out as GL would write its hit records, passed in with a hit count that may differ from the
 * records present, and compared with the expected names in order of depth.
 */
#include <gtest/gtest.h>

#include <vector>

#include "disp/glstate.h"

namespace {

// A hit record: its minimum depth and its names.
struct Hit {
    u32 depth;
    std::vector<u32> names;
};

// The highest depth is the same in each record, so only the lowest can decide the order.
std::vector<u32> buffer(const std::vector<Hit>& hits) {
    std::vector<u32> b;
    for (const Hit& h : hits) {
        b.push_back(static_cast<u32>(h.names.size()));
        b.push_back(h.depth);
        b.push_back(0xFFFFFFFFu);
        b.insert(b.end(), h.names.begin(), h.names.end());
    }
    return b;
}

struct PickCase {
    const char* what;
    std::vector<Hit> hits;
    i32 hitCount;   // as GL reports it
    std::vector<u32> want;
};

std::ostream& operator<<(std::ostream& os, const PickCase& c) { return os << c.what; }

class PickIds : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickIds, GivesTheLastNameOfEachDepthNearestFirst) {
    const PickCase& c = GetParam();
    std::vector<u32> buf = buffer(c.hits);
    buf.push_back(0xABCDEF);   // past the records
    // One slot more than there are hits keeps ids.data() usable in the case without hits.
    std::vector<u32> ids(c.hits.size() + 1, 0);
    // Starts at -1 so that a count of 0 must have been written by the call.
    i32 count = -1;
    ASSERT_EQ(diGetPickIDs(buf.data(), c.hitCount, ids.data(), 0, &count), 0);
    ASSERT_EQ(count, static_cast<i32>(c.want.size()));
    for (size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(ids[i], c.want[i]) << i;
}

// In the first case depth 50 first gives 7, the last of its two names, and the third record
// replaces it by 9; depth 10 is nearer, so the result is 8, 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickIds,
    ::testing::Values(PickCase{"a later record of the same depth replaces the name",
                               {{50, {1, 7}}, {10, {8}}, {50, {9}}}, 3, {8, 9}},
                      PickCase{"depths compare unsigned", {{0x80000000u, {1}}, {5, {2}}}, 2, {2, 1}},
                      PickCase{"a record without names gives none", {{3, {}}, {4, {6}}}, 2, {6}},
                      PickCase{"no hits", {}, 0, {}},
                      PickCase{"an overflow count reads nothing", {{3, {4}}}, -1, {}},
                      PickCase{"only as many records as counted", {{3, {4}}, {1, {5}}}, 1, {4}}));

TEST(PickIdsNull, RefusesNullPointers) {
    // The buffer holds one valid record, so the null pointer is the only reason to refuse.
    u32 buf[4] = {1, 0, 0, 3}, ids[1] = {99};
    i32 count = 5;
    EXPECT_EQ(diGetPickIDs(nullptr, 1, ids, 0, &count), 1);
    EXPECT_EQ(diGetPickIDs(buf, 1, nullptr, 0, &count), 1);
    EXPECT_EQ(diGetPickIDs(buf, 1, ids, 0, nullptr), 1);
    EXPECT_EQ(ids[0], 99u);
    EXPECT_EQ(count, 5);
}

}  // namespace
