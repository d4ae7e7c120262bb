// The render-target kinds on real GL: known clears read back through each kind's read, names
// released with the target, the capture's completeness failure, the image buffer.
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "LU/LuException.h"
#include "RT/render_targets.h"
#include "osr_fixture.h"
#include "gl_refusal.h"

namespace {
using namespace QM::OSR;
using osrtest::OsrGl;

// Exact in binary, so float targets can be compared with ==. As bytes they come to 63.75, 127.5,
// 191.25 and 255, which have to be rounded.
constexpr float kR = 0.25f, kG = 0.5f, kB = 0.75f, kA = 1.0f;

// The render is ended before returning, so the reads that follow have to find the target's frame
// buffer by themselves.
void clearTarget(const RenderTexture& t) {
    t.startRender();
    glViewport(0, 0, t.width(), t.height());
    glClearColor(kR, kG, kB, kA);
    glClearDepth(0.5);
    // glClear obeys the scissor box but not the viewport, so a scissor left on could keep part of
    // the target uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    t.endRender();
}

// Each kind: make it, clear it, read it; true when every value read is the clear's.
struct Kind {
    const char* name;
    // The target lives inside run and is destroyed when it returns. names carries its GL names
    // out, the frame buffer first and the others after it, so the caller can check that they are
    // gone.
    std::function<bool(int w, int h, std::vector<u32>& names)> run;
};

// Compares exactly and repeats the pattern along the buffer: one value for a one-channel read,
// four for RGBA. An empty buffer passes, so callers must size it.
template <class T>
bool allFloats(const std::vector<float>& v, std::initializer_list<float> pattern) {
    const std::vector<float> p(pattern);
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] != p[i % p.size()]) return false;
    return true;
}

// Allows one step of difference, because 127.5 may come back as 127 or 128.
bool allBytes(const std::vector<unsigned char>& v, std::initializer_list<int> pattern) {
    const std::vector<int> p(pattern);
    for (size_t i = 0; i < v.size(); ++i)
        if (std::abs(v[i] - p[i % p.size()]) > 1) return false;
    return true;
}

