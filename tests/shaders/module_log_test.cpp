/*
 * Drives ModuleLog against a journal file in the temporary folder and a debug sink that gathers
 * text in gDebug. Messages reach the sink with a line end added, and warnings and errors also go
 * to the file that Lu.SessionJournal names. The constructor already writes a start line there, so
 * each test sets its configuration before it makes the logger. Tests that need exact file contents
 * replace or remove the file after that.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "PkDi/ModuleLog.h"
#include "test_env.h"

namespace {
using disptest::ScopedConfig;

// Text is appended, so several messages add up until the buffer is cleared.
std::string gDebug;
void captureDebug(const char* text) { gDebug += text; }

std::string readAll(const std::string& path) {
    // Binary mode keeps "\r\n" as two characters on every platform. A file that cannot be opened
    // reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "[yyyy-mm-dd hh:mm:ss]" with digits where the pattern has letters.
bool isStamp(const std::string& s) {
    // A 'd' accepts any digit and the other characters must match exactly, so only the shape is
    // checked: a month 13 would pass.
    const std::string pattern = "[dddd-dd-dd dd:dd:dd]";
    if (s.size() != pattern.size()) return false;
    // The cast matters because isdigit is undefined for negative char values.
    for (size_t i = 0; i < s.size(); ++i)
        if (pattern[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(s[i])) : s[i] != pattern[i]) return false;
    return true;
}

void writeBytes(const std::string& path, size_t n) {
    // Truncating drops the start line the logger has written, so the file is exactly n bytes long.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string block(n, 'x');
    out << block;
}

class Journal : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time off each other's file.
        path_ = ::testing::TempDir() + "journal_" + std::to_string(getpid()) + ".txt";
        std::remove(path_.c_str());
        gDebug.clear();
        PkDi::setDebugSink(captureDebug);
    }
    void TearDown() override {
        // The sink is global, so it is taken off again for the tests that follow.
        PkDi::setDebugSink(nullptr);
        std::remove(path_.c_str());
    }
    std::string path_;
};

TEST_F(Journal, WithoutAJournalMessagesGoToTheDebuggerOnly) {
    ScopedConfig cfg;
    cfg.unset("Lu.SessionJournal");
    PkDi::ModuleLog log;
    log.error("broken %d", 3);
    EXPECT_EQ(gDebug, "broken 3\r\n");
    // The stored message has no line end; that is added only on output.
    EXPECT_STREQ(log.last(), "broken 3");
}

TEST_F(Journal, EveryRunAppendsAStartLineAndWarningsAndErrorsFollow) {
    ScopedConfig cfg{{"Lu.SessionJournal", path_.c_str()}};
    {
        // The first logger is gone before the second is made, as with two runs in a row.
        PkDi::ModuleLog log;
        log.log(PkDi::ModuleLog::Debug, "%s", "debug only");
        log.warning("%s", "current context is null");
        log.error("err %s", "two");
    }
    PkDi::ModuleLog second;
    const std::string text = readAll(path_);
    const std::string start = " Log start:\r\n";
    const size_t stamp = 21;   // "[yyyy-mm-dd hh:mm:ss]"
    // Two start lines of 21 + 13 characters make 68, the two messages 25 + 9 = 34, together 102.
    // The exact size also proves that the debug message did not reach the file.
    ASSERT_EQ(text.size(), 2 * (stamp + start.size()) + std::string("current context is null\r\nerr two\r\n").size())
        << text;
    EXPECT_TRUE(isStamp(text.substr(0, stamp))) << text;
    EXPECT_EQ(text.substr(stamp, start.size()), start);
    // 102 - 21 - 13 = 68: the second start line begins there, and the messages fill 34 to 67.
    const size_t secondAt = text.size() - stamp - start.size();
    EXPECT_EQ(text.substr(stamp + start.size(), secondAt - stamp - start.size()), "current context is null\r\nerr two\r\n");
    EXPECT_TRUE(isStamp(text.substr(secondAt, stamp))) << text;
    EXPECT_NE(gDebug.find("debug only\r\n"), std::string::npos);
}

// A journal of a given size and the limit of 1 MB: whether the next warning starts it over.
struct SizeCase {
    size_t bytes;
    bool startsOver;
};

class JournalSize : public Journal, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(JournalSize, AJournalPastItsLimitStartsOver) {
    ScopedConfig cfg{{"Lu.SessionJournal", path_.c_str()}, {"Lu.SessionJournalSize", "1"}};
    PkDi::ModuleLog log;
    // Must follow the constructor, whose start line would otherwise add to the size under test.
    writeBytes(path_, GetParam().bytes);
    log.warning("%s", "next");
    std::string text = readAll(path_);
    if (GetParam().startsOver) {
        // Starting over leaves the message alone in the file, without a new start line.
        EXPECT_EQ(text, "next\r\n");
    } else {
        // 6 is "next" plus the two characters of the line end.
        EXPECT_EQ(text.size(), GetParam().bytes + 6);
        EXPECT_EQ(text.substr(text.size() - 6), "next\r\n");
    }
}

// 1 MB is 1048576 bytes. A file of exactly that size is still appended to; one more byte starts it
// over.
INSTANTIATE_TEST_SUITE_P(Limit, JournalSize,
                         ::testing::Values(SizeCase{1048577, true}, SizeCase{1048576, false}, SizeCase{10, false}));

TEST_F(Journal, LongMessagesAreCutTo2047Characters) {
    ScopedConfig cfg{{"Lu.SessionJournal", path_.c_str()}};
    PkDi::ModuleLog log;
    // Removes the start line, so that the file will hold the long message alone.
    std::remove(path_.c_str());
    std::string big(3000, 'm');
    log.error("%s", big.c_str());
    EXPECT_EQ(std::string(log.last()), big.substr(0, 2047));
    // The line end comes after the cut, so it survives: 2047 + 2 characters.
    EXPECT_EQ(readAll(path_), big.substr(0, 2047) + "\r\n");
    // Room for 2047 characters and the closing zero.
    char buf[2048];
    gDebug.clear();
    PkDi::debugPrint(buf, "%s", big.c_str());
    EXPECT_EQ(gDebug, big.substr(0, 2047) + "\r\n");
}

TEST_F(Journal, AJournalThatCannotBeOpenedIsSkipped) {
    std::string bad = ::testing::TempDir() + "no/such/folder/journal.txt";
    ScopedConfig cfg{{"Lu.SessionJournal", bad.c_str()}};
    PkDi::ModuleLog log;
    log.error("%s", "still shown");
    // The sink gets the message once and no extra line about the journal.
    EXPECT_EQ(gDebug, "still shown\r\n");
}

}  // namespace
