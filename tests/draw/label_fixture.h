// The balloon and screen-label tests: the copious fixture's recording entity table in a view of
// 400 x 400 pixels, drawing for the screen, with the slots the labels draw through recorded
// too: the image quads, the 2D polylines, polygons and lines and the 3D leader lines, their
// records copied while each call lasts.
#pragma once

#include <string>
#include <vector>

#include "copious_fixture.h"

namespace labeltest {

struct Got {
    std::vector<std::string> slots;   // "quad", "pline", "poly", "line2", "line3", in call order
    std::vector<DtexQuadRec> quads;
    std::vector<std::vector<float>> plines;
    std::vector<std::vector<float>> polys;   // the points of all contours
    std::vector<Dline3Rec> lines3;
    i32 answer = 0;   // what the label slots answer
};
inline Got got;

// The recorders' hook: the label slots land in got and answer got.answer; the other recorded
// slots go on to the copious fixture's log.
inline void noteLabel(const ::rec::Call& c) {
    const std::string& s = c.slot;
    if (s == "entTextureQuad2") {
        got.slots.push_back("quad");
        got.quads.push_back(*static_cast<const DtexQuadRec*>(c.p));
    } else if (s == "entPline2") {
        const auto* r = static_cast<const Dpline2Rec*>(c.p);
        const float* p = static_cast<const float*>(r->pts);
        got.slots.push_back("pline");
        got.plines.push_back(std::vector<float>(p, p + 2 * r->count));
    } else if (s == "entPoly2") {
        const auto* r = static_cast<const Dpoly2Rec*>(c.p);
        i32 total = 0;
        for (i32 i = 0; i < r->contours; ++i) total += r->counts[i];
        got.slots.push_back("poly");
        got.polys.push_back(std::vector<float>(r->pts, r->pts + 2 * total));
    } else if (s == "entLine2") {
        got.slots.push_back("line2");
    } else if (s == "entLine3") {
        got.slots.push_back("line3");
        got.lines3.push_back(*static_cast<const Dline3Rec*>(c.p));
    } else {
        coptest::notePrim(c);
        return;
    }
    ::rec::result() = got.answer;
}

class LabelTest : public coptest::CopTest {
protected:
    void SetUp() override {
        CopTest::SetUp();
        got = Got{};
        viewRect400();
        QmDispPubVars::get()->drawMode = 2;   // no content: the images and texts need the screen
        hook();
    }
    void TearDown() override {
        QmDispPubVars::get()->drawMode = 1;
        CopTest::TearDown();
    }
    // The label slots recorded in the entity table of the device in force (again after device()).
    static void hook() {
        ::rec::installEnt<0>(QmDispPubVars::get()->dev.ent,
                             {"entTextureQuad2", "entPline2", "entPoly2", "entLine2", "entLine3"});
        ::rec::onCall() = noteLabel;
    }
};

}  // namespace labeltest