// Built once, on the first call. Each run passes pixels the address of a pointer to its own buffer
// and then checks that buffer, so a result put elsewhere would fail.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> k = {
        {"RTDepth",
         [](int w, int h, std::vector<u32>& names) {
             RTDepth t(w, h);
             names = {t.fboId(), t.colorId(), t.depthId()};
             clearTarget(t);
             std::vector<float> v(static_cast<size_t>(w) * h);
             // This kind's read takes a byte pointer although it delivers one float a pixel.
             unsigned char* p = reinterpret_cast<unsigned char*>(v.data());
             t.pixels(&p);
             // The value read is the red of the clear colour, not the cleared depth of 0.5.
             return allFloats<float>(v, {kR});
         }},
        {"RTCmVerify",
         [](int w, int h, std::vector<u32>& names) {
             RTCmVerify t(w, h);
             names = {t.fboId(), t.colorId(), t.depthId()};
             clearTarget(t);
             std::vector<float> v(static_cast<size_t>(w) * h);
             float* p = v.data();
             t.pixels(&p);
             // One byte a pixel: a tight buffer, whatever the width.
             std::vector<unsigned char> d(static_cast<size_t>(w) * h);
             unsigned char* q = d.data();
             // The depth comes as bytes here: 0.5 * 255 = 127.5, within one of 127 whichever way
             // it is rounded.
             t.pixelsDepth(&q);
             return allFloats<float>(v, {kR}) && allBytes(d, {127});
         }},
        {"RTTopDepth",
         [](int w, int h, std::vector<u32>& names) {
             RTTopDepth t(w, h);
             names = {t.fboId(), t.colorId()};
             clearTarget(t);
             std::vector<float> v(static_cast<size_t>(w) * h);
             float* p = v.data();
             t.pixels(&p);
             return allFloats<float>(v, {kR});
         }},
        {"RTColorF",
         [](int w, int h, std::vector<u32>& names) {
             RTColorF t(w, h);
             names = {t.fboId(), t.colorId()};
             clearTarget(t);
             std::vector<float> v(static_cast<size_t>(w) * h * 4);
             float* p = v.data();
             t.pixels(&p);
             return allFloats<float>(v, {kR, kG, kB, kA});
         }},
        {"RTColor",
         [](int w, int h, std::vector<u32>& names) {
             RTColor t(w, h);
             names = {t.fboId(), t.colorId()};
             clearTarget(t);
             std::vector<unsigned char> v(static_cast<size_t>(w) * h * 4);
             unsigned char* p = v.data();
             t.pixels(&p);
             return allBytes(v, {64, 128, 191, 255});
         }},
        {"RTCapture",
         [](int w, int h, std::vector<u32>& names) {
             RTCapture t(w, h, 1);
             names = {t.fboId(), t.colorId()};
             clearTarget(t);
             std::vector<unsigned char> v(static_cast<size_t>(w) * h * 4);
             unsigned char* p = v.data();
             // The caller names the channel order; with GL_RGBA the pattern is the same as
             // RTColor's.
             t.pixels(&p, GL_RGBA);
             return allBytes(v, {64, 128, 191, 255});
         }},
        {"RTLayers",
         [](int w, int h, std::vector<u32>& names) {
             RTLayers t(w, h, 2);
             names = {t.fboId()};
             // attach takes the place of startRender: it picks the layer to draw into and answers
             // 1. With two layers the valid indices are 0 and 1, so 2 and -1 below must answer 0.
             if (t.attach(0) != 1) return false;
             glViewport(0, 0, w, h);
             glClearColor(kR, kG, kB, kA);
             glClear(GL_COLOR_BUFFER_BIT);
             t.endRender();
             std::vector<unsigned char> v(static_cast<size_t>(w) * h * 4);
             unsigned char* p = v.data();
             t.pixels(0, &p);
             return allBytes(v, {64, 128, 191, 255}) && t.attach(2) == 0 && t.attach(-1) == 0;
         }},
    };
    return k;
}

// The level-0 width a set-up by name defines on a fresh texture (0: left undefined).
u32 definedWidth(const std::function<void(u32)>& setup) {
    GLuint t = 0;
    glGenTextures(1, &t);
    setup(t);
    // Bound here because the query reads the bound texture, and setup may have left another one or
    // none bound.
    glBindTexture(GL_TEXTURE_2D, t);
    GLint width = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &t);
    return static_cast<u32>(width);
}

// Starts the library but leaves the frame-buffer check to the tests, since one of them needs a GL
// without frame buffers.
class Targets : public OsrGl {
protected:
    void SetUp() override {
        OsrGl::SetUp();
        start(32, 32, 32);
    }
};

TEST_F(Targets, EveryKindReadsBackItsClearAtOddWidthsAndReleasesItsNames) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    // Odd widths bring out row padding: GL's default pack alignment of 4 would spread two rows of
    // 5 bytes over 8 + 5 = 13, past the 10-byte depth buffer.
    for (const Kind& k : kinds())
        for (int w : {1, 3, 5}) {
            SCOPED_TRACE(std::string(k.name) + " width " + std::to_string(w));
            std::vector<u32> names;
            EXPECT_TRUE(k.run(w, 2, names));
            ASSERT_FALSE(names.empty());
            EXPECT_NE(names[0], 0u);
            EXPECT_FALSE(glIsFramebuffer(names[0])) << "the frame buffer went with the target";
            for (size_t i = 1; i < names.size(); ++i) EXPECT_FALSE(glIsTexture(names[i]));
            GLint bound = -1;
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
            EXPECT_EQ(bound, 0);
        }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Targets, AnIncompleteCaptureThrowsAndLeavesFrameBufferZeroBound) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    diFBOStatusFailNext(1);
    // RTCapture's destructor does not run when its constructor throws, so the frame buffer has to
    // be unbound on the way out of the constructor.
    EXPECT_THROW(RTCapture(4, 4, 1), LU::LuException);
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0);
    EXPECT_NO_THROW(RTCapture(4, 4, 0)) << "the hook is spent";
}

