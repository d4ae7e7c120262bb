/*
 * Checks where and when drMkpBln draws a balloon's image, and what slot 10 answers meanwhile. The
 * fixture puts its own recorder over the label recorder, so each image quad lands in got.quads and
 * the answer given during that quad in hilite. Slot 10 answers 1 outside the call, so a 0 in
 * hilite shows a temporary replacement.
 */
#include <string>
#include <vector>

#include "label_fixture.h"

namespace {
using labeltest::got;

std::vector<i32> hilite;   // what slot 10 answered during each quad

class Markup : public labeltest::LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        hilite.clear();
        // LabelTest::SetUp has already called its own static hook, which does not reach the one
        // below, so the extended recorder must be installed here.
        hook();
        LgDspPtrs.dspHiliteQuery = [] { return 1; };
    }
    void TearDown() override {
        LgDspPtrs = DspPtrs{};
        LabelTest::TearDown();
    }
    static void hook() {
        // This must come first, because it sets onCall itself and would overwrite the recorder
        // assigned next.
        LabelTest::hook();
        ::rec::onCall() = [](const ::rec::Call& c) {
            labeltest::noteLabel(c);
            if (c.slot == "entTextureQuad2") hilite.push_back(LgDspPtrs.dspHiliteQuery());
        };
    }
};

TEST_F(Markup, AnImageIsPlacedByViewFractionsAndDrawnFramedWhileSlotTenSaysNo) {
    QmDispPubVars::get()->pass.passKind = 3;
    DmkpBlnRec r{};
    r.text = "shot.png";
    r.imageFlags = 1 | 4;
    r.offX = 0.25f, r.offY = 0.5f;
    r.imageWidth = 64, r.imageHeight = 32;
    r.frameAt = DwireAt{2 | 8, 7, 8, 9, 0, 1};
    ASSERT_EQ(drMkpBln(&r), 0);
    ASSERT_EQ(got.quads.size(), 1u);
    const DtexQuadRec& q = got.quads[0];
    EXPECT_EQ(q.x, 100);
    EXPECT_EQ(q.y, 200);
    EXPECT_FLOAT_EQ(q.z, -0.6401f);   // one step nearer with bit 2
    EXPECT_EQ(q.at.flags, 8);         // bit 1 cleared
    EXPECT_EQ(q.at.red, 7);
    EXPECT_EQ(q.quadMode, 4);
    EXPECT_EQ(hilite, std::vector<i32>{0});
    EXPECT_EQ(LgDspPtrs.dspHiliteQuery(), 1);
    EXPECT_EQ(QmDispPubVars::get()->frame.markupImage, 1);
    EXPECT_EQ(QmDispPubVars::get()->frame.framedContent, 1);
}

TEST_F(Markup, AnImageOutsideTheFacePassDrawsNothingButOnThePickDevice) {
    DmkpBlnRec r{};
    r.imageFlags = 1;
    r.imageWidth = r.imageHeight = 10;
    QmDispPubVars::get()->pass.passKind = 2;
    drMkpBln(&r);
    EXPECT_TRUE(got.quads.empty());
    device(1);
    hook();
    drMkpBln(&r);
    EXPECT_EQ(got.quads.size(), 1u);
}

}  // namespace
