// The converter's progress text and its child process, with a stand-in converter.
#include "output/converter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "disp/image.h"

namespace {

std::vector<int> feedAll(const std::vector<std::string>& parts) {
    ConverterProgress p;
    std::vector<int> seen;
    for (const std::string& s : parts) p.feed(s.data(), s.size(), [&](int k) { seen.push_back(k); });
    p.finish([&](int k) { seen.push_back(k); });
    return seen;
}

TEST(ConverterProgress, DottedNumbersAcrossReadsRiseOnce) {
    EXPECT_EQ(feedAll({"0...10...20...100 - done."}), (std::vector<int>{10, 20, 100}));
    EXPECT_EQ(feedAll({"0...1", "0...2", "0...50..", ".9", "0...100 - done.\n"}),
              (std::vector<int>{10, 20, 50, 90, 100}));
    EXPECT_EQ(feedAll({"0...50...40...250...100"}), (std::vector<int>{50, 100})) << "only rising, 1 to 100";
    EXPECT_EQ(feedAll({"7"}), (std::vector<int>{7})) << "a number at the end of the output";
}

std::string fake() { return std::string(DISP_TEST_DATA) + "/fake-converter/gdal_translate"; }

long long msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
}

// Whether the process is gone (or only a zombie waiting for its reaper).
bool gone(pid_t pid) {
    if (kill(pid, 0) != 0) return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    return close == std::string::npos || line.compare(close + 1, 3, " Z ") == 0;
}

struct Mode {
    const char* mode;
    bool ok;
    const char* cause;   // the start of the cause
    int waitMs;          // how long the converter may take to end after its output
    long long limitMs;   // the limit of the whole run
};

// A converter that ends is waited for as long as a loaded machine may need; the ones that
// hang after their output are given a short wait, which they outlast.
constexpr int kEnds = 60000, kHangs = 200;

// Each row ends long before what the stand-in would hold on to (20 s, an hour): the read
// ends with the output or the process, the process has its wait after it, and the whole run
// its limit; the process group goes with it.
TEST(Converter, ExitStatusSignalHangAndHeldPipesEndWithTheirCause) {
    char dir[] = "/tmp/disp-conv-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string in = std::string(dir) + "/in.bmp", out = std::string(dir) + "/out.png";
    const unsigned char px[4 * 4 * 4] = {};
    ASSERT_EQ(diOSRPixels2Bmp(4, 4, px, in.c_str()), 0);
    const std::string pids = std::string(dir) + "/pids";
    setenv("FAKE_CONV_PIDS", pids.c_str(), 1);
    // A watchdog: a run that never ends fails the program instead of holding it.
    alarm(600);
    for (const Mode m : {Mode{"", true, "", kEnds, 60000},
                         Mode{"half", false, "the converter exited with 1: ERROR 1: disk full", kEnds, 60000},
                         Mode{"signal", false, "the converter was ended by signal 9", kEnds, 60000},
                         Mode{"hang", false, "the converter did not end after its output", kHangs, 60000},
                         Mode{"hold-err", false, "the converter did not end after its output", kHangs, 60000},
                         Mode{"child-err", true, "", kEnds, 60000},
                         Mode{"forever", false, "the converter did not end within 1 s", kHangs, 1500}}) {
        SCOPED_TRACE(m.mode);
        setenv("FAKE_CONV_MODE", m.mode, 1);
        std::remove(pids.c_str());
        const auto t0 = std::chrono::steady_clock::now();
        const ConverterResult r = diImgRunConverter({fake(), "-of", "PNG", in, out}, nullptr, m.waitMs, m.limitMs);
        EXPECT_LT(msSince(t0), 15000) << "long before the stand-in's own end";
        EXPECT_EQ(r.ok, m.ok);
        EXPECT_EQ(r.cause.rfind(m.cause, 0), 0u) << r.cause;
        std::ifstream pidFile(pids);
        pid_t left = 0;
        if (pidFile >> left) {
            const auto t1 = std::chrono::steady_clock::now();
            while (!gone(left) && msSince(t1) < 30000) usleep(10000);
            EXPECT_TRUE(gone(left)) << "the child left behind was stopped with the group";
        }
    }
    alarm(0);
    unsetenv("FAKE_CONV_MODE");
    unsetenv("FAKE_CONV_PIDS");
    const ConverterResult none = diImgRunConverter({"/no/such/converter", in, out}, nullptr);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.cause.rfind("cannot start", 0), 0u) << none.cause;
    std::system((std::string("rm -rf '") + dir + "'").c_str());
}

// A minute and a little more a megapixel; the test seam replaces it.
TEST(Converter, TheLimitGrowsWithTheImage) {
    EXPECT_EQ(diImgConverterLimitMs(100, 100), 60010);
    EXPECT_EQ(diImgConverterLimitMs(4000, 2000), 68000);
    EXPECT_GT(diImgConverterLimitMs(65535, 65535), diImgConverterLimitMs(4000, 2000));
    diImgConverterLimitOverride(1234);
    EXPECT_EQ(diImgConverterLimitMs(4000, 2000), 1234);
    diImgConverterLimitOverride(-1);
    EXPECT_EQ(diImgConverterLimitMs(4000, 2000), 68000);
}

}  // namespace
