/*
 * Exercises message files and the error log: a load hands out an id, lookups and log calls use
 * that id, and the test gives it back. Most log tests hold an ErrorLog while they log and then
 * compare its entries; those about the log file read the text on disk or the captured standard
 * error. Two tests redirect the log with LogFolder before their first log call and move a fake
 * clock instead of waiting. The support folder, DISP_LOG and the file-size limit outlive a test,
 * so a test that changes one puts it back.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "norx_core.h"
#include "test_env.h"

namespace {
using disptest::ErrorLog;

TEST(MessageFiles, LoadKnownFilesAndFailOnMissingOnes) {
    int32_t err = 0, msg = 0, other = 0;
    ASSERT_EQ(LuErrLoadFile("Disp.ALERT", &err), 0);
    ASSERT_EQ(LuMsgLoadFile("Disp.MSG", &msg), 0);
    EXPECT_GT(err, 0);
    EXPECT_GT(msg, 0);
    EXPECT_NE(err, msg);
    // A second load of the same file adds a holder, so this id has to be released twice in all.
    EXPECT_EQ(LuErrLoadFile("Disp.ALERT", &other), 0);
    EXPECT_EQ(other, err) << "a loaded file keeps its id";
    EXPECT_STREQ(LuMsg(err, 150), "Light index out of range (0 to 7)");
    EXPECT_STREQ(LuMsg(msg, 11), "Paper");
    // A number without a text gives an empty string, not a null pointer.
    EXPECT_STREQ(LuMsg(msg, 99999), "");
    int32_t none = 0;
    EXPECT_NE(LuErrLoadFile("Nothing.ALERT", &none), 0);
    EXPECT_NE(LuMsgLoadFile("../supp/Disp.MSG", &none), 0) << "a name never leaves the support folder";
    // Despite its name, this call gives back one hold on the file. Both variables contain the same
    // id, and the lookup below turns empty after the second call.
    LuErrDisplay(other);
    LuErrDisplay(err);
    LuMsgFree(msg);
    EXPECT_STREQ(LuMsg(err, 150), "") << "released with its last holder";
}

// Every file the modules load ships, and the display module's alert file has a text for
// every number the display module logs.
TEST(MessageFiles, ShippedFilesHoldTheirTexts) {
    for (const char* m : {"Disp", "Gl", "Glw", "Hpgl", "Eps", "Pcl", "Emf", "Img", "Tools"}) {
        // The load checks do not stop the test, so one run names every file that fails to load.
        int32_t a = 0, b = 0;
        EXPECT_EQ(LuErrLoadFile((std::string(m) + ".ALERT").c_str(), &a), 0) << m;
        EXPECT_EQ(LuMsgLoadFile((std::string(m) + ".MSG").c_str(), &b), 0) << m;
        LuErrDisplay(a);
        LuMsgFree(b);
    }
    int32_t disp = 0;
    ASSERT_EQ(LuErrLoadFile("Disp.ALERT", &disp), 0);
    // The list is kept by hand: a new number logged by the display module has to be added here to
    // be covered.
    for (int n : {102, 103, 105, 106, 107, 110, 113, 122, 123, 124, 125, 128, 129, 134, 136, 140, 142, 143, 150, 152,
                  160, 172, 173, 174, 178, 179, 182, 188, 191, 192, 193, 194, 197, 198, 199, 200, 201, 202})
        EXPECT_STRNE(LuMsg(disp, n), "") << n;
    LuErrDisplay(disp);
    EXPECT_STRNE(LuMsg(LuToolsErrID(), 71), "");
}

TEST(ErrorLog, RecordsModuleNumberTextAndDetail) {
    int32_t err = 0;
    ASSERT_EQ(LuErrLoadFile("Disp.ALERT", &err), 0);
    // Created just before the first log call, so that e[0] is number 172 and the count of three
    // holds.
    ErrorLog log;
    LuErrLogNum(err, 172, "", 0);
    LuErrLogNum(err, 202, "missing.png", 3);
    LuErrLogNum(LuToolsErrID(), 71, "");
    auto e = log.entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].module, "Disp");
    EXPECT_EQ(e[0].num, 172);
    EXPECT_EQ(e[0].text, "Output device code not supported");
    EXPECT_EQ(e[0].detail, "");
    EXPECT_EQ(e[1].detail, "missing.png");
    EXPECT_EQ(e[1].flags, 3);
    EXPECT_EQ(e[2].module, "Tools");
    EXPECT_EQ(e[2].num, 71);
    LuErrDisplay(err);
}

TEST(ErrorLog, WritesReadableLinesToTheLogFile) {
    int32_t err = 0;
    ASSERT_EQ(LuErrLoadFile("Disp.ALERT", &err), 0);
    // Other test programs write to the same log at the same time: look for this process's line.
    const std::string tag = "light 9 of " + std::to_string(getpid());
    // The detail contains a line break, which the log turns into a space so that one entry stays
    // one line. For process 4711 the line ends in "(light 9 of 4711 second line)".
    LuErrLogNum(err, 150, (tag + "\nsecond line").c_str());
    std::ifstream in(LuErrLogPath());
    ASSERT_TRUE(in) << LuErrLogPath();
    const std::string want = "Disp 150: Light index out of range (0 to 7) (" + tag + " second line)";
    std::string line;
    bool found = false;
    while (std::getline(in, line)) found = found || line == want;
    EXPECT_TRUE(found) << want;
    LuErrDisplay(err);
}

TEST(ErrorLog, SystemErrorsCarryTheErrnoText) {
    ErrorLog log;
    // errno is set directly before the call that records it, since another library call in between
    // could change it.
    errno = ENOENT;
    LuErrLogSys(LuToolsErrID(), 76, "x");
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].sysError, ENOENT);
    LuErrLogMsg(12345, "free text");
    EXPECT_EQ(log.entries()[1].module, "?") << "an unknown id still logs";
    EXPECT_EQ(log.entries()[1].text, "free text");
}

TEST(ErrorLog, MalformedMessageLinesAreReportedAndSkipped) {
    std::string dir = ::testing::TempDir() + "msgsupp";
    ::mkdir(dir.c_str(), 0777);
    // Lines one and four are accepted, the latter with its extra blanks dropped. "not a number"
    // has no number and "2two" has no blank after it, which makes the two reports of number 77
    // counted below.
    std::ofstream(dir + "/Bad.MSG") << "1 one\nnot a number\n2two\n  3   three  \n";
    LuPathSetSupp(dir.c_str());
    ErrorLog log;
    int32_t id = 0;
    EXPECT_EQ(LuMsgLoadFile("Bad.MSG", &id), 0);
    // The folder is reset before the lookups, which still work because the texts were taken in by
    // the load.
    LuPathSetSupp(nullptr);
    EXPECT_STREQ(LuMsg(id, 1), "one");
    EXPECT_STREQ(LuMsg(id, 3), "three");
    EXPECT_STREQ(LuMsg(id, 2), "");
    EXPECT_EQ(log.count(77, "Tools"), 2);
    LuMsgFree(id);
}

// The log folder for the life of the object.
class LogFolder {
public:
    explicit LogFolder(const std::string& folder) {
        const char* e = std::getenv("DISP_LOG");
        had_ = e != nullptr;
        // The text is copied because the setenv call that follows may invalidate the pointer from
        // getenv. had_ keeps "not set" apart from "set but empty".
        if (had_) saved_ = e;
        ::setenv("DISP_LOG", folder.c_str(), 1);
    }
    ~LogFolder() {
        if (had_) ::setenv("DISP_LOG", saved_.c_str(), 1);
        else ::unsetenv("DISP_LOG");
    }
    // A copy would restore the variable a second time, at the wrong moment.
    LogFolder(const LogFolder&) = delete;
    LogFolder& operator=(const LogFolder&) = delete;

private:
    bool had_ = false;
    std::string saved_;
};

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    // The search goes on one character after the last hit, so overlapping hits count too: "aa"
    // occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A file that cannot be opened gives an empty string.
std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ErrorLog, AFolderThatIsAFileIsToldOnceAndTriedAgainAfterASecond) {
    const std::string folder = ::testing::TempDir() + "logdir" + std::to_string(getpid());
    std::system(("rm -rf '" + folder + "'").c_str());
    // A regular file in the folder's place makes the open fail with "Not a directory", the text
    // expected below.
    std::ofstream(folder) << "a file where the folder should be";
    disptest::FakeClock clock;
    LogFolder env(folder);
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) LuErrLogMsg(LuToolsErrID(), ("before " + std::to_string(i)).c_str());
    ASSERT_EQ(std::remove(folder.c_str()), 0);
    ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
    // The folder is usable by now, but the fake clock has not moved since the failed open, so this
    // line must not reach the file.
    LuErrLogMsg(LuToolsErrID(), "within the second");
    // 1.1 seconds in microseconds, just past the one-second wait.
    clock.advance(1100000);
    LuErrLogMsg(LuToolsErrID(), "after the folder appeared");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(occurrences(err, "The error log " + folder + "/disp-errors.log cannot be opened: Not a directory"), 1)
        << err;
    EXPECT_EQ(occurrences(err, "before "), 3) << "every line still reaches standard error";
    const std::string text = fileText(folder + "/disp-errors.log");
    EXPECT_EQ(text.find("within the second"), std::string::npos) << "not tried again within a second";
    EXPECT_NE(text.find("after the folder appeared"), std::string::npos) << text;
    std::system(("rm -rf '" + folder + "'").c_str());
}

TEST(ErrorLog, AFailedWriteIsToldOnce) {
    // A file-size limit at the log's size makes every write to it fail (EFBIG), as a full
    // disk would; the captured standard error stays far below it.
    const std::string folder = ::testing::TempDir() + "logfull" + std::to_string(getpid());
    std::system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "'").c_str());
    constexpr size_t kFull = 65536;
    // 65535 letters and a line end make exactly 65536 bytes, so even one more byte is over the
    // limit.
    std::ofstream(folder + "/disp-errors.log") << std::string(kFull - 1, 'x') << "\n";
    disptest::FakeClock clock;
    LogFolder env(folder);
    ErrorLog log;
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered. With the hard limit unchanged, the process may raise it
    // again afterwards.
    const rlimit small{kFull, saved.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, the write
    // fails with EFBIG instead.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    for (int i = 0; i < 3; ++i) {
        LuErrLogMsg(LuToolsErrID(), "onto a full disk");
        // Each round starts more than a second after the last, so the single report does not
        // depend on the retry wait.
        clock.advance(1100000);
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(occurrences(err, "disp-errors.log cannot be written: File too large"), 1) << err;
    EXPECT_EQ(occurrences(err, "Tools: onto a full disk"), 3) << err;
    EXPECT_EQ(log.count(0, "Tools"), 3) << "the entries are kept in memory";
    LuErrLogMsg(LuToolsErrID(), "room again");
    EXPECT_NE(fileText(folder + "/disp-errors.log").find("room again"), std::string::npos);
    std::system(("rm -rf '" + folder + "'").c_str());
}
}  // namespace
