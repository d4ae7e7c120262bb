/*
 * Checks diInqVideoCard, which reads the properties of the video controllers through COM and WMI,
 * against platform hooks that set the answers and make chosen steps fail. The seven result lists
 * are appended to independently, so a property that is not delivered leaves its list shorter than
 * the others. A set-up failure returns 1 and prints a message, whereas a failure while reading
 * controllers still returns 0 with whatever was collected. The fixture resets the hooks around
 * each test and then checks that objects and COM entries are balanced.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "disp/videocard.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"

namespace {

// An index does not name the same controller in every list: one without a memory size adds nothing
// to memory, so the next one's size moves up. The lists must not be read as rows.
struct Cards {
    std::vector<std::string> names, dates, versions;
    std::vector<i32> memory, bits, horz, vert;
    i32 inquire() { return diInqVideoCard(names, dates, versions, memory, bits, horz, vert); }
    // Lets a test show that no list at all has grown, without naming the seven.
    size_t total() const {
        return names.size() + dates.size() + versions.size() + memory.size() + bits.size() + horz.size() + vert.size();
    }
};

class VideoCard : public ::testing::Test {
protected:
    void SetUp() override { PfReset(); }
    void TearDown() override {
        PfReset();
        // These checks also follow the failure cases, so an inquiry that stops halfway must still
        // release what its earlier steps obtained.
        EXPECT_EQ(PfComLiveObjects(), 0) << "every object released";
        EXPECT_EQ(PfComDepth(), 0) << "COM left again";
    }
    // Two display devices, so that two controllers answer.
    static void twoAdapters() {
        DISPLAY_DEVICEA a{}, b{};
        std::strcpy(a.deviceString, "Adapter A");
        std::strcpy(b.deviceString, "Adapter B");
        PfSetDisplayDevices({a, b});
    }
};

struct RamCase {
    uint32_t bytes;
    i32 megabytes;
};
class AdapterRam : public VideoCard, public ::testing::WithParamInterface<RamCase> {};

TEST_P(AdapterRam, MegabytesByTwoTruncatingDivisions) {
    PfSetVideoInt(0, "AdapterRAM", GetParam().bytes);
    Cards c;
    ASSERT_EQ(c.inquire(), 0);
    EXPECT_EQ(c.memory, (std::vector<i32>{GetParam().megabytes}));
}

// 4294967295 / 1024 is 4194303 and / 1024 again is 4095, both cut down. 3221225472 is above the
// signed 32-bit range and still has to give 3072, so the bytes must be treated as unsigned.
// 1048575 is one byte short of a megabyte and gives 0.
INSTANTIATE_TEST_SUITE_P(Table, AdapterRam,
                         ::testing::Values(RamCase{268435456u, 256}, RamCase{4294967295u, 4095},
                                           RamCase{3221225472u, 3072}, RamCase{1048575u, 0}));

TEST_F(VideoCard, TheDefaultControllerWithoutAVideoDevice) {
    PfSetScreen(1600, 900, 96);
    Cards c;
    ASSERT_EQ(c.inquire(), 0);
    // The name falls back to a fixed text here; with a current context, the GL renderer text takes
    // its place.
    EXPECT_EQ(c.names, (std::vector<std::string>{"Off-screen display"})) << "no GL context is current";
    EXPECT_TRUE(c.dates.empty());
    EXPECT_TRUE(c.versions.empty());
    EXPECT_TRUE(c.memory.empty()) << "no adapter memory is reported";
    EXPECT_EQ(c.bits, (std::vector<i32>{32}));
    EXPECT_EQ(c.horz, (std::vector<i32>{1600}));
    EXPECT_EQ(c.vert, (std::vector<i32>{900}));
}

TEST_F(VideoCard, DatesAsMonthDayYear) {
    twoAdapters();
    PfSetVideoText(0, "DriverDate", "20230115000000.000000-000");
    // Seven characters, one fewer than year, month and day need, so the list gets no entry rather
    // than a partial date.
    PfSetVideoText(1, "DriverDate", "2023011");   // too short: not delivered
    Cards c;
    ASSERT_EQ(c.inquire(), 0);
    EXPECT_EQ(c.dates, (std::vector<std::string>{"01-15-2023"}));
}

TEST_F(VideoCard, TwoControllersInOrderAndASecondInquiryAppends) {
    twoAdapters();
    for (int i = 0; i < 2; ++i) {
        // The eight date digits are enough; the time part of the WMI form may be absent.
        PfSetVideoText(i, "DriverDate", i == 0 ? "20230115" : "20240229");
        PfSetVideoText(i, "DriverVersion", i == 0 ? "1.0" : "2.0");
        PfSetVideoInt(i, "AdapterRAM", (i + 1) * 1048576u);
        PfSetVideoInt(i, "CurrentBitsPerPixel", 24 + 8 * i);
    }
    Cards c;
    ASSERT_EQ(c.inquire(), 0);
    EXPECT_EQ(c.names, (std::vector<std::string>{"Adapter A", "Adapter B"}));
    EXPECT_EQ(c.dates, (std::vector<std::string>{"01-15-2023", "02-29-2024"}));
    EXPECT_EQ(c.versions, (std::vector<std::string>{"1.0", "2.0"}));
    EXPECT_EQ(c.memory, (std::vector<i32>{1, 2}));
    EXPECT_EQ(c.bits, (std::vector<i32>{24, 32}));
    EXPECT_EQ(c.horz.size(), 2u);
    EXPECT_EQ(c.vert.size(), 2u);
    ASSERT_EQ(c.inquire(), 0) << "security already set: RPC_E_TOO_LATE is accepted";
    // The inquiry does not clear the lists, so a caller that wants only the current state must
    // pass empty ones.
    EXPECT_EQ(c.names, (std::vector<std::string>{"Adapter A", "Adapter B", "Adapter A", "Adapter B"}));
    EXPECT_EQ(c.memory, (std::vector<i32>{1, 2, 1, 2}));
}

TEST_F(VideoCard, PropertiesNotDeliveredAppendNothing) {
    twoAdapters();
    PfSetVideoNull(0, "Name");
    PfSetVideoMissing(1, "CurrentBitsPerPixel");
    PfSetVideoText(0, "AdapterRAM", "lots");   // not an integer
    PfSetVideoInt(1, "DriverVersion", 5);      // not a text
    PfSetVideoInt(1, "AdapterRAM", 1u << 30);
    Cards c;
    ASSERT_EQ(c.inquire(), 0);
    EXPECT_EQ(c.names, (std::vector<std::string>{"Adapter B"}));
    EXPECT_EQ(c.bits, (std::vector<i32>{32}));
    // The first controller's text is dropped, so the only entry belongs to the second: 2^30 bytes
    // are 1024 megabytes.
    EXPECT_EQ(c.memory, (std::vector<i32>{1024}));
    EXPECT_TRUE(c.versions.empty());
    PfFailStepWith(PfStep::Get, E_FAIL, 2);   // the first controller's name and date
    Cards d;
    ASSERT_EQ(d.inquire(), 0);
    EXPECT_EQ(d.names, (std::vector<std::string>{"Adapter B"})) << "the other properties and controllers go on";
}

TEST_F(VideoCard, TextsAreUtf8OfAtMost255Bytes) {
    std::string name = "x";
    for (int i = 0; i < 200; ++i) name += "\xc3\xa4";   // 401 bytes
    PfSetVideoText(0, "Name", name.c_str());
    Cards c;
    ASSERT_EQ(c.inquire(), 0);
    ASSERT_EQ(c.names.size(), 1u);
    // One byte for the x and 127 characters of two bytes make exactly 255, so the limit falls
    // between two characters.
    EXPECT_EQ(c.names[0].size(), 255u) << "cut at a character's start";
    EXPECT_EQ(c.names[0], name.substr(0, 255));
    // A three-byte character followed by plain ones, short enough to come through whole.
    PfSetVideoText(0, "Name", "\xe2\x82\xac 9");
    Cards d;
    d.inquire();
    EXPECT_EQ(d.names, (std::vector<std::string>{"\xe2\x82\xac 9"}));
}

TEST_F(VideoCard, TheEnumerationEndsAtAFailedOrEmptyNext) {
    twoAdapters();
    PfFailStep(PfStep::Next);
    Cards c;
    EXPECT_EQ(c.inquire(), 0);
    EXPECT_EQ(c.total(), 0u);
    // A success code without an object must end the loop as well; testing the code alone would
    // lead to a call through a null pointer.
    PfFailStepWith(PfStep::Next, S_OK);   // no object handed out
    EXPECT_EQ(c.inquire(), 0);
    EXPECT_EQ(c.total(), 0u);
}

// The name becomes the suffix of the test's name, so it must be unique and use only letters,
// digits or underscores. The output is compared with everything printed, line end included.
struct StepCase {
    const char* name;
    PfStep step;
    int32_t code;
    const char* output;
};
class SetUpFailure : public VideoCard, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SetUpFailure, PrintsTheMessageAndLeavesTheLists) {
    const StepCase& k = GetParam();
    Cards c;
    // Filled beforehand to show that a failed set-up neither clears nor extends the lists; the
    // total of 2 covers the five that are empty.
    c.names = {"kept"};
    c.memory = {7};
    PfFailStepWith(k.step, k.code);
    ::testing::internal::CaptureStdout();
    const i32 r = c.inquire();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(r, 1);
    EXPECT_EQ(out, k.output);
    EXPECT_EQ(c.names, (std::vector<std::string>{"kept"}));
    EXPECT_EQ(c.memory, (std::vector<i32>{7}));
    EXPECT_EQ(c.total(), 2u);
    // Holds for both kinds of failure: when CoInitializeEx itself fails there is nothing to leave,
    // and after a later step the inquiry must undo its own entry.
    EXPECT_EQ(PfComDepth(), 0);
}

// The two Null cases return S_OK without an object, which counts as a failure and prints code 0x0.
// The cast on 0x8004100e is needed because the value does not fit int32_t and braces refuse a
// narrowing conversion.
INSTANTIATE_TEST_SUITE_P(
    Table, SetUpFailure,
    ::testing::Values(
        StepCase{"Init", PfStep::CoInitializeEx, RPC_E_CHANGED_MODE,
                 "Failed to initialize COM library. Error code = 0x80010106\n"},
        StepCase{"Security", PfStep::CoInitializeSecurity, E_FAIL,
                 "Failed to initialize security. Error code = 0x80004005\n"},
        StepCase{"Locator", PfStep::CoCreateInstance, REGDB_E_CLASSNOTREG,
                 "Failed to create IWbemLocator object. Err code = 0x80040154\n"},
        StepCase{"NullLocator", PfStep::CoCreateInstance, S_OK,
                 "Failed to create IWbemLocator object. Err code = 0x0\n"},
        StepCase{"Connect", PfStep::ConnectServer, static_cast<int32_t>(0x8004100e),
                 "Could not connect. Error code = 0x8004100e\n"},
        StepCase{"NullService", PfStep::ConnectServer, S_OK, "Could not connect. Error code = 0x0\n"},
        StepCase{"Blanket", PfStep::CoSetProxyBlanket, E_INVALIDARG,
                 "Could not set proxy blanket. Error code = 0x80070057\n"},
        StepCase{"Query", PfStep::ExecQuery, WBEM_E_INVALID_QUERY,
                 "Query for video controllor info failed. Error code = 0x80041017\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoCard, FirstStepFailureDoesNotUninitialize) {
    // The thread is already in COM in the other model: the inquiry must not take it out.
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    Cards c;
    ::testing::internal::CaptureStdout();
    // A refused CoInitializeEx adds no entry, so calling CoUninitialize for it would remove the
    // one made by the host.
    EXPECT_EQ(c.inquire(), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Failed to initialize COM library. Error code = 0x80010106\n");
    EXPECT_EQ(PfComDepth(), 1) << "the host's own COM stays";
    CoUninitialize();
}

TEST_F(VideoCard, SecuritySetByTheHostIsAccepted) {
    // The same threading model as the inquiry's, so its own CoInitializeEx succeeds as a nested
    // entry that it has to balance itself.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // Security can be set only once per process, so the inquiry's own attempt now gets
    // RPC_E_TOO_LATE and must carry on.
    ASSERT_EQ(CoInitializeSecurity(nullptr, -1, nullptr, nullptr, 0, 3, nullptr, 0, nullptr), S_OK);
    Cards c;
    EXPECT_EQ(c.inquire(), 0);
    EXPECT_EQ(c.names.size(), 1u);
    EXPECT_EQ(PfComDepth(), 1) << "the inquiry left only its own apartment entry";
    CoUninitialize();
}

TEST(VideoCardRam, WithoutAContextOrAKnownVendorIsZero) { EXPECT_EQ(diInqVideoCardRamUsage(), 0); }

}  // namespace
