// The converter's progress text and its child process, with a stand-in converter.
#include "output/converter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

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

struct Mode {
    const char* mode;
    bool ok;
    const char* cause;   // the start of the cause
    int waitMs;          // how long the converter may take to end after its output
};

// A converter that ends is waited for as long as a loaded machine may need; the one that
// hangs is given a short wait, which it outlasts.
constexpr int kEnds = 60000, kHangs = 200;

TEST(Converter, ExitStatusSignalAndHangAreFailuresWithTheirCause) {
    char dir[] = "/tmp/disp-conv-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string in = std::string(dir) + "/in.bmp", out = std::string(dir) + "/out.png";
    std::ofstream(in) << "BM";
    for (const Mode m : {Mode{"", true, "", kEnds},
                         Mode{"half", false, "the converter exited with 1: ERROR 1: disk full", kEnds},
                         Mode{"signal", false, "the converter was ended by signal 9", kEnds},
                         Mode{"hang", false, "the converter did not end", kHangs}}) {
        SCOPED_TRACE(m.mode);
        setenv("FAKE_CONV_MODE", m.mode, 1);
        const ConverterResult r = diImgRunConverter({fake(), "-of", "PNG", in, out}, nullptr, m.waitMs);
        EXPECT_EQ(r.ok, m.ok);
        EXPECT_EQ(r.cause.rfind(m.cause, 0), 0u) << r.cause;
    }
    unsetenv("FAKE_CONV_MODE");
    const ConverterResult none = diImgRunConverter({"/no/such/converter", in, out}, nullptr);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.cause.rfind("cannot start", 0), 0u) << none.cause;
    std::system((std::string("rm -rf '") + dir + "'").c_str());
}

}  // namespace