TEST_F(Targets, ImageBufferRoundsUpToPowersOfTwoOnceUntilDeleted) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    DspOsrVars& o = QmDispPubVars::get()->osr;
    // Each side is rounded up to a power of two: 1000 to 1024, and 600, being above 512, to 1024
    // too.
    EXPECT_EQ(diImageBufferInit(1000, 600), 0);
    EXPECT_EQ(o.imgBufWidth, 1024);
    EXPECT_EQ(o.imgBufHeight, 1024);
    const u32 fbo = o.imgBufFbo;
    EXPECT_NE(fbo, 0u);
    // An existing buffer keeps its size whatever is asked for; to get another size,
    // diImageBufferDel has to come first.
    EXPECT_EQ(diImageBufferInit(8, 8), 0);
    EXPECT_EQ(o.imgBufFbo, fbo) << "a second init does nothing";
    EXPECT_EQ(diImageBufferDel(), 0);
    EXPECT_EQ(o.imgBufFbo, 0u);
    EXPECT_FALSE(glIsFramebuffer(fbo));
    EXPECT_EQ(diImageBufferInit(1 << 20, 4), 0);
    EXPECT_EQ(o.imgBufWidth, QmGLMaxTextureSize()) << "capped at the largest texture";
    diImageBufferDel();
}

TEST_F(Targets, WindowPixelsReadAsBgraWhileTheWindowIsBound) {
    // Red tells the channel orders apart: as BGRA the first byte is blue, 0, and the third red,
    // 255, while RGBA would swap the two.
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char px[3 * 4] = {};
    EXPECT_EQ(diInqPixelData(0, 0, 3, 1, px), 0);
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[2], 255) << "blue, green, red, alpha";
}

// Without a current context the window's pixels cannot be read: refused with one line, the
// buffer untouched, and no image file is written.
TEST_F(Targets, WithoutAContextNoPixelsAreRead) {
    unsigned char px[3 * 4];
    // 7 marks the bytes, so that a write by the refused call shows.
    std::memset(px, 7, sizeof px);
    // A file left by an earlier run would look like one written here, so it is removed first.
    std::remove("./FBOimage.bmp");
    {
        disptest::NoCurrentContext none;
        disptest::expectRefused("diInqPixelData", [&] { return diInqPixelData(0, 0, 3, 1, px); }, 1);
        disptest::expectRefused("diFBOSaveImage", [] { return diFBOSaveImage(1, 4, 4); }, 1);
    }
    for (unsigned char c : px) EXPECT_EQ(c, 7);
    std::FILE* f = std::fopen("./FBOimage.bmp", "rb");
    EXPECT_EQ(f, nullptr) << "no image file";
    if (f) std::fclose(f);
}

