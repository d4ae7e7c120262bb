/*
 * Tests the reader that cuts a text file into records ending in semicolons, and the parsers that
 * turn single fields into numbers. The fixture supplies the file and collects logged messages in
 * log_, which is how the refusal of an overlong record is checked.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "core/support/support_records.h"
#include "supp_fixture.h"

namespace {
using supptest::SuppTest;

// The records a file yields, and whether it ended on a record too long for the buffer.
struct Read {
    std::vector<std::string> recs;
    bool tooLong = false;
};

class Records : public SuppTest {
protected:
    // Collects records until the end or the first one that is too long; those read before it are
    // kept. Each record is built from the returned length, not by searching for a terminator.
    Read read(const std::string& text, int size = 64) {
        FILE* f = std::fopen(write("recs", text).c_str(), "r");
        Read r;
        std::vector<char> buf(static_cast<size_t>(size));
        i32 len;
        for (i32 k; (k = dspNextRecord(f, buf.data(), size, &len)) != kRecordEnd;) {
            if (k == kRecordTooLong) {
                r.tooLong = true;
                break;
            }
            r.recs.emplace_back(buf.data(), static_cast<size_t>(len));
        }
        std::fclose(f);
        return r;
    }
};

TEST_F(Records, SpanLinesWithoutTheirWhiteSpace) {
    const Read r = read("solid ,\t0,\n  1,\r\n 1 ;dash,1,2,4,4;");
    EXPECT_EQ(r.recs, (std::vector<std::string>{"solid,0,1,1", "dash,1,2,4,4"}));
    EXPECT_TRUE(log_.empty());
}

TEST_F(Records, CommentsEndAtTheLineOrTheSemicolon) {
    EXPECT_EQ(read("#a;b;").recs, std::vector<std::string>{"b"});
    EXPECT_EQ(read("# a comment, with commas\nx,1;").recs, std::vector<std::string>{"x,1"});
    // A '#' opens a comment only at the start of a record.
    EXPECT_EQ(read("x#1;").recs, std::vector<std::string>{"x#1"});   // '#' inside a record stays
}

// Empty records are skipped without ending the read, and "b" is dropped because no semicolon
// closes it.
TEST_F(Records, TextAfterTheLastSemicolonAndEmptyRecordsAreNoRecords) {
    EXPECT_EQ(read(";; a;\n ; b").recs, std::vector<std::string>{"a"});
}

TEST_F(Records, ARecordThatFillsTheBufferIsRefusedWith123) {
    // A buffer of 8 holds 7 characters and the terminator, so a record of 8 is refused.
    const Read fits = read(std::string(7, 'a') + ";", 8);
    EXPECT_EQ(fits.recs, std::vector<std::string>{"aaaaaaa"});
    const Read r = read("ok;" + std::string(8, 'a') + ";", 8);
    EXPECT_EQ(r.recs, std::vector<std::string>{"ok"});
    EXPECT_TRUE(r.tooLong);
    EXPECT_EQ(log_.count(123, "Disp"), 1);
}

// Return value 1 covers both cases, so only the logged message 123 tells them apart.
TEST_F(Records, NextLineAnswersOneAtTheEndAndForATooLongRecord) {
    FILE* f = std::fopen(write("recs", "ab;" + std::string(40, 'c') + ";").c_str(), "r");
    char buf[16];
    EXPECT_EQ(diNextLine(f, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(diNextLine(f, buf, sizeof buf), 1);
    std::fclose(f);
    EXPECT_EQ(log_.count(123), 1);
}

TEST(Fields, NumbersMustFillTheirField) {
    double d;
    long long i;
    EXPECT_TRUE(dspFieldReal("+1.5", &d));
    EXPECT_EQ(d, 1.5);
    EXPECT_TRUE(dspFieldReal("-2e3", &d));
    EXPECT_EQ(d, -2000);
    // The whole field must be a finite number: "1x" leaves a rest, and "1e999" exceeds the range
    // of a double.
    for (const char* bad : {"", "x", "1x", "1.5.2", "inf", "nan", "++1", "1e999"}) EXPECT_FALSE(dspFieldReal(bad, &d)) << bad;
    EXPECT_TRUE(dspFieldInt("16", &i));
    EXPECT_EQ(i, 16);
    for (const char* bad : {"", "1.0", "a", "99999999999999999999"}) EXPECT_FALSE(dspFieldInt(bad, &i)) << bad;
}

}  // namespace
