/*
 * Fills line and cut sets with records and checks how they are grouped, what their buffers hold
 * and which wire attributes a draw sends. The add calls collect records, load turns each group
 * into a buffer, and draw sends one set of attributes a group. Thin lines, the colour override and
 * the line stencil come from the shared pub state, which a test sets between load and draw. Once
 * an upload is refused the set keeps no buffers and draw answers 0.
 */
#include "PkDi/LineSetVBO.h"

#include <epoxy/gl.h>

#include "disp/attrib.h"
#include "set_fixture.h"

namespace {
class LineSets : public settest::SetMembersGl {
protected:
    void TearDown() override {
        // Overrides nest and orDepth counts them, so the loop below pops until none is left. A
        // test that stops between a push and its pop would otherwise hand its colours to the next
        // one.
        pub->pass.lineStencil = 0;
        while (pub->face.orDepth > 0) diOrWireAt(nullptr, 0);
        SetMembersGl::TearDown();
    }
    // The floats of buffer i of s.
    static std::vector<float> contents(const PkDi::SegmentSetBase& s, size_t i, size_t floats) {
        // The request must not exceed the buffer's size: GL would then copy nothing and leave the
        // zeros the vector starts with.
        std::vector<float> v(floats);
        glBindBuffer(GL_ARRAY_BUFFER, s.bufferName(i));
        glGetBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(floats * sizeof(float)), v.data());
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        return v;
    }
};

Dline3Rec line3(DwireAt at, float y) { return Dline3Rec{at, -8, y, 0, 8, y, 0}; }

TEST_F(LineSets, LinesGroupByColourStyleAndWidth) {
    // The fields are flags, red, green, blue, style and width. Each case changes one of them in
    // the second line.
    const DwireAt first = {0, 10, 20, 30, 1, 2};
    struct Case {
        const char* what;
        DwireAt second;
        size_t buffers;
    } cases[] = {
        {"flags only", {kAtApplied, 10, 20, 30, 1, 2}, 1},
        {"colour", {0, 11, 20, 30, 1, 2}, 2},
        {"style", {0, 10, 20, 30, 2, 2}, 2},
        {"width", {0, 10, 20, 30, 1, 3}, 2},
    };
    for (const Case& c : cases) {
        PkDi::LineSetVBO s;
        const Dline3Rec a = line3(first, 1), b = line3(c.second, 2);
        s.addLine3(&a);
        s.addLine3(&b);
        s.load();
        ASSERT_EQ(s.buffers(), c.buffers) << c.what;
        // A line set counts lines here: two records in one group give 2. The cut set further down
        // counts vertices.
        EXPECT_EQ(s.bufferElements(0), c.buffers == 1 ? 2 : 1) << c.what;
        // load uses up the collected groups; from then on the lines live in the buffers.
        EXPECT_EQ(s.groups(), 0u);
    }
}

TEST_F(LineSets, TwoDimensionalLinesLieAtZeroDepth) {
    PkDi::LineSetVBO s;
    const Dline2Rec l = {{0, 255, 255, 255, 0, 1}, 1, 2, 3, 4};
    s.addLine2(&l);
    s.load();
    ASSERT_EQ(s.buffers(), 1u);
    // Each end gains a z of 0, so the four numbers 1, 2, 3, 4 become six floats.
    EXPECT_EQ(contents(s, 0, 6), (std::vector<float>{1, 2, 0, 3, 4, 0}));
}