TEST_F(Targets, WithoutFrameBuffersTheWrappersDoNothing) {
    if (diFBOAvail()) GTEST_SKIP() << "frame buffers are there";
    // Without frame buffers the constructor makes nothing and does not throw, so a caller has to
    // look at fboId to learn that there is no target.
    RTCapture t(4, 4, 1);
    EXPECT_EQ(t.fboId(), 0u);
    EXPECT_EQ(t.colorId(), 0u);
    EXPECT_EQ(diFBOCheckStatus(), 1);
    // The answer is 0 although nothing is made; imgBufFbo tells the difference.
    EXPECT_EQ(diImageBufferInit(16, 16), 0);
    EXPECT_EQ(QmDispPubVars::get()->osr.imgBufFbo, 0u);
    unsigned char* px = nullptr;
    EXPECT_EQ(diOSRScreen2Pixels(8, 8, 0, 0, 1, &px), 1);
    EXPECT_EQ(px, nullptr);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Sizes the context cannot make: each maker makes nothing, gives back no name and logs one
// line; a texture set up by name stays undefined.
TEST_F(Targets, MakersRefuseSizesNoTextureCanHave) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    // The smallest size above the context's limit, so that the limit itself is tested and not just
    // extreme values.
    const i32 big = QmGLMaxTextureSize() + 1;
    struct Size {
        i32 w, h;
    };
    const Size sizes[] = {{0, 4}, {4, 0}, {-1, 4}, {4, INT_MIN}, {INT_MAX, 1}, {1, INT_MAX}, {big, 4}, {4, big}};
    struct Maker {
        const char* name;
        std::function<u32(i32, i32)> make;   // the name made, or the level-0 width defined
    };
    // The makers that give back a name begin with t = 7, so a 0 shows that they wrote it and did
    // not just leave it alone. The diTexSetup ones work on an existing texture and are judged by
    // its width.
    const Maker makers[] = {
        {"diFBOTexR32F", [](i32 w, i32 h) { u32 t = 7; diFBOTexR32F(w, h, &t); return t; }},
        {"diFBOTexRGBA32F", [](i32 w, i32 h) { u32 t = 7; diFBOTexRGBA32F(w, h, &t); return t; }},
        {"diFBOTexRGBA8", [](i32 w, i32 h) { u32 t = 7; diFBOTexRGBA8(w, h, 1, &t); return t; }},
        {"diFBODepthRB", [](i32 w, i32 h) { u32 t = 7; diFBODepthRB(w, h, 1, &t); return t; }},
        {"diFBODepthTexMake", [](i32 w, i32 h) { u32 t = 7; diFBODepthTexMake(w, h, &t); return t; }},
        {"diTexSetupRGBA8", [](i32 w, i32 h) { return definedWidth([&](u32 t) { diTexSetupRGBA8(w, h, 0, t); }); }},
        {"diTexSetupDepth", [](i32 w, i32 h) { return definedWidth([&](u32 t) { diTexSetupDepth(w, h, t); }); }},
        {"diTexSetupDepthStencil",
         [](i32 w, i32 h) { return definedWidth([&](u32 t) { diTexSetupDepthStencil(w, h, t); }); }},
    };
    // A frame buffer of the test's own is bound, because attaching to frame buffer 0 is a GL error
    // in itself and would upset the last check.
    u32 fbo = 0;
    diFBOGen(1, &fbo);
    diFBOBind(fbo);
    for (const Maker& m : makers)
        for (const Size& z : sizes) {
            const std::string name = std::string(m.name) + " " + std::to_string(z.w) + " x " + std::to_string(z.h);
            disptest::ErrorLog log;
            EXPECT_EQ(m.make(z.w, z.h), 0u) << name;
            // Together with the total of one below, this proves that the refusal is logged once
            // and that nothing else is.
            EXPECT_EQ(log.count(200, "Disp"), 1) << name;
            EXPECT_EQ(log.entries().size(), 1u) << name;
        }
    diFBOBind(0);
    diFBODelete(1, &fbo);
    // GL keeps an error until it is read, so this one check covers the whole loop: a negative or
    // too large size passed to GL would have raised GL_INVALID_VALUE.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "nothing reached GL";
}

// A target of such a size is refused once for the whole target: the capture throws as an
// incomplete one does, the others make no attachment.
TEST_F(Targets, TargetsOfSizesNoTextureCanHaveLogOnceAndMakeNothing) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    {
        disptest::ErrorLog log;
        EXPECT_THROW(RTCapture(INT_MAX, 4, 1), LU::LuException);
        EXPECT_EQ(log.entries().size(), 1u);
    }
    {
        disptest::ErrorLog log;
        RTColorF t(4, INT_MAX);
        EXPECT_EQ(t.colorId(), 0u);
        EXPECT_EQ(log.entries().size(), 1u);
    }
    {
        disptest::ErrorLog log;
        // Fifty layers tell one refusal for the target from one for each layer. The failed attach
        // comes before the log is counted, so it must not add a line either.
        RTLayers t(-3, 4, 50);
        EXPECT_EQ(t.count(), 0);
        EXPECT_EQ(t.attach(0), 0);
        EXPECT_EQ(log.entries().size(), 1u) << "not one line a layer";
    }
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0);
}

}  // namespace
