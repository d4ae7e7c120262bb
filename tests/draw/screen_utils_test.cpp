/*
 * Checks the helpers that draw arrowheads, lines, points, markers, icons and text boxes by the
 * records they send to the entity table. The fixture puts recorders into five slots of that table;
 * a helper is called, a recorder copies its record into the shared variable got, and the test
 * compares the copy with the arguments. Both got and the text scale outlive a single test, so the
 * fixture resets them each time. Marker frames need no recorder: their tests read the computed
 * matrix directly.
 */
#include <cmath>
#include <string>
#include <vector>

#include "copious_fixture.h"
#include "draw/marker_frame.h"

namespace {
using coptest::CopTest;

namespace {
// Holds copies, since a record need not outlive the call that passes it. Each list of ids runs
// parallel to its list of records.
struct Got {
    std::vector<Darrow3Rec> arrows;
    std::vector<i32> arrowIds;
    std::vector<Dline3Rec> lines;
    std::vector<i32> lineIds;
    std::vector<Dpoint3Rec> points;
    std::vector<DsolidRec> markers;
    std::vector<DballoonRec> balloons;
    // The text is copied apart from the balloon record, whose own pointer may no longer be valid
    // once the call has returned.
    std::vector<std::string> balloonTexts;
};
}  // namespace
// At namespace scope so that the recorders can reach it without capturing anything.
Got got;

class ScreenUtils : public CopTest {
protected:
    void SetUp() override {
        CopTest::SetUp();
        got = Got{};
        DspEntTable& e = QmDispPubVars::get()->dev.ent;
        e.entArrow3 = [](i32 id, const Darrow3Rec* r) {
            got.arrows.push_back(*r);
            got.arrowIds.push_back(id);
            return 0;
        };
        e.entLine3 = [](i32 id, const Dline3Rec* r) {
            got.lines.push_back(*r);
            got.lineIds.push_back(id);
            return 0;
        };
        // This slot receives no id, so points have no list of ids beside them.
        e.entPoint3 = [](Dpoint3Rec* r) {
            got.points.push_back(*r);
            return 0;
        };
        e.entMarker3 = [](const DmarkerRec* r) {
            got.markers.push_back(*r);
            return 0;
        };
        e.entBalloon = [](const DballoonRec* r) {
            got.balloons.push_back(*r);
            // A std::string must not be built from a null pointer. Storing an empty text instead
            // keeps this list in step with the balloons.
            got.balloonTexts.push_back(r->text ? r->text : "");
            return 0;
        };
        // At 1 the sizes given to the helpers reach the records unchanged.
        QmDispPubVars::get()->textScale = 1.0f;
    }
    void TearDown() override {
        QmDispPubVars::get()->textScale = 1.0f;
        CopTest::TearDown();
    }
};

// Flattens the matrix column by column: x, y and z axes, then the position. Values below 1e-12
// become 0, so that rounding can't upset the exact comparison.
std::vector<double> columns(const _Dmatrix3& m) {
    std::vector<double> v;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) v.push_back(std::fabs(m.m[r][c]) < 1e-12 ? 0.0 : m.m[r][c]);
    return v;
}

struct FrameCase {
    const char* name;
    // When false, the helper gets a null pointer and the normal in the row is ignored.
    bool hasNormal;
    _Dpt3d normal;
    std::vector<double> want;   // x, y, z columns, then the position
};
// Lets GoogleTest print the name of the case instead of its raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }
class MarkerFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(MarkerFrames, AreRightHandedAndNeverDegenerate) {
    const FrameCase& c = GetParam();
    const _Dpt3d pos{1, 2, 3};
    _Dmatrix3 m;
    diMarkerFrame(&pos, c.hasNormal ? &c.normal : nullptr, nullptr, &m);
    EXPECT_EQ(columns(m), c.want);
    // The position (1, 2, 3) keeps every frame from being the identity, even when its axes are the
    // standard ones.
    EXPECT_EQ(m.ident, 0);
}

