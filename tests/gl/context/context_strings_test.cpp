/*
 * Tests how the driver's texts are stored and what is derived from them, using made-up texts so
 * that no GL context is needed. diGLStringsStore copies the texts into globals and from them sets
 * the version number, the logic-op support and the clamp method. The pixel-save buffer is tested
 * here as well, because diGLStringsFree releases it together with the texts. These globals outlive
 * a test, so each test that fills them has to free them, through the fixture or by itself.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstring>

#include "disp/glcontext.h"
#include "gl/context/gl_dev_state.h"
#include "gl/context/pixel_save.h"
#include "gl/context/context_strings.h"
#include "norx_core.h"

namespace {

struct VersionCase {
    const char* text;
    double want;
};

class GlVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(GlVersion, TakesTheFirstRunOfDigitsAndPoints) {
    EXPECT_DOUBLE_EQ(diGLVersionFromText(GetParam().text), GetParam().want);
}

// The run begins at a digit, so in "Version .7" the point is passed over and 7 gives 7.0. Of
// "4.6.0" only the part before the second point counts, giving 4.6. Null, empty and digitless
// texts give 0.
INSTANTIATE_TEST_SUITE_P(Cases, GlVersion,
                         ::testing::Values(VersionCase{"4.6.0", 4.6}, VersionCase{"4.5 (Compatibility Profile) Mesa", 4.5},
                                           VersionCase{"OpenGL ES 3.2 build", 3.2}, VersionCase{"1.5", 1.5},
                                           VersionCase{"2", 2.0}, VersionCase{"no digits", 0.0},
                                           VersionCase{"", 0.0}, VersionCase{nullptr, 0.0},
                                           VersionCase{"Version .7", 7.0}));

class GlStrings : public ::testing::Test {
protected:
    void TearDown() override { diGLStringsFree(); }
};

// At 1.5.0 the two lists are joined with one blank between them. At 1.4 the second list is ignored
// although one is passed in.
TEST_F(GlStrings, FromVersionOnePointFiveTheWindowSystemExtensionsFollowAfterABlank) {
    ASSERT_EQ(diGLStringsStore(0, DglStringsIn{"V", "R", "1.5.0", "GL_A GL_B", "WGL_X WGL_Y"}), 0);
    EXPECT_STREQ(LgGLExtensions, "GL_A GL_B WGL_X WGL_Y");
    EXPECT_STREQ(LgGLVendor, "V");
    EXPECT_STREQ(LgGLRenderer, "R");
    EXPECT_STREQ(LgGLVersion, "1.5.0");
    EXPECT_DOUBLE_EQ(LgGLVerNum, 1.5);
    ASSERT_EQ(diGLStringsStore(0, DglStringsIn{"V", "R", "1.4", "GL_A", "WGL_X"}), 0);
    EXPECT_STREQ(LgGLExtensions, "GL_A") << "below 1.5 the window system's are not asked";
}

// 2 means the version itself brings logic operations, from 1.1 on; 1 means only the extension
// does; 0 means neither. The last row shows that the extension's name must match as a whole word,
// not as the beginning of a longer one.
TEST_F(GlStrings, LogicOpSupportFollowsTheVersionAndTheExtension) {
    struct Case {
        const char* version;
        const char* ext;
        u8 want;
    } cases[] = {{"1.1", "", 2}, {"4.5", "", 2}, {"1.0", "GL_EXT_blend_logic_op", 1}, {"1.0", "", 0},
                 {"1.0", "GL_EXT_blend_logic_op_x", 0}};
    for (const Case& c : cases) {
        diGLStringsStore(0, DglStringsIn{"V", "R", c.version, c.ext, nullptr});
        EXPECT_EQ(gGLDev.logicOp, c.want) << c.version << " " << c.ext;
    }
}

// The first argument 1 marks a repeated reading, which writes into the existing allocation where
// the text fits. A longer text must still arrive whole, so there only the content is compared and
// not the address, which may change.
TEST_F(GlStrings, ASecondReadingWithShorterTextsKeepsTheAllocations) {
    diGLStringsStore(0, DglStringsIn{"A long vendor", "A long renderer", "4.5 long", "GL_A GL_B GL_C", nullptr});
    char* vendor = LgGLVendor;
    char* ext = LgGLExtensions;
    diGLStringsStore(1, DglStringsIn{"Short", "R", "4.5", "GL_A", nullptr});
    EXPECT_EQ(LgGLVendor, vendor);
    EXPECT_EQ(LgGLExtensions, ext);
    EXPECT_STREQ(LgGLVendor, "Short");
    diGLStringsStore(1, DglStringsIn{"A much longer vendor text", "R", "4.5", "GL_A", nullptr});
    EXPECT_STREQ(LgGLVendor, "A much longer vendor text");
}

TEST_F(GlStrings, TheClampMethodFollowsTheBorderClampExtension) {
    diGLStringsStore(0, DglStringsIn{"V", "R", "4.5", "GL_X GL_ARB_texture_border_clamp", nullptr});
    EXPECT_EQ(LgGLClampMethod, GL_CLAMP_TO_BORDER);
    // One letter too many in the name, so the extension does not count and the method falls back
    // to GL_CLAMP.
    diGLStringsStore(0, DglStringsIn{"V", "R", "4.5", "GL_ARB_texture_border_clampx", nullptr});
    EXPECT_EQ(LgGLClampMethod, GL_CLAMP);
    EXPECT_EQ(gGLDev.bufRegion, 0);
}

TEST_F(GlStrings, FreeingReleasesTheTextsAndThePixelSaveBuffer) {
    diGLStringsStore(0, DglStringsIn{"V", "R", "4.5", "", nullptr});
    ASSERT_NE(diGLPixelSaveBuffer(4, 4), nullptr);
    EXPECT_EQ(diGLStringsFree(), 0);
    EXPECT_EQ(LgGLVendor, nullptr);
    EXPECT_EQ(LgGLExtensions, nullptr);
    size_t bytes = 1;
    diGLPixelSaveBuffer(0, 0, &bytes);
    EXPECT_EQ(diGLStringsFree(), 0) << "a second free does nothing";
}

TEST_F(GlStrings, AFailedAllocationReportsOne) {
    // One allocation succeeds and the next fails, so the vendor is stored before the call reports
    // 1.
    LuMemFailAfter(1);
    EXPECT_EQ(diGLStringsStore(0, DglStringsIn{"V", "R", "4.5", "GL_A", nullptr}), 1);
    LuMemFailAfter(-1);
    EXPECT_STREQ(LgGLVendor, "V") << "texts already allocated stay";
    diGLStringsFree();
}

// The buffer takes 4 bytes a pixel and never shrinks: 10 x 10 needs 400 bytes, 5 x 5 would need
// 100 and leaves the 400 in place, and 300 x 200 makes it grow to 240000. A pointer from an
// earlier call may be stale after such growth.
TEST(PixelSaveBuffer, GrowsToWhatIsReadIntoIt) {
    size_t bytes = 0;
    u8* small = diGLPixelSaveBuffer(10, 10, &bytes);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(bytes, 400u);
    u8* same = diGLPixelSaveBuffer(5, 5, &bytes);
    EXPECT_EQ(same, small) << "a smaller read keeps the buffer";
    EXPECT_EQ(bytes, 400u);
    u8* big = diGLPixelSaveBuffer(300, 200, &bytes);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(bytes, 300u * 200u * 4u);
    std::memset(big, 1, bytes);   // the whole size is usable
    diGLPixelSaveBufferFree();
}

TEST(GfxDevice, ReportsTheTextsAndTheAccelerationLevel) {
    diGLStringsStore(0, DglStringsIn{"Vend", "Rend", "4.5", "GL_A", nullptr});
    // The acceleration text follows this global alone: 2 gives "full hardware" and 0 "software
    // only".
    LgOpenGLdriver = 2;
    const char *v, *r, *ver, *ext, *accel;
    // Starts at 7 so that the 0 found afterwards must have been written by the call.
    i32 sixth = 7;
    EXPECT_EQ(diInqGfxDevice(&v, &r, &ver, &ext, &accel, &sixth), 0);
    EXPECT_STREQ(v, "Vend");
    EXPECT_STREQ(r, "Rend");
    EXPECT_STREQ(ext, "GL_A");
    EXPECT_STREQ(accel, "full hardware");
    EXPECT_EQ(sixth, 0);
    LgOpenGLdriver = 0;
    diInqGfxDevice(&v, &r, &ver, &ext, &accel, &sixth);
    EXPECT_STREQ(accel, "software only");
    diGLStringsFree();
}

}  // namespace
