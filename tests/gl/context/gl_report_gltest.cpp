/*
 * Checks the OpenGL report on a live context: the values gathered, their layout in a file, the
 * variant sent line by line to a host callback, and the video memory query. The fixture starts the
 * library, points LgPathTemp into a folder of its own and remembers the display devices, so that
 * tests can change adapters, properties and extension texts freely. The file tests run
 * diInqOpenGL2File and compare lines by index, so adding a line to a section moves the expected
 * indexes after it. Two tests call diInqOpenGLGather directly to see the values before they are
 * formatted.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "disp/callbacks.h"
#include "disp/glcontext.h"
#include "disp/module.h"
#include "disp/videocard.h"
#include "gl_fixture.h"
#include "norx_core.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"

namespace fs = std::filesystem;

namespace {

// glGetString returns null when it fails, and a std::string must not be built from null.
std::string glString(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "";
}

// The library started on the fixture's context, as a host starts it, with the temporary folder
// in a folder of the test's own.
class GlReport : public disptest::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        HDC dc = gl_.dc();
        ASSERT_EQ(LuDispInit(0, &dc), 0);
        std::strcpy(savedTemp_, LgPathTemp);
        // mkdtemp writes the final name over the X characters, so the template has to be a
        // writable array and not a literal.
        char tmpl[] = "/tmp/disp-report-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        ASSERT_LT(dir_.size(), sizeof LgPathTemp);
        std::strcpy(LgPathTemp, (dir_ + "/tmp").c_str());
        fs::create_directory(LgPathTemp);
        // Records the device list so that tear-down can put it back. The structure's size must be
        // set before each call, and the first index that is refused ends the list.
        for (DWORD i = 0;; ++i) {
            DISPLAY_DEVICEA d{};
            d.size = sizeof d;
            if (!EnumDisplayDevicesA(nullptr, i, &d, 0)) break;
            devices_.push_back(d);
        }
    }
    void TearDown() override {
        PfVideoDefaults();
        PfSetDisplayDevices(devices_);
        PfSetWglExtensions(nullptr);
        LgDspPtrs.dspMessage = nullptr;
        std::strcpy(LgPathTemp, savedTemp_);
        fs::remove_all(dir_);
        LuDispExit();
        GlTest::TearDown();
    }

    // The files the report left in the test's folder.
    std::vector<fs::path> reportFiles() const {
        std::vector<fs::path> out;
        // Searches from the parent of LgPathTemp, so a report that landed beside the temporary
        // folder instead of inside it would be found too.
        for (const auto& e : fs::recursive_directory_iterator(dir_))
            if (e.is_regular_file()) out.push_back(e.path());
        return out;
    }
    // The lines of the one report file; false when it ends without a line end or has a bare
    // line feed.
    std::vector<std::string> readReport() {
        // A wrong line end is recorded as a test failure and not returned; the caller still gets
        // the lines read up to that point.
        const auto files = reportFiles();
        EXPECT_EQ(files.size(), 1u);
        if (files.empty()) return {};
        std::ifstream in(files[0], std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> lines;
        size_t p = 0;
        while (p < text.size()) {
            const size_t e = text.find('\n', p);
            EXPECT_NE(e, std::string::npos) << "the file ends with a line end";
            if (e == std::string::npos) break;
            EXPECT_TRUE(e > p && text[e - 1] == '\r') << "CR LF line ends, at byte " << e;
            // Drops the CR as well: for "ab\r\n" at p = 0 the line feed is at e = 3, so two
            // characters are kept and p moves to 4. The e > p test stops a line feed at the start
            // of a line from giving a length below zero, which would wrap to a huge one.
            lines.push_back(text.substr(p, e > p ? e - p - 1 : 0));
            p = e + 1;
        }
        return lines;
    }
    // The device strings only make two controllers exist; the Name properties override them in the
    // report.
    static void twoAdapters() {
        DISPLAY_DEVICEA a{}, b{};
        std::strcpy(a.deviceString, "A");
        std::strcpy(b.deviceString, "B");
        PfSetDisplayDevices({a, b});
        PfSetVideoText(0, "Name", "Adapter One");
        PfSetVideoText(1, "Name", "Adapter Two");
    }
    static size_t count(const std::vector<std::string>& v, const std::string& s) {
        return static_cast<size_t>(std::count(v.begin(), v.end(), s));
    }

    std::string dir_;
    char savedTemp_[sizeof LgPathTemp] = {};
    std::vector<DISPLAY_DEVICEA> devices_;
};

TEST_F(GlReport, TheFileHoldsBothSectionsInOrder) {
    PfSetVideoText(0, "DriverDate", "20230115000000.000000-000");
    // 268435456 bytes are 256 times 1048576, hence the 256 in the expected memory line.
    PfSetVideoInt(0, "AdapterRAM", 268435456u);
    diInqOpenGL2File();
    const std::string renderer = glString(GL_RENDERER), version = glString(GL_VERSION);
    const auto files = reportFiles();
    ASSERT_EQ(files.size(), 1u);
    // No Name or DriverVersion is set, so the GL renderer and version texts take their places,
    // both in the file name and in the adapter section.
    EXPECT_EQ(files[0], fs::path(LgPathTemp) / ("inqopengl_" + renderer + "_" + version + ".txt"));

    const std::vector<std::string> lines = readReport();
    GLint maxTex = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTex);
    const std::string tex = std::to_string(maxTex);
    PIXELFORMATDESCRIPTOR pfd{};
    const int format = GetPixelFormat(gl_.dc());
    ASSERT_GT(DescribePixelFormat(gl_.dc(), format, sizeof pfd, &pfd), 0);
    // Ten lines for the adapter section and seven for the start of the GL section, each section
    // opened by an empty line and a mark.
    const std::vector<std::string> head = {
        "", "####", "Display environment:", "Adapter type: " + renderer, "Driver date: 01-15-2023",
        "Driver version: " + version, "Dedicated video memory: 256", "Color bits: 32",
        "Horizontal resolution: 1920", "Vertical resolution: 1080", "", "####", "OpenGL graphics environment:",
        "Vendor: " + glString(GL_VENDOR), "Renderer: " + renderer, "OpenGL version: " + version,
        "Max texture size: " + tex + " x " + tex};
    // The 17 head lines, seven format lines and the end mark make 25, so this also asks for at
    // least two extension names. It must stop the test on failure, because the ranges below would
    // run past the end of a shorter list.
    ASSERT_GT(lines.size(), head.size() + 9);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
    // From 3.0 on the size is also held to a literal, which ties this branch to a driver whose
    // limit is 16384.
    if (LgGLVerNum >= 3.0) {
        EXPECT_EQ(lines[head.size() - 1], "Max texture size: 16384 x 16384");
    }
    GLint samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    const std::vector<std::string> format_lines = {"Max samples: " + std::to_string(samples),
                                                   "Pixel format: " + std::to_string(format),
                                                   "Hardware acceleration: No acceleration",   // a generic format
                                                   "Double buffer: Yes",
                                                   "Depth bits: " + std::to_string(pfd.depthBits),
                                                   "Stencil bits: " + std::to_string(pfd.stencilBits),
                                                   "OpenGL extensions:"};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + head.size(), lines.begin() + head.size() + 7), format_lines);
    EXPECT_EQ(lines.back(), "####");

    // Leaves out the fixed lines before the names and the closing mark after them.
    const std::vector<std::string> ext(lines.begin() + head.size() + 7, lines.end() - 1);
    EXPECT_TRUE(std::is_sorted(ext.begin(), ext.end()));
    EXPECT_EQ(count(ext, "WGL_ARB_extensions_string"), 1u);
    EXPECT_EQ(count(ext, "WGL_EXT_swap_control"), 1u);
    EXPECT_EQ(count(ext, "GL_ARB_multitexture"), 1u) << "the driver's own names";
    if (LgGLVerNum >= 3.0) {
        GLint n = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &n);
        EXPECT_EQ(ext.size(), static_cast<size_t>(n) + 3) << "every indexed name and the three window-system ones";
    }
}

TEST_F(GlReport, AWindowSystemNameThatRepeatsAnEarlierOneIsListedTwice) {
    // The twin stands far from its first place; the adjacent pair is reduced to one.
    PfSetWglExtensions("GL_ARB_multitexture WGL_ARB_extensions_string WGL_X_twin WGL_X_twin");
    std::vector<std::string> n, d, v, ext;
    std::vector<i32> m, b, h, vr;
    std::string vendor, renderer, version;
    i32 tex, samples, format, accel, dbl, depth, stencil;
    diInqOpenGLGather(n, d, v, m, b, h, vr, vendor, renderer, version, tex, samples, format, accel, dbl, depth, stencil,
                      ext);
    // Both copies survive although sorting puts them side by side, so neighbours are compared
    // before the sort and not after it.
    EXPECT_EQ(count(ext, "GL_ARB_multitexture"), 2u);
    EXPECT_EQ(count(ext, "WGL_X_twin"), 1u);
    EXPECT_TRUE(std::is_sorted(ext.begin(), ext.end()));
    EXPECT_EQ(vendor, glString(GL_VENDOR));
    EXPECT_EQ(accel, 0);
    EXPECT_EQ(dbl, 1);
}

TEST_F(GlReport, TwoControllersGiveTwoSectionsAndListsShortOfNamesPrintEmpty) {
    twoAdapters();
    // Only the first controller gets a memory size, 2^30 bytes or 1024 megabytes, so the memory
    // list is one entry shorter than the name list.
    PfSetVideoInt(0, "AdapterRAM", 1u << 30);
    diInqOpenGL2File();
    const std::vector<std::string> lines = readReport();
    ASSERT_GT(lines.size(), 24u);
    EXPECT_EQ(count(lines, "####"), 4u) << "two adapter sections, the GL section and the end mark";
    EXPECT_EQ(lines[3], "Adapter type: Adapter One");
    EXPECT_EQ(lines[6], "Dedicated video memory: 1024");
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], "####");
    EXPECT_EQ(lines[12], "Display environment:");
    EXPECT_EQ(lines[13], "Adapter type: Adapter Two");
    // An adapter section takes ten lines, so the memory line at index 6 of the first section is at
    // 16 in the second.
    EXPECT_EQ(lines[16], "Dedicated video memory: ") << "one memory entry for two names";
    EXPECT_EQ(lines[21], "####");
    EXPECT_EQ(lines[22], "OpenGL graphics environment:");
    // With several controllers, the first one's name goes into the file name.
    EXPECT_EQ(reportFiles()[0].filename().string().rfind("inqopengl_Adapter One_", 0), 0u);
}

TEST_F(GlReport, ASecondRunLeavesOneFileWithTheSecondReport) {
    PfSetVideoInt(0, "AdapterRAM", 1u << 20);
    diInqOpenGL2File();
    // The memory size is not part of the file name, so the second run meets the first run's file
    // and must replace its content, not append to it.
    PfSetVideoInt(0, "AdapterRAM", 2u << 20);
    diInqOpenGL2File();
    const std::vector<std::string> lines = readReport();
    EXPECT_EQ(count(lines, "Dedicated video memory: 2"), 1u);
    EXPECT_EQ(count(lines, "Dedicated video memory: 1"), 0u);
    EXPECT_EQ(count(lines, "OpenGL graphics environment:"), 1u);
}

TEST_F(GlReport, NamesWithSeparatorsStillWriteInsideTheTemporaryFolder) {
    PfSetVideoText(0, "Name", "../../x/..\\evil");
    // The literal is split before the 2 because a hex escape takes in every hex digit that follows
    // it.
    PfSetVideoText(0, "DriverVersion", "1/..\x01\x7f" "2");
    diInqOpenGL2File();
    const auto files = reportFiles();
    ASSERT_EQ(files.size(), 1u);
    // Slashes, the backslash and the two control characters each become an underscore, so "1/..",
    // 0x01, 0x7f and "2" give "1_..__2". The dots stay, since without a separator they no longer
    // lead to a parent folder.
    EXPECT_EQ(files[0], fs::path(LgPathTemp) / "inqopengl_.._.._x_.._evil_1_..__2.txt");
    EXPECT_EQ(readReport()[3], "Adapter type: ../../x/..\\evil") << "the report itself keeps the name";
}

TEST_F(GlReport, AFolderThatCannotBeWrittenDropsTheReportSilently) {
    // The folder is never created, so opening the file must fail.
    std::strcpy(LgPathTemp, (dir_ + "/missing").c_str());
    diInqOpenGL2File();
    EXPECT_TRUE(reportFiles().empty());
}

// Global because the callback is a plain function that receives only the text and a number. The
// test clears the list before use.
std::vector<std::pair<std::string, i32>> gMessages;
i32 hostMessage(const char* text, i32 n) {
    gMessages.emplace_back(text, n);
    return 0;
}

TEST_F(GlReport, MessageModeSendsOneLinePerEntry) {
    gMessages.clear();
    LgDspPtrs.dspMessage = hostMessage;
    twoAdapters();
    diInqOpenGL();
    EXPECT_TRUE(reportFiles().empty()) << "no file";
    ASSERT_GT(gMessages.size(), 30u);
    std::vector<std::string> lines;
    for (const auto& [text, n] : gMessages) {
        EXPECT_EQ(n, 1);
        lines.push_back(text);
    }
    const std::vector<std::string> head = {"\n####", "Display environment:", "Adapter type: Adapter One"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), head);
    // The blank line travels inside the mark's own text, so a section takes nine messages and not
    // ten lines: the second starts at 9 and the GL section at 18.
    EXPECT_EQ(lines[9], "\n####");
    EXPECT_EQ(lines[10], "Display environment:");
    EXPECT_EQ(lines[18], "\n####");
    EXPECT_EQ(lines[19], "OpenGL graphics environment:");
    EXPECT_EQ(lines[29].rfind("Stencil bits: ", 0), 0u);
    EXPECT_EQ(count(lines, "OpenGL extensions:"), 0u);
    EXPECT_EQ(lines.back(), "####");
    // The names start at 30, directly after the stencil line, since this mode sends no heading for
    // them.
    EXPECT_TRUE(std::is_sorted(lines.begin() + 30, lines.end() - 1));
}

TEST_F(GlReport, WithoutACurrentContextTheGLTextsAreEmpty) {
    DISPLAY_DEVICEA only{};
    std::strcpy(only.deviceString, "Only");
    PfSetDisplayDevices({only});
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    std::vector<std::string> n, d, v, ext;
    std::vector<i32> m, b, h, vr;
    // Filled with other values beforehand, so the empty texts and zeros below show that the
    // gathering overwrites its outputs even without a context.
    std::string vendor = "x", renderer = "x", version = "x";
    i32 tex = 1, samples = 1, format, accel, dbl, depth, stencil;
    diInqOpenGLGather(n, d, v, m, b, h, vr, vendor, renderer, version, tex, samples, format, accel, dbl, depth, stencil,
                      ext);
    // Made current again before the checks, because tear-down still has to shut the library down
    // on this context.
    ASSERT_TRUE(wglMakeCurrent(gl_.dc(), gl_.context()));
    EXPECT_EQ(vendor, "");
    EXPECT_EQ(renderer, "");
    EXPECT_EQ(version, "");
    EXPECT_EQ(tex, 0);
    EXPECT_EQ(samples, 0);
    EXPECT_TRUE(ext.empty());
    EXPECT_EQ(n, (std::vector<std::string>{"Only"})) << "the adapter is still listed, by its description";
    EXPECT_TRUE(v.empty());
}

// On llvmpipe neither vendor query is known: each answers 0 and leaves no error, whichever
// vendor the text names (and whatever vendor the driver was made to report).
TEST_F(GlReport, VideoCardRamUsageOfEachVendor) {
    EXPECT_EQ(diInqVideoCardRamUsage(), 0) << LgGLVendor;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The loop points the global at local strings that end with each pass, so the library's own
    // pointer is kept here and put back afterwards.
    char* own = LgGLVendor;
    // The list mixes letter cases, a vendor that is neither of the two, and "AT", which is shorter
    // than the ATI name.
    for (const char* vendor : {"ATI Technologies Inc.", "ati", "NVIDIA Corporation", "nVidia", "Intel", "AT"}) {
        std::string text = vendor;
        LgGLVendor = text.data();
        EXPECT_EQ(diInqVideoCardRamUsage(), 0) << vendor;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << vendor;
    }
    LgGLVendor = own;
}

}  // namespace