// The z axis is the normal as given, length included: (2, 0, 0) keeps its 2 while x and y stay
// unit vectors. For a normal along x, the x axis becomes (0, 1, 0), and y follows as z cross x,
// which is (0, 0, 1), or (0, 0, -1) for the reversed normal.
INSTANTIATE_TEST_SUITE_P(
    Table, MarkerFrames,
    ::testing::Values(FrameCase{"NoVectors", false, {}, {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 3}},
                      FrameCase{"NormalX", true, {1, 0, 0}, {0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 2, 3}},
                      FrameCase{"NormalMinusX", true, {-1, 0, 0}, {0, 1, 0, 0, 0, -1, -1, 0, 0, 1, 2, 3}},
                      FrameCase{"NormalLongX", true, {2, 0, 0}, {0, 1, 0, 0, 0, 1, 2, 0, 0, 1, 2, 3}},
                      FrameCase{"NormalZ", true, {0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 3}}),
    [](const ::testing::TestParamInfo<FrameCase>& i) { return std::string(i.param.name); });

TEST(MarkerFrame, AnXDirectionIsKeptAndYCompletesTheFrame) {
    const _Dpt3d pos{0, 0, 0}, n{0, 0, 1}, x{0, 1, 0};
    _Dmatrix3 m;
    diMarkerFrame(&pos, &n, &x, &m);
    // Here y is z cross x: (0, 0, 1) cross (0, 1, 0) gives (-1, 0, 0).
    EXPECT_EQ(columns(m), (std::vector<double>{0, 1, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(ScreenUtils, ArrowheadsPointAwayFromTipPlusDirection) {
    const _Dpt3d tip{1, 2, 3}, dir{0, 0, 5};
    ASSERT_EQ(diDrawArrowHead(_Dcolor{9, 8, 7}, 4, &tip, &dir), 0);
    ASSERT_EQ(got.arrows.size(), 1u);
    const Darrow3Rec& a = got.arrows[0];
    EXPECT_EQ(got.arrowIds[0], LgVBOID_ArrowHead_Standard);
    // The arrow starts at tip plus direction, 3 + 5 = 8 in z, and ends at the tip itself.
    EXPECT_EQ((std::vector<float>(a.p0, a.p0 + 3)), (std::vector<float>{1, 2, 8}));
    EXPECT_EQ((std::vector<float>(a.p1, a.p1 + 3)), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(a.headOnly, 1);
    EXPECT_EQ(a.scale, 4);
    EXPECT_EQ((std::vector<int>{a.at.flags, a.at.red, a.at.style, a.at.width}), (std::vector<int>{0, 9, 0, 1}));
}

TEST_F(ScreenUtils, ASymbolScaleOfTwoDoublesArrowheadsAndMarkers) {
    QmDispPubVars::get()->textScale = 2.0f;
    const _Dpt3d p{0, 0, 0}, d{1, 0, 0};
    diDrawArrowHead(3, &p, &d);
    diDrawMarker(5, 3, &p, nullptr, nullptr);
    diDrawMarkerCube(_Dcolor{}, 1.5f, &p);
    // The scale multiplies each size: 3 becomes 6, 5 becomes 10 and 1.5 becomes 3. The cube
    // arrives through the marker slot too, as its second record.
    EXPECT_EQ(got.arrows.at(0).scale, 6);
    EXPECT_EQ(got.markers.at(0).size, 10);
    EXPECT_EQ(got.markers.at(1).size, 3);
}

// The attribute heads of the three forms.
TEST_F(ScreenUtils, TheThreeFormsFillTheHeadAsTheirArgumentsSay) {
    const _Dpt3d a{0, 0, 0}, b{1, 1, 1};
    // Flags, red, green, blue, style, width. The style 9 and width 7 differ from the 5 and 6
    // passed with them, so the checks show which source won.
    const DwireAt mine{4, 1, 2, 3, 9, 7};
    diDrawLine(5, 6, &a, &b);
    diDrawLine(_Dcolor{10, 20, 30}, 5, 6, &a, &b);
    diDrawLine(&mine, 5, 6, &a, &b);
    diDrawMarker(2, 6, &a, nullptr, nullptr);
    diDrawMarker(_Dcolor{10, 20, 30}, 2, 6, &a, nullptr, nullptr);
    diDrawMarker(&mine, 2, 6, &a, nullptr, nullptr);
    diDrawMarkerSphere(_Dcolor{1, 1, 1}, 2, &a);
    diDrawPoint(_Dcolor{5, 5, 5}, 3, 2, &b);
    auto head = [](const DwireAt& w) { return std::vector<int>{w.flags, w.red, w.green, w.blue, w.style, w.width}; };
    ASSERT_EQ(got.lines.size(), 3u);
    // Without a colour only the flag is set, and the width and style arguments are not stored.
    // With a colour the flag is 0 and both are used; with a complete head they are ignored.
    EXPECT_EQ(head(got.lines[0].at), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(head(got.lines[1].at), (std::vector<int>{0, 10, 20, 30, 6, 5}));
    EXPECT_EQ(head(got.lines[2].at), (std::vector<int>{4, 1, 2, 3, 9, 7}));
    EXPECT_EQ(got.lineIds[0], LgVBOID_Line_Standard);
    EXPECT_EQ(got.lines[1].x2, 1);
    ASSERT_EQ(got.markers.size(), 4u);
    // For markers the style field carries the kind, and it is filled even when no colour is given.
    EXPECT_EQ(head(got.markers[0].at), (std::vector<int>{1, 0, 0, 0, 6, 1}));
    EXPECT_EQ(head(got.markers[1].at), (std::vector<int>{0, 10, 20, 30, 6, 1}));
    EXPECT_EQ(head(got.markers[2].at), (std::vector<int>{4, 1, 2, 3, 9, 7}));   // the kind is the caller's
    EXPECT_EQ(got.markers[3].at.style, 3);
    ASSERT_EQ(got.points.size(), 1u);
    EXPECT_EQ(head(got.points[0].at), (std::vector<int>{0, 5, 5, 5, 2, 3}));
    EXPECT_EQ(got.points[0].z, 1);
}

TEST_F(ScreenUtils, IconsAreThirtySixPixelImageBalloonsNamedByNumber) {
    const _Dpt3d p{1, 2, 3};
    // Numbers are padded with zeros to three digits. For -3 the zeros come before the sign, giving
    // 00-3.
    for (i32 n : {7, 42, 123, -3}) diDrawIcon(n, &p);
    ASSERT_EQ(got.balloons.size(), 4u);
    // No such files here: the bare names are handed on.
    EXPECT_EQ(got.balloonTexts,
              (std::vector<std::string>{"ICON007.png", "ICON042.png", "ICON123.png", "ICON00-3.png"}));
    const DballoonRec& b = got.balloons[0];
    EXPECT_EQ((std::vector<int>{b.imageWidth, b.imageHeight, b.direction, b.leader, b.imageFlags, b.transFlag}),
              (std::vector<int>{36, 36, 1, 0, 1, 1}));
    EXPECT_EQ(b.pos[2], 3);
    EXPECT_EQ(b.frameAt.red, LgColorEnv.colors[15].r);
}

TEST_F(ScreenUtils, TextBoxesAreCentredFramedBalloonsOnTop) {
    const _Dpt3f p{1, 2, 3};
    diDrawTextBox(&p, "hello", _Dcolor{1, 2, 3}, _Dcolor{4, 5, 6});
    ASSERT_EQ(got.balloons.size(), 1u);
    const DballoonRec& b = got.balloons[0];
    EXPECT_EQ(got.balloonTexts[0], "hello");
    EXPECT_EQ((std::vector<int>{b.direction, b.leader, b.fill, b.frame, b.onTop, b.imageFlags}),
              (std::vector<int>{5, 0, 1, 1, 1, 0}));
    // The first colour passed is for the text, the second for the fill.
    EXPECT_EQ(b.fillColor.r, 4);
    EXPECT_EQ(b.textColor.b, 3);
    EXPECT_EQ((std::vector<int>{b.frameAt.flags, b.frameAt.red, b.frameAt.width}), (std::vector<int>{0, 158, 1}));
    EXPECT_STREQ(b.font, DISP_SYSTEM_PIX_FONT);
    EXPECT_EQ(b.fontSize, LgDefaultFontSize);
}

TEST_F(ScreenUtils, TextOnThePickDeviceIsAPointProxy) {
    device(1);
    // Answers 1 where the fixture's recorder answers 0, so the check below shows that the text
    // call hands on the result of the point.
    QmDispPubVars::get()->dev.ent.entPoint3 = [](Dpoint3Rec* r) {
        got.points.push_back(*r);
        return 1;
    };
    const _Dpt3f p{4, 5, 6};
    EXPECT_EQ(diDrawSysText(&p, 1, "text"), 1);
    ASSERT_EQ(got.points.size(), 1u);
    const DwireAt& a = got.points[0].at;
    EXPECT_EQ((std::vector<int>{a.flags, a.red, a.green, a.blue, a.style, a.width}),
              (std::vector<int>{0, 0, 255, 255, 16, 1}));
    EXPECT_EQ(got.points[0].x, 4);
}

}  // namespace
