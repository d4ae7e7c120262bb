/*
 * Draws short strings through the font library into a 160 x 80 window and judges the result from
 * the pixels read back. Some tests compare the lit pixels with measured boxes, baselines and line
 * heights; others compare whole images with a reference drawn through FTGL directly. The fixture
 * points the shared display variables at view 0 of the window and puts the window record back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <cstring>
#include <string>

#include "disp/fonts.h"
#include "disp/glcontext.h"
#include "disp/glstate.h"
#include "disp/views.h"
#include "font_scope.h"
#include "gl/text/font_cache.h"
#include "gl_fixture.h"
#include "norx_gl.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"

namespace {
using disptest::Rgba;
using texttest::FontScope;

constexpr int kW = 160, kH = 80;

// A 160 x 80 window whose view 0 fills it; text is drawn white on black.
class FontText : public disptest::GlTest {
protected:
    // The window record is copied to win_ before its size is overwritten. Copied any later, it
    // would make TearDown restore the test's own 160 x 80 instead of the earlier values.
    void SetUp() override {
        makeCurrent(kW, kH);
        QmDispPubVars* pv = QmDispPubVars::get();
        win_ = *pv->win;
        pv->win->width = kW;
        pv->win->height = kH;
        diInitVuWin(pv->win, 0, 200.0);
        pv->curVu = &pv->win->views[0];
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(1, 1, 1);
    }
    void TearDown() override {
        QmDispPubVars* pv = QmDispPubVars::get();
        *pv->win = win_;
        pv->curVu = &pv->win->views[0];
        disptest::GlTest::TearDown();
    }
    // Lit pixels: any channel above 40.
    static bool lit(const Rgba& c) { return c.r > 40 || c.g > 40 || c.b > 40; }
    std::vector<Rgba> shot() const { return pixels(); }
    static int litCount(const std::vector<Rgba>& px) {
        int n = 0;
        for (const Rgba& c : px) n += lit(c);
        return n;
    }
    FontScope fonts_;
    DwinRec win_;
};

// Draws through FTGL directly at the origin of the text projection, as the library does.
std::vector<Rgba> drawDirect(const std::function<void()>& draw) {
    glClear(GL_COLOR_BUFFER_BIT);
    glFontPushProjection(0, 0.0);
    // glRasterPos goes through the matrices current at the call, so it has to come after the
    // projection is pushed.
    glRasterPos3f(0.0f, 0.0f, -0.000001f);
    draw();
    glFontPopProjection();
    return disptest::readPixels(0, 0, kW, kH);
}

// Clears first, so that two results can be compared as whole images. The call is expected to
// answer 0 even for a font name that cannot be loaded.
std::vector<Rgba> drawText(const char* font, const char* text, float x = 0, float y = 0) {
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(glFontDispScreenStr(font, 14, text, x, y, 0.0f), 0);
    return disptest::readPixels(0, 0, kW, kH);
}

TEST_F(FontText, TextAtAPositionLightsPixelsInsideItsBox) {
    const float x = -30, y = -5;
    ASSERT_EQ(glFontDispStr("DejaVu Sans", 14, "Hg", x, y, 0.0f), 0);
    const auto px = shot();
    // Used as two corners relative to the pen: b[0], b[1] is the lower left and b[3], b[4] the
    // upper right.
    float b[6];
    glFontBBox("DejaVu Sans", 14, u"Hg", b);
    // With x = -30 and y = -5 the pen is at column 80 - 30 = 50 and row 40 - 5 = 35; rows count
    // upwards, as y does.
    const float ox = kW / 2 + x, oy = kH / 2 + y;   // the pen origin in window pixels
    int n = 0;
    for (int r = 0; r < kH; ++r)
        for (int c = 0; c < kW; ++c)
            if (lit(px[r * kW + c])) {
                ++n;
                EXPECT_GE(c, ox + b[0] - 1) << "column " << c << " row " << r;
                EXPECT_LE(c, ox + b[3] + 1) << "column " << c << " row " << r;
                EXPECT_GE(r, oy + b[1] - 1) << "column " << c << " row " << r;
                EXPECT_LE(r, oy + b[4] + 1) << "column " << c << " row " << r;
            }
    // The box checks run only for lit pixels, so a blank image would pass without this count.
    EXPECT_GT(n, 30);
}

TEST_F(FontText, LinesStepDownByTheLineHeightAndTheRasterComesBack) {
    glFontPushProjection(0, 0.0);
    const char16_t* lines[] = {u"H", u"H"};
    glFontRenderLines("DejaVu Sans", 14, 2, lines, -10, 20);
    float pos[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, pos);
    glFontPopProjection();
    // The raster position has to be back at the window centre (80, 40), not where the last line
    // was drawn.
    EXPECT_FLOAT_EQ(pos[0], kW / 2);
    EXPECT_FLOAT_EQ(pos[1], kH / 2);

    // Rows holding lit pixels fall into two runs, one per line.
    const auto px = shot();
    // Rows are scanned from the bottom up, so bottoms[0] belongs to the second line and bottoms[1]
    // to the first. An H has no empty row inside it, which is why one run of rows stands for one
    // line.
    std::vector<int> bottoms;
    bool inRun = false;
    for (int r = 0; r < kH; ++r) {
        bool any = false;
        for (int c = 0; c < kW; ++c) any = any || lit(px[r * kW + c]);
        if (any && !inRun) bottoms.push_back(r);
        inRun = any;
    }
    ASSERT_EQ(bottoms.size(), 2u);
    const float h = glFontLineHeight("DejaVu Sans", 14);
    EXPECT_NEAR(bottoms[1] - bottoms[0], h, 1.0);
    EXPECT_NEAR(bottoms[1], kH / 2 + 20, 1.0);   // the first line's baseline (H sits on it)
}

TEST_F(FontText, MissingCharacterIsDrawnFromTheFallbackFont) {
    const auto serif = drawText("DejaVu Serif", "\xD7\x90");   // U+05D0, not in DejaVu Serif
    const auto sans = drawText("DejaVu Sans", "\xD7\x90");
    EXPECT_GT(litCount(serif), 10);
    EXPECT_EQ(serif, sans);
    FTFont* f = glFontGet("DejaVu Serif", 14);
    ASSERT_NE(f, nullptr);
    // The serif font's own output for the character. It must differ from what the library drew,
    // which shows that the base font was not simply asked for a glyph it lacks.
    const auto missing = drawDirect([&] { f->Render(L"\u05D0", -1, FTPoint(), FTPoint(), 0xFFFF); });
    EXPECT_NE(serif, missing);
}

TEST_F(FontText, RunsAroundTheFallbackCharacterKeepTheBaseFont) {
    // The literal is split before the last A because a hex escape takes every hex digit that
    // follows it: \x90A would be read as a single escape.
    const auto got = drawText("DejaVu Serif", "A\xD7\x90" "A");
    FTFont* f = glFontGet("DejaVu Serif", 14);
    FTFont* g = glFontGet("DejaVu Sans", 14);
    ASSERT_TRUE(f && g);
    const auto want = drawDirect([&] {
        // Each Render returns the pen position after its run and the next run starts there. The
        // three calls must stay in text order, each with the pen of the one before, or the glyphs
        // would land on each other.
        FTPoint pen = f->Render(L"A", -1, FTPoint(), FTPoint(), 0xFFFF);
        pen = g->Render(L"\u05D0", -1, pen, FTPoint(), 0xFFFF);
        f->Render(L"A", -1, pen, FTPoint(), 0xFFFF);
    });
    EXPECT_GT(litCount(got), 30);
    EXPECT_EQ(got, want);
}

TEST_F(FontText, CharactersBeyondTheBmpStayWithTheBaseFont) {
    const auto got = drawText("DejaVu Sans", "A\xF0\x9F\x98\x80" "B");   // U+1F600
    FTFont* f = glFontGet("DejaVu Sans", 14);
    ASSERT_NE(f, nullptr);
    // One call renders the whole string, so the images agree only if the character in the middle
    // leaves the base font in use on both sides of it.
    const auto want = drawDirect([&] { f->Render(L"A\U0001F600B", -1, FTPoint(), FTPoint(), 0xFFFF); });
    EXPECT_GT(litCount(got), 30);
    EXPECT_EQ(got, want);
}

TEST_F(FontText, NameThatCannotBeLoadedDrawsNothing) {
    EXPECT_EQ(litCount(drawText("No Such Face", "Text")), 0);
}

TEST_F(FontText, CallersTextIsOnlyRead) {
    // In read-only memory: a write into it would fault.
    static const char16_t line[] = u"A\u05D0B";
    // The character in the middle is not in DejaVu Serif, so the path that looks for a fallback
    // font runs on the read-only text as well.
    const char16_t* lines[] = {line};
    glFontPushProjection(0, 0.0);
    glFontRenderLines("DejaVu Serif", 14, 1, lines, 0, 0);
    glFontPopProjection();
    EXPECT_EQ(std::u16string(line), u"A\u05D0B");
    EXPECT_GT(litCount(shot()), 10);
}

TEST_F(FontText, DepthWritesComeBackAndScissoringEndsOff) {
    // Starts from known states, depth writes on and scissoring off. The projection stack depth is
    // compared too, because a push without its pop shows in no pixel of this drawing.
    QmGLDepthMask(1);
    QmGLScissorTest(0);
    GLint depthBefore = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depthBefore);
    ASSERT_EQ(glFontDispStr("DejaVu Sans", 14, "Hg", 0, 0, 0.0f), 0);
    GLboolean mask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_EQ(mask, GL_TRUE);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    GLint depthAfter = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depthAfter);
    EXPECT_EQ(depthAfter, depthBefore);
}

TEST_F(FontText, SystemFontNameDrawsWithTheMessageFont) {
    const auto sys = drawText(DISP_SYSTEM_FONT, "Hg");
    const auto sans = drawText("DejaVu Sans", "Hg");
    EXPECT_GT(litCount(sys), 30);
    EXPECT_EQ(sys, sans);
}

// Run on its own (see levels.cmake): the remote answer is fixed by the first check.
TEST_F(FontText, RemoteDisplayDrawsNothing) {
    if (!std::getenv("DISP_TEST_REMOTE")) GTEST_SKIP() << "needs a process of its own";
    DISPLAY_DEVICEA remote{};
    remote.size = sizeof remote;
    std::strcpy(remote.deviceName, "\\\\.\\DISPLAY1");
    remote.stateFlags = DISPLAY_DEVICE_ATTACHED_TO_DESKTOP | DISPLAY_DEVICE_REMOTE;
    // Has to be in place before the first drawing call, since that call settles the answer for the
    // rest of the process.
    PfSetDisplayDevices({remote});
    GLint before = 0, after = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &before);
    // Answer 1 means that nothing was drawn. The stack depth read afterwards shows that the
    // refused calls left no projection pushed.
    EXPECT_EQ(glFontDispStr("DejaVu Sans", 14, "Hg", 0, 0, 0.0f), 1);
    EXPECT_EQ(glFontDispScreenStr("DejaVu Sans", 14, "Hg", 0, 0, 0.0f), 1);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(litCount(shot()), 0);
    EXPECT_GT(glFontLineHeight("DejaVu Sans", 14), 0.0f);   // measuring still works
}

}  // namespace
