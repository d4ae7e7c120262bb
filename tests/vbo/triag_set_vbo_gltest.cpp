/*
 * Checks the sets that gather triangles, arcs with circles, and images, and then draw them in one
 * call. Triangles, arcs and circles get a buffer per record and are grouped by their attributes,
 * so that draw sends each group's attributes once. The image set keeps copies of its records and
 * passes them one by one to a replaceable draw function. Recorded attribute calls, live GL names
 * and the draw's answer show the result.
 */
#include "PkDi/TriagSetVBO.h"

#include <string>

#include "disp/globals.h"
#include "set_fixture.h"

namespace {
using TriagSets = settest::SetMembersGl;

const float kTri[6] = {-5, -5, 5, -5, 0, 5};

TEST_F(TriagSets, TrianglesGroupWithoutTheFlagsByte) {
    struct Case {
        const char* what;
        DwireAt second;
        std::vector<std::vector<int>> attribs;
    } cases[] = {
        {"flags only", {kAtApplied, 10, 20, 30, 0, 1}, {{0, 10, 20, 30, 0, 1}}},
        {"colour", {0, 11, 20, 30, 0, 1}, {{0, 10, 20, 30, 0, 1}, {0, 11, 20, 30, 0, 1}}},
        {"width", {0, 10, 20, 30, 0, 2}, {{0, 10, 20, 30, 0, 1}, {0, 10, 20, 30, 0, 2}}},
    };
    // Records whose attributes differ only in the first value, the flags, share a group and give
    // one attribute call. Another colour or width gives two groups and two calls.
    for (const Case& c : cases) {
        PkDi::TriagSetVBO s;
        const Dtriag2Rec a = {{0, 10, 20, 30, 0, 1}, GL_TRIANGLES, 3, kTri};
        const Dtriag2Rec b = {c.second, GL_TRIANGLES, 3, kTri};
        s.add(&a);
        s.add(&b);
        s.add(nullptr);
        // Clears the record so that attribs() holds only what draw sends.
        rec::reset();
        EXPECT_EQ(s.draw(), 1);
        EXPECT_EQ(attribs(), c.attribs) << c.what;
        size_t buffers = 0;
        // Grouping merges attributes, not geometry: there are two buffers whether they sit in one
        // group or in two.
        for (const PkDi::BufferGroup& g : s.groups()) buffers += g.buffers.size();
        EXPECT_EQ(buffers, 2u) << c.what;
    }
}

TEST_F(TriagSets, AnArcAndACircleShareAGroupAndArcsTakeThinLines) {
    PkDi::ArcSetVBO s;
    Darc3Rec arc{};
    arc.at = {0, 1, 2, 3, 0, 4};
    arc.plane = LgIdentMat;
    arc.radius = 5;
    arc.start = 0;
    arc.end = 3;
    Dcircle2Rec circle{};
    circle.at = {kAtApplied, 1, 2, 3, 0, 4};
    circle.radius = 3;
    s.addArc(&arc);
    s.addCircle(&circle);
    // Must stop the test on failure, as the next lines index into the group.
    ASSERT_EQ(s.groups().size(), 1u);
    ASSERT_EQ(s.groups()[0].buffers.size(), 2u);
    EXPECT_EQ(s.groups()[0].buffers[0]->type(), PkDi::VertexBuffer::Arc);
    EXPECT_EQ(s.groups()[0].buffers[1]->type(), PkDi::VertexBuffer::Circle);
    struct Case {
        int mode, keep, width;
    } cases[] = {{0, 0, 4}, {1, 0, 1}, {1, 1, 4}};
    // The same set is drawn three times without being rebuilt, so the thin-line settings are read
    // at draw time. Width 4 becomes 1 only with the mode on and keep off.
    for (const Case& c : cases) {
        pub->plot.thinLineMode = c.mode;
        pub->plot.thinLineKeep = c.keep;
        rec::reset();
        EXPECT_GT(lit(drawn([&] { EXPECT_EQ(s.draw(), 1); })), 0);
        EXPECT_EQ(attribs(), (std::vector<std::vector<int>>{{0, 1, 2, 3, 0, c.width}}));
    }
    // Triangles keep their width in thin-line mode.
    PkDi::TriagSetVBO t;
    const Dtriag2Rec tri = {{0, 10, 20, 30, 0, 3}, GL_TRIANGLES, 3, kTri};
    t.add(&tri);
    rec::reset();
    t.draw();
    EXPECT_EQ(attribs(), (std::vector<std::vector<int>>{{0, 10, 20, 30, 0, 3}}));
}

TEST_F(TriagSets, ARefusedArcBufferAnswersZero) {
    const int before = liveNames();
    PkDi::ArcSetVBO s;
    Dcircle2Rec circle{};
    circle.radius = 3;
    s.addCircle(&circle);
    // The first circle is already stored when the second is refused; the refusal drops both, which
    // brings the name count back to its start.
    diVBOUploadFailNext(1);
    s.addCircle(&circle);
    EXPECT_TRUE(s.refused());
    EXPECT_TRUE(s.groups().empty()) << "every buffer goes";
    EXPECT_EQ(liveNames(), before);
    s.addCircle(&circle);
    EXPECT_TRUE(s.groups().empty()) << "and nothing is added after";
    EXPECT_EQ(s.draw(), 0);
    // A filled circle without a triangulator has nothing to upload: not a refusal.
    PkDi::ArcSetVBO t;
    circle.fill = 1;
    t.addCircle(&circle);
    EXPECT_FALSE(t.refused());
    // An empty set that was not refused still answers 1.
    EXPECT_EQ(t.draw(), 1);
}

int gQuads = 0;
std::string gImages;
i32 failSecond(const DtexQuad3Rec* r) {
    gImages += r->image ? r->image : "-";
    // Any answer other than 0 counts as a failure, here at the second quad.
    return ++gQuads == 2 ? 1 : 0;
}

TEST_F(TriagSets, TheImageSetStopsAtTheFirstFailingQuad) {
    PkDi::ImageSetVBO s;
    DtexQuad3Rec q{};
    q.place = LgIdentMat;
    std::string name = "a.png";
    q.image = name.c_str();
    s.add(&q);
    // Reassigning the string changes or frees the text that q.image pointed to. The first record
    // stays "a.png" only because add copied the name.
    name = "b.png";
    q.image = name.c_str();
    s.add(&q);
    q.image = nullptr;
    // A record without an image counts as a record, unlike a null record, and shows up as "-" in
    // gImages.
    s.add(&q);
    s.add(nullptr);
    EXPECT_EQ(s.records(), 3u) << "a null record adds nothing";
    name = "gone";   // the copies keep their own names
    diVBOSetQuadDraw(failSecond);
    gQuads = 0;
    gImages.clear();
    EXPECT_EQ(s.draw(), 0);
    EXPECT_EQ(gQuads, 2) << "the third is not drawn";
    EXPECT_EQ(gImages, "a.pngb.png");
    diVBOSetQuadDraw([](const DtexQuad3Rec* r) -> i32 {
        gImages += r->image ? r->image : "-";
        return 0;
    });
    // Draws the same set again: the earlier stop removed nothing, so all three records come
    // through.
    gImages.clear();
    EXPECT_EQ(s.draw(), 1);
    EXPECT_EQ(gImages, "a.pngb.png-");
}

}  // namespace