TEST_F(LineSets, CutsGroupByStyleAndWidthInTheFirstColour) {
    PkDi::CutSetVBO s;
    // A cut vertex is five doubles, the position first and two more values after it; the buffer
    // keeps all five as floats.
    const double four[20] = {0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 2, 0, 0, 2, 0, 3, 0, 0, 3, 0};
    // Red and blue share style 1 and width 2, so they fall in one group and both draw red, the
    // colour that came first. The width of 4 opens a second group.
    const DwireAt red = {0, 255, 0, 0, 1, 2}, blue = {0, 0, 0, 255, 1, 2}, wide = {0, 0, 0, 255, 1, 4};
    s.add(&red, 4, four);
    s.add(&blue, 2, four);
    s.add(&wide, 1, four);   // one vertex: a group, no segment
    s.load();
    ASSERT_EQ(s.buffers(), 2u);
    // Segments don't share vertices: the polyline of four gives 3 segments or 6 vertices, the one
    // of two gives 2, together 8.
    EXPECT_EQ(s.bufferElements(0), 2 * 3 + 2 * 1) << "n - 1 segments a polyline";
    EXPECT_EQ(s.bufferElements(1), 0);
    // The segments repeat each inner vertex: 0-1, 1-2, 2-3.
    const std::vector<float> v = contents(s, 0, 30);
    // Floats 5 to 14 are the end of the first segment and the start of the second, which are the
    // same vertex 1.
    EXPECT_EQ(std::vector<float>(v.begin() + 5, v.begin() + 15), (std::vector<float>{1, 0, 0, 1, 0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(std::vector<float>(v.begin() + 25, v.end()), (std::vector<float>{3, 0, 0, 3, 0}));
    rec::reset();
    EXPECT_EQ(s.draw(), 1);
    // The second group has no segment, yet its attributes are still sent.
    EXPECT_EQ(attribs(), (std::vector<std::vector<int>>{{0, 255, 0, 0, 1, 2}, {0, 0, 0, 255, 1, 4}}));
}

TEST_F(LineSets, ThinLinesAndTheOverrideChangeTheDrawnAttributes) {
    PkDi::LineSetVBO s;
    const Dline3Rec a = line3({0, 10, 20, 30, 1, 5}, 1);
    s.addLine3(&a);
    s.load();
    struct Case {
        const char* what;
        int mode, keep, override;
        std::vector<int> want;
    } cases[] = {
        {"as stored", 0, 0, 0, {0, 10, 20, 30, 1, 5}},
        {"thin", 1, 0, 0, {0, 10, 20, 30, 1, 1}},
        {"thin but kept", 1, 1, 0, {0, 10, 20, 30, 1, 5}},
        {"colour overridden", 0, 0, 1, {0, 70, 80, 90, 1, 5}},
        {"overridden and thin", 1, 0, 1, {0, 70, 80, 90, 1, 1}},
    };
    // Style 3 and width 7 must not show up in any result: the override replaces the colour and
    // leaves the line its own style and width.
    const DwireAt over = {0, 70, 80, 90, 3, 7};
    for (const Case& c : cases) {
        pub->plot.thinLineMode = c.mode;
        pub->plot.thinLineKeep = c.keep;
        if (c.override) diOrWireAt(&over, 1);
        rec::reset();
        EXPECT_EQ(s.draw(), 1);
        EXPECT_EQ(attribs(), (std::vector<std::vector<int>>{c.want})) << c.what;
        if (c.override) diOrWireAt(nullptr, 0);
    }
}

TEST_F(LineSets, TheLineStencilBracketsTheLines) {
    PkDi::LineSetVBO s;
    const Dline3Rec a = line3({0, 255, 255, 255, 0, 1}, 1);
    s.addLine3(&a);
    s.load();
    // Static because the callback is a lambda without captures. It is overwritten at each recorded
    // call, so it ends with the state at the last one.
    static bool stencilOn;
    rec::reset();
    rec::onCall() = [](const rec::Call&) { stencilOn = glIsEnabled(GL_STENCIL_TEST); };
    pub->pass.lineStencil = 1;
    s.draw();
    EXPECT_TRUE(stencilOn) << "the lines draw outside the marked area";
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST)) << "and the stencil ends after them";
    pub->pass.lineStencil = 0;
    s.draw();
    EXPECT_FALSE(stencilOn);
}

TEST_F(LineSets, ARefusedUploadGivesUpEveryBufferAndAnswersZero) {
    const int before = liveNames();
    PkDi::LineSetVBO lines;
    PkDi::CutSetVBO cuts;
    // The two lines differ in red, so the second load needs a group and an upload of its own, and
    // that upload is the one refused.
    const Dline3Rec a = line3({0, 1, 0, 0, 0, 1}, 1), b = line3({0, 2, 0, 0, 0, 1}, 2);
    lines.addLine3(&a);
    lines.load();
    lines.addLine3(&b);
    diVBOUploadFailNext(1);
    lines.load();
    EXPECT_TRUE(lines.refused());
    EXPECT_EQ(lines.buffers(), 0u) << "the first load's buffer goes too";
    rec::reset();
    EXPECT_EQ(lines.draw(), 0);
    EXPECT_TRUE(rec::calls().empty()) << "the host draws the lines immediately";
    // The refusal lasts: a further add and load bring no buffer back, even though this upload
    // wouldn't be refused.
    lines.addLine3(&a);
    lines.load();
    EXPECT_EQ(lines.buffers(), 0u) << "nothing is uploaded after";
    const double two[10] = {0, 0, 0, 0, 0, 1, 1, 0, 0, 0};
    cuts.add(&a.at, 2, two);
    diVBOUploadFailNext(1);
    cuts.load();
    EXPECT_EQ(cuts.draw(), 0);
    EXPECT_EQ(liveNames(), before);
}

}  // namespace
