/*
 * Covers the override stack for wire attributes, the fast-echo change of face records, and the
 * range checks for highlight types and line style definitions. diOrWireAt both pushes and pops, a
 * null record meaning pop, and diOrGetWireAt merges the active override into a given record. The
 * tests read their results from the returned record, the published variables or the log.
 */
#include <cstring>

#include "attrib_fixture.h"
#include "disp/attrib.h"
#include "gl/state/line_styles_gl.h"

namespace {
using attribtest::AttribTest;

bool same(const DwireAt& a, const DwireAt& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class Override : public AttribTest {};

TEST_F(Override, PopAtDepthZeroStaysAtZero) {
    EXPECT_EQ(diOrWireAt(nullptr, 1), 0);
    EXPECT_EQ(pub()->face.orDepth, 0);
}

TEST_F(Override, DeeperPushesKeepTheFirstRecordAndMode) {
    const DwireAt first = {0, 10, 20, 30, 4, 5}, second = {0, 90, 90, 90, 9, 9};
    // The return value is the new depth: 1 and 2 for the pushes, then 1 and 0 for the pops.
    EXPECT_EQ(diOrWireAt(&first, 2), 1);
    EXPECT_EQ(diOrWireAt(&second, 1), 2);
    const DwireAt in = {1, 1, 2, 3, 0, 7};
    DwireAt out;
    diOrGetWireAt(&out, &in);
    EXPECT_TRUE(same(out, DwireAt{1, 1, 2, 3, 4, 7})) << "mode 2 from the first push: style only";
    EXPECT_EQ(diOrWireAt(nullptr, 0), 1);
    EXPECT_EQ(diOrWireAt(nullptr, 0), 0);
}

TEST_F(Override, EachModeReplacesItsBytes) {
    struct Case {
        i32 mode;
        DwireAt want;
    };
    const DwireAt rec = {8, 100, 110, 120, 6, 3};
    const DwireAt in = {1, 1, 2, 3, 4, 5};
    // Mode 0 takes the whole record, 1 the second to fourth values, 2 the fifth and 3 the sixth.
    // The unknown mode 7 leaves the input as it was.
    const Case cases[] = {{0, rec},
                          {1, {1, 100, 110, 120, 4, 5}},
                          {2, {1, 1, 2, 3, 6, 5}},
                          {3, {1, 1, 2, 3, 4, 3}},
                          {7, in}};
    for (const Case& c : cases) {
        diOrWireAt(&rec, c.mode);
        DwireAt out;
        EXPECT_EQ(diOrGetWireAt(&out, &in), &out);
        EXPECT_TRUE(same(out, c.want)) << "mode " << c.mode;
        // Without this pop the next push would be a deeper one and keep the record and mode of
        // this case.
        diOrWireAt(nullptr, 0);
    }
}

DfaceDspAt faceRec(_Dcolor front, u8 transparency) {
    DfaceDspAt r;
    std::memset(&r, 0, sizeof r);
    r.front = front;
    r.back = {1, 1, 1};
    r.transparency = transparency;
    return r;
}

class FastEcho : public AttribTest {};

TEST_F(FastEcho, ModeZeroBrightensAndCopiesToTheBack) {
    DfaceDspAt r = faceRec({100, 10, 60}, 0);
    // The mode is left at its start value 0. Brightness is added per channel and held at 255: 100
    // + 200 gives 255, 10 + 200 gives 210.
    pub()->fastEcho.bright = 200;
    diFastEchoSetFaceAt(&r);
    EXPECT_EQ(r.front.r, 255);
    EXPECT_EQ(r.front.g, 210);
    EXPECT_EQ(r.front.b, 255);
    EXPECT_EQ(std::memcmp(&r.back, &r.front, sizeof r.back), 0);
}

TEST_F(FastEcho, OtherModesFadeTheTransparency) {
    struct Case {
        i32 bright;
        u8 t;
        u8 want;
    };
    // 255 keeps the face, 0 makes it fully transparent; values outside stay a percentage.
    const Case cases[] = {{255, 40, 40}, {0, 40, 100}, {51, 50, 90}, {510, 40, 0}, {-255, 40, 100}};
    // Opacity is scaled by brightness / 255. For 51 and transparency 50 that is 50 * 0.2 = 10,
    // hence 90. For 510 it would be 120, or transparency -20, which is held at 0; -255 would give
    // 160, held at 100.
    for (const Case& c : cases) {
        DfaceDspAt r = faceRec({7, 8, 9}, c.t);
        pub()->fastEcho.mode = 1;
        pub()->fastEcho.bright = c.bright;
        diFastEchoSetFaceAt(&r);
        EXPECT_EQ(r.transparency, c.want) << "brightness " << c.bright;
        EXPECT_EQ(r.front.r, 7) << "the colour stays";
        EXPECT_EQ(r.back.r, 7);
    }
}

class Tables : public AttribTest {};

TEST_F(Tables, HighlightTypeRange) {
    EXPECT_EQ(pub()->face.hiType, 2);
    EXPECT_EQ(diSetHitype(15), 0);
    EXPECT_EQ(pub()->face.hiType, 15);
    // 16 is the first refused value: the call logs 110 and leaves the 15 in place.
    EXPECT_EQ(diSetHitype(16), 1);
    EXPECT_EQ(pub()->face.hiType, 15);
    EXPECT_EQ(log_.count(110, "Disp"), 1);
}

TEST_F(Tables, LineStyleDefinitionStoredAndRegistered) {
    // The first byte is the factor, the next ones are on and off runs, and zero ends the text.
    // Runs 1 and 1 repeat over 16 bits from the lowest bit up, which gives 0x5555.
    const char text[] = {2, 1, 1, 0};
    EXPECT_EQ(diSetLstyleDef(5, text), 0);
    EXPECT_STREQ(pub()->face.lstyleDefs[5], text);
    EXPECT_EQ(dspStipplePattern(5), 0x5555);
    EXPECT_EQ(dspStippleFactor(5), 2);
}

TEST_F(Tables, LineStyleDefinitionErrorsStoreNothing) {
    EXPECT_EQ(diSetLstyleDef(16, "\x01\x01"), 1);
    EXPECT_TRUE(log_.has(142, "Disp"));
    char longText[19];
    std::memset(longText, 1, 18);
    longText[18] = 0;
    EXPECT_EQ(diSetLstyleDef(4, longText), 1);
    EXPECT_TRUE(log_.has(143, "Disp"));
    EXPECT_STREQ(pub()->face.lstyleDefs[4], "");
    // Runs 3 and 3 add up to 6, which does not divide the 16 bits of a pattern.
    EXPECT_EQ(diSetLstyleDef(4, "\x01\x03\x03"), 1) << "refused by the registration";
    EXPECT_TRUE(log_.has(191, "Disp"));
}

}  // namespace
