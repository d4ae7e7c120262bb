/*
 * Checks how one wire attribute record turns into GL colour, width, stipple, point size and logic
 * operation. The outcome depends on more than the record: the current pass, the hidden-line
 * settings, the host's override callbacks and the draw mode all take part. The tests set that
 * shared state first, send a record through the attribute entry, then read the state back from GL.
 * Several send records in a fixed order, because the entry remembers the line style and the XOR
 * state from one call to the next.
 */
#include <cstring>

#include "attrib_gl_fixture.h"
#include "gl/context/gl_dev_state.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/passes.h"

namespace {
using attribtest::AttribGlTest;

// Four floats in GL's order with nothing between them, so glGetFloatv can fill the struct from its
// first member and two of them can be compared with memcmp.
struct Color4 {
    float r, g, b, a;
};
Color4 currentColor() {
    Color4 c;
    glGetFloatv(GL_CURRENT_COLOR, &c.r);
    return c;
}
bool stippleOn() { return glIsEnabled(GL_LINE_STIPPLE); }
GLint glInt(GLenum what) {
    GLint v;
    glGetIntegerv(what, &v);
    return v;
}
float glFloat(GLenum what) {
    float v;
    glGetFloatv(what, &v);
    return v;
}
GLint stipplePattern() { return glInt(GL_LINE_STIPPLE_PATTERN); }
GLint stippleRepeat() { return glInt(GL_LINE_STIPPLE_REPEAT); }
float lineWidth() { return glFloat(GL_LINE_WIDTH); }
float pointSize() { return glFloat(GL_POINT_SIZE); }

i32 answerOne() { return 1; }
i32 answerZero() { return 0; }
// Three small, different values, so a check can tell the channels apart.
_Dcolor frameColor(const void*) { return {1, 2, 3}; }

// Registers line styles with distinct patterns, so a test can tell from GL's pattern which style
// is in force. Style 0 is the continuous one.
class WireAttrib : public AttribGlTest {
protected:
    void SetUp() override {
        AttribGlTest::SetUp();
        diRegLstyleDef(5, "\x02\x04\x04");     // 0x0F0F, repeat 2
        diRegLstyleDef(1, "\x01\x02\x02");     // 0x3333
        diRegLstyleDef(3, "\x03\x01\x01");     // 0x5555, repeat 3
        diRegLstyleDef(0, "\x01\x01");
        // The tests below get XOR drawing with the value 2; with 0 or 1 it stays off.
        diGLDevState().logicOp = 2;
        // Has the bit worth 2 set, to match the depth test turned on next. XOR drawing clears that
        // bit and leaving XOR sets it.
        gGLDev.zbuffer = 7;
        QmGLDepthTest(1);
    }
    void TearDown() override {
        // These settings are global and outlive the fixture, so they are put back for the next
        // test.
        LgDispHiddenStyle = 0;
        LgDispHiddenFade = 0;
        AttribGlTest::TearDown();
    }
    // The record lists flags, red, green, blue, line style and width. Taking it by value lets the
    // tests write it in braces.
    void set(DwireAt a) { EXPECT_EQ(diGLDevSetAttrib(&a), 0); }
};

TEST_F(WireAttrib, ColourWidthAndStyleReachGl) {
    set({0, 51, 102, 153, 5, 4});
    const Color4 c = currentColor();
    // Bytes are divided by 255: 51 gives 0.2, 102 gives 0.4 and 153 gives 0.6.
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    EXPECT_EQ(lineWidth(), 4.0f);
    EXPECT_TRUE(stippleOn());
    EXPECT_EQ(stipplePattern(), 0x0F0F);
    EXPECT_EQ(stippleRepeat(), 2);
    EXPECT_FLOAT_EQ(pub()->wireColorF[1], 0.4f);

    set({0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(stippleOn());
    EXPECT_EQ(lineWidth(), 1.0f) << "width 0 means 1";

    set({0, 0, 0, 0, 40, 1});
    EXPECT_TRUE(stippleOn()) << "a style beyond the table is style 1";
    EXPECT_EQ(stipplePattern(), 0x3333);
}

TEST_F(WireAttrib, AppliedRecordChangesNothing) {
    set({0, 10, 10, 10, 5, 2});
    const Color4 before = currentColor();
    // Counted after the first record, so an unchanged count shows that the second one sent no
    // counted GL call.
    const long calls = QmGLCallCount();
    set({kAtApplied, 200, 200, 200, 0, 7});
    const Color4 after = currentColor();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(QmGLCallCount(), calls);
    EXPECT_EQ(lineWidth(), 2.0f);
    EXPECT_TRUE(stippleOn());
}

TEST_F(WireAttrib, PointRecordSetsThePointSizeOnly) {
    set({0, 0, 0, 0, 5, 2});
    set({kAtPointDrawn, 0, 0, 0, 0, 6});
    EXPECT_EQ(pointSize(), 6.0f);
    EXPECT_EQ(QmDispPriVars::get()->glAttF, 6.0f);
    EXPECT_EQ(lineWidth(), 2.0f);
    EXPECT_TRUE(stippleOn()) << "the line style stays for the next line";
    set({0, 0, 0, 0, 0, 2});
    // The remembered style must still be 5 after the point record; otherwise this change to style
    // 0 could be taken as already done.
    EXPECT_FALSE(stippleOn()) << "and is known to be in force";
}

TEST_F(WireAttrib, HiddenLinesUseTheConfiguredStyleAndFade) {
    LgDispHiddenStyle = 3;
    LgDispHiddenFade = 40;
    pub()->pass.hiddenLine = 1;
    pub()->pass.passCode = kPassWireHidden;
    set({0, 255, 0, 0, 0, 1});
    EXPECT_TRUE(stippleOn());
    // The record asks for style 0, yet the configured hidden style 3 is what reaches GL.
    EXPECT_EQ(stipplePattern(), 0x5555);
    EXPECT_EQ(stippleRepeat(), 3);
    // A fade of 40 is a percentage taken off the alpha: 1 - 0.40 = 0.6. The colour itself stays as
    // it was.
    EXPECT_FLOAT_EQ(currentColor().a, 0.6f);
    EXPECT_FLOAT_EQ(currentColor().r, 1.0f);

    pub()->pass.hiddenLine = 0;
    pub()->pass.passCode = kPassWireThruFace;
    set({0, 255, 0, 0, 0, 1});
    EXPECT_FLOAT_EQ(currentColor().a, 0.6f) << "lines through faces fade as well";
    pub()->pass.passCode = kPassWire;
    set({0, 255, 0, 0, 0, 1});
    EXPECT_FLOAT_EQ(currentColor().a, 1.0f);
}

TEST_F(WireAttrib, HiddenStyleOutsideTheTableDrawsContinuous) {
    pub()->pass.hiddenLine = 1;
    pub()->pass.passCode = kPassFaceSilhouettesHidden;
    // Values just past, below and far beyond the table.
    for (i32 style : {16, -1, 1000}) {
        set({0, 0, 0, 0, 5, 1});   // a stippled line first
        // The record above may still fall under the hidden pass, so the stippled line is sent
        // again in a plain wire pass.
        pub()->pass.hiddenLine = 0;
        pub()->pass.passCode = kPassWire;
        set({0, 0, 0, 0, 5, 1});
        // ASSERT, because without a stipple in force the check for its absence below would prove
        // nothing.
        ASSERT_TRUE(stippleOn());
        pub()->pass.hiddenLine = 1;
        pub()->pass.passCode = kPassFaceSilhouettesHidden;
        LgDispHiddenStyle = style;
        set({0, 0, 0, 0, 0, 1});
        EXPECT_FALSE(stippleOn()) << style;
    }
}

TEST_F(WireAttrib, StyleCacheHoldsTheStyleInForce) {
    // A hidden pass leaves style 5 in force; a record of style 5 drawn while the hidden byte is
    // set outside the hidden passes must still switch the stipple off.
    LgDispHiddenStyle = 5;
    pub()->pass.hiddenLine = 1;
    pub()->pass.passCode = kPassWireHidden;
    set({0, 0, 0, 0, 0, 1});
    ASSERT_TRUE(stippleOn());
    pub()->pass.passCode = kPassWire;
    set({0, 0, 0, 0, 5, 1});
    // The remembered style and the record's style are both 5 here, so comparing just those two
    // would skip the change and leave the stipple on.
    EXPECT_FALSE(stippleOn());
}

TEST_F(WireAttrib, NewContextResendsTheStyle) {
    set({0, 0, 0, 0, 5, 1});
    ASSERT_TRUE(stippleOn());
    // A fresh GL context starts with stippling off, so the style remembered from the old one no
    // longer holds and the same record has to be sent in full.
    makeCurrent(32, 32);
    set({0, 0, 0, 0, 5, 1});
    EXPECT_TRUE(stippleOn());
    EXPECT_EQ(stipplePattern(), 0x0F0F);
}

TEST_F(WireAttrib, HostOverrideColourAndWidth) {
    LgDspPtrs.dspHiliteQuery = answerOne;
    LgDspPtrs.dspFrameColor = frameColor;
    set({0, 200, 200, 200, 0, 1});
    EXPECT_FLOAT_EQ(currentColor().r, 200 / 255.0f) << "only while the override word is set";
    // The colour needs both the host's yes and this word; either one alone leaves the record's
    // colour.
    pub()->overrideColor = 1;
    set({0, 200, 200, 200, 0, 1});
    EXPECT_FLOAT_EQ(currentColor().r, 1 / 255.0f);
    EXPECT_FLOAT_EQ(currentColor().b, 3 / 255.0f);
    // The record's width is raised to 3 if it is smaller: 1 becomes 3, while 5 stays 5.
    EXPECT_EQ(lineWidth(), 3.0f);
    set({0, 200, 200, 200, 0, 5});
    EXPECT_EQ(lineWidth(), 5.0f) << "at least 3";
    pub()->overrideColor = 0;
    // The width word works without the colour word: the line is widened but keeps the record's
    // 200.
    pub()->overrideWidth = 1;
    set({0, 200, 200, 200, 0, 1});
    EXPECT_FLOAT_EQ(currentColor().r, 200 / 255.0f);
    EXPECT_EQ(lineWidth(), 3.0f);
    LgDspPtrs.dspHiliteQuery = answerZero;
    set({0, 200, 200, 200, 0, 1});
    EXPECT_EQ(lineWidth(), 1.0f) << "the host's query says no";
}

TEST_F(WireAttrib, DrawModeTwoUsesTheBackground) {
    LgColorEnv.colors[kClrBackground] = {51, 0, 255};
    pub()->drawMode = 2;
    set({0, 255, 255, 255, 0, 1});
    EXPECT_FLOAT_EQ(currentColor().r, 0.2f);
    EXPECT_FLOAT_EQ(currentColor().g, 0.0f);
    pub()->drawMode = 4;
    set({0, 255, 255, 255, 0, 1});
    // The 0.2 is left from the previous call; the record's white would have given 1.
    EXPECT_FLOAT_EQ(currentColor().r, 0.2f) << "other modes keep the wire colour";
}

GLint logicOpMode() { return glInt(GL_LOGIC_OP_MODE); }

TEST_F(WireAttrib, XorDrawingSuspendsTheZBufferEachTime) {
    // References to the live bytes, so each check below sees what the last call stored.
    u8& xorByte = QmDispPriVars::get()->gl.xorActive;
    u8& z = gGLDev.zbuffer;
    pub()->drawMode = 3;
    set({0, 255, 0, 0, 0, 1});
    EXPECT_EQ(xorByte, 2);
    EXPECT_TRUE(glIsEnabled(GL_COLOR_LOGIC_OP));
    EXPECT_EQ(logicOpMode(), GL_XOR);
    // 7 without the bit worth 2 is 5.
    EXPECT_EQ(z, 5);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    const long calls = QmGLCallCount();
    set({0, 255, 0, 0, 0, 1});
    EXPECT_EQ(QmGLCallCount(), calls + 1) << "only the colour is sent again, not the logic operation";
    // Written by hand while XOR is already active: the next record has to clear the bit again, 3
    // to 1, although the logic operation is not sent again.
    z = 3;
    set({0, 255, 0, 0, 0, 1});
    EXPECT_EQ(z, 1);

    pub()->drawMode = 1;
    set({0, 255, 0, 0, 0, 1});
    EXPECT_EQ(xorByte, 0);
    EXPECT_FALSE(glIsEnabled(GL_COLOR_LOGIC_OP));
    EXPECT_EQ(logicOpMode(), GL_COPY);
    // Leaving XOR sets the bit: 1 becomes 3.
    EXPECT_EQ(z, 3);
    // The bit is already clear on entering XOR this time, and leaving through mode 2 still sets
    // it: 5 becomes 7.
    z = 5;
    pub()->drawMode = 3;
    set({0, 255, 0, 0, 0, 1});
    pub()->drawMode = 2;
    set({0, 255, 0, 0, 0, 1});
    EXPECT_EQ(z, 7);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(WireAttrib, NoXorWithoutColourLogicOperations) {
    for (u8 support : {0, 1}) {
        diGLDevState().logicOp = support;
        pub()->drawMode = 3;
        set({0, 255, 0, 0, 0, 1});
        EXPECT_EQ(QmDispPriVars::get()->gl.xorActive, 0);
        EXPECT_FALSE(glIsEnabled(GL_COLOR_LOGIC_OP));
        // The second way into XOR, past the attribute entry, has to respect the support value too.
        diDrawModeSet(3);
        EXPECT_EQ(QmDispPriVars::get()->gl.xorActive, 0);
    }
}

TEST_F(WireAttrib, DrawModeSetEntersAndLeavesXor) {
    u8& z = gGLDev.zbuffer;
    diDrawModeSet(3);
    EXPECT_EQ(pub()->drawMode, 3);
    EXPECT_TRUE(glIsEnabled(GL_COLOR_LOGIC_OP));
    EXPECT_FALSE(glIsEnabled(GL_DITHER));
    EXPECT_EQ(z, 7) << "the z-buffer is left to the attribute entry";
    // Puts in place by hand what the attribute entry leaves during XOR drawing, so that leaving
    // the mode has something to undo.
    z = 5;
    QmGLDepthTest(0);
    diDrawModeSet(1);
    EXPECT_FALSE(glIsEnabled(GL_COLOR_LOGIC_OP));
    EXPECT_TRUE(glIsEnabled(GL_DITHER));
    EXPECT_EQ(z, 7);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    diDrawModeSet(9);
    EXPECT_EQ(pub()->drawMode, 9) << "stored, nothing more";
}

}  // namespace
