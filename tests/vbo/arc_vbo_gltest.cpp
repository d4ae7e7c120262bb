/*
 * Checks circle, arc and triangle buffers by drawing each one and comparing the result with the
 * same shape sent in immediate mode. The expected outlines come from the library's own circle
 * division through circlePoints, so a match means that both paths tessellate alike. Other tests
 * read point counts, steps and the number of live buffer names to see when a buffer is rebuilt,
 * left empty or released. The two triangulator callbacks stand in for the host's.
 */
#include "PkDi/ArcVBO.h"

#include <cmath>
#include <memory>

#include "PkDi/BufferManager.h"
#include "PkDi/Module.h"
#include "disp/geom.h"
#include "norx_core.h"
#include "norx_gl.h"
#include "wire_fixture.h"

namespace {
using wiretest::WireGl;

class ArcBuffers : public WireGl {
protected:
    void SetUp() override {
        WireGl::SetUp();
        // A skip in SetUp keeps the test body from running, but TearDown still runs.
        if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    }
};

// The offset sits in the fourth column of each row, beside an identity rotation.
_Dmatrix3 at(double x, double y) { return _Dmatrix3{0, {0, 0, 0}, {{1, 0, 0, x}, {0, 1, 0, y}, {0, 0, 1, 0}}}; }

// The circle's points at the step, moved to (x, y).
std::vector<float> circlePoints(double r, double step, double x, double y) {
    // Room for ten points more than a full turn needs: step 10 gives 36 + 10 = 46 points, or 92
    // floats. The step must not be zero.
    std::vector<float> pairs(2 * (10 + static_cast<size_t>(360.0 / step)));
    const double c[2] = {0, 0};
    i32 n = 0;
    diCir2DivPnts(c, r, step, &n, pairs.data());
    std::vector<float> out;
    for (i32 i = 0; i < n; ++i)
        out.insert(out.end(), {static_cast<float>(pairs[2 * i] + x), static_cast<float>(pairs[2 * i + 1] + y), 0.0f});
    return out;
}

// A fan over the outline's points, as a host triangulator might give it.
i32 fan(const _Dpt3d*, i32 n, i32** index, i32* count) {
    // Five outline points give three triangles, 0 1 2, 0 2 3 and 0 3 4, so nine indices. n must be
    // at least 3, and the array is left to the caller.
    const i32 tris = n - 2;
    LuMemAlloc(3 * sizeof(i32) * static_cast<size_t>(tris), reinterpret_cast<void**>(index));
    for (i32 t = 0; t < tris; ++t) {
        (*index)[3 * t] = 0;
        (*index)[3 * t + 1] = t + 1;
        (*index)[3 * t + 2] = t + 2;
    }
    *count = 3 * tris;
    return 0;
}

// Reports success with one triangle whose last index is n, one past the last valid index n - 1, so
// only a check of the indices themselves can turn it down.
i32 outOfRange(const _Dpt3d*, i32 n, i32** index, i32* count) {
    LuMemAlloc(3 * sizeof(i32), reinterpret_cast<void**>(index));
    (*index)[0] = 0;
    (*index)[1] = 1;
    (*index)[2] = n;
    *count = 3;
    return 0;
}

TEST_F(ArcBuffers, CirclesAndArcsDrawTheirTessellation) {
    const _Dmatrix3 m = at(1, 2);
    const auto pts = circlePoints(6, 10, 1, 2);
    const auto want = drawn([&] { immediate(GL_LINE_STRIP, pts); });
    // Two blank pictures would also compare equal, so the reference must first be shown to contain
    // something.
    ASSERT_GT(lit(want), 20);
    ASSERT_EQ(diVBOCircle_Create("doc", 1, &m, 6), 0);
    EXPECT_EQ(drawn([] { EXPECT_EQ(diVBOCircle_Draw("doc", 1), 1); }), want);
    ASSERT_EQ(diVBOArc_Create("doc", 2, &m, 6, 0, 6.283185307179586), 0);
    EXPECT_EQ(drawn([] { EXPECT_EQ(diVBOArc_Draw("doc", 2), 1); }), want) << "a full sweep is a circle";
    Dcircle2Rec cr{};
    cr.radius = 6;
    cr.cx = 1;
    cr.cy = 2;
    // The record carries its centre in cx and cy, where the keyed calls above took a matrix with
    // the same offset.
    PkDi::ArcVBO fromRecord(&cr);
    EXPECT_EQ(fromRecord.type(), PkDi::VertexBuffer::Circle);
    EXPECT_EQ(drawn([&] { EXPECT_EQ(fromRecord.draw(), 1); }), want);
}

TEST_F(ArcBuffers, ASweepJustShortOfATurnIsAnArc) {
    PkDi::CircleVBO circle(nullptr, 5, false);
    PkDi::ArcVBO full(nullptr, 5, 0, 6.283185307179586);
    PkDi::ArcVBO half(nullptr, 5, 0, M_PI);
    // Angles are in radians: a sweep of 2 pi has as many points as the circle, a sweep of pi
    // fewer.
    EXPECT_EQ(full.count(), circle.count());
    EXPECT_LT(half.count(), circle.count());
    Darc3Rec ar{};
    ar.plane = at(0, 0);
    ar.radius = 5;
    ar.end = M_PI;
    PkDi::ArcVBO fromRecord(&ar);
    EXPECT_EQ(fromRecord.count(), half.count());
    EXPECT_EQ(fromRecord.type(), PkDi::VertexBuffer::Arc);
}

// LgDspPtrs is given this variable's address, so it lives at namespace scope and not in the test
// body.
u8 gTolCheck = 0;

TEST_F(ArcBuffers, ZoomingInStopsCirclesAndRebuildsArcs) {
    LgDspPtrs.dspTolCheckFlag = &gTolCheck;
    PkDi::CircleVBO circle(nullptr, 5, false);
    PkDi::ArcVBO arc(nullptr, 5, 0, M_PI);
    const int arcCount = arc.count();
    // The cases run in order on the same two buffers, both built at step 10. With the flag at 0 a
    // step of 5 changes nothing; with it at 1, 9.5 is still close enough, while 5 makes the circle
    // answer 0 and the arc rebuild. The rebuild comes last because it changes the arc's own step.
    struct Case {
        u8 flag;
        float step;
        int circle, arc;
    } cases[] = {{0, 5, 1, 1}, {1, 9.5f, 1, 1}, {1, 5, 0, 1}};
    for (const Case& c : cases) {
        gTolCheck = c.flag;
        pub->grow.printArcStep = c.step;
        EXPECT_EQ(circle.draw(), c.circle) << int(c.flag) << " " << c.step;
        EXPECT_EQ(arc.draw(), c.arc) << int(c.flag) << " " << c.step;
    }
    EXPECT_EQ(arc.step(), 5.0);
    EXPECT_GT(arc.count(), arcCount) << "the arc tessellated itself again";
    EXPECT_EQ(circle.step(), 10.0);
}

TEST_F(ArcBuffers, AStepThatCannotBeHadGivesAnEmptyBuffer) {
    pub->grow.printArcStep = 0;
    // Counted before construction, so a buffer name left behind by the failed build would show as
    // a difference.
    const int before = liveNames();
    PkDi::CircleVBO circle(nullptr, 5, false);
    EXPECT_EQ(circle.count(), 0);
    EXPECT_EQ(circle.draw(), 0);
    EXPECT_EQ(liveNames(), before);
}

TEST_F(ArcBuffers, FilledCirclesGoThroughTheHostsTriangulator) {
    Dcircle2Rec cr{};
    cr.fill = 1;
    cr.radius = 6;
    // The three buffers share one record and differ only in the triangulator set when they are
    // built, so this one must come before any is assigned.
    PkDi::ArcVBO none(&cr);
    EXPECT_EQ(none.count(), 0) << "no triangulator";
    EXPECT_EQ(none.draw(), 0);
    LgDspPtrs.dspTriangulatePolygon = outOfRange;
    PkDi::ArcVBO refused(&cr);
    EXPECT_EQ(refused.count(), 0) << "an index outside the outline is refused";
    LgDspPtrs.dspTriangulatePolygon = fan;
    PkDi::ArcVBO filled(&cr);
    const auto pts = circlePoints(6, 10, 0, 0);
    const auto want = drawn([&] {
        glBegin(GL_TRIANGLES);
        // Same triangles in the same order as fan() gives, with t running from 1 to the point
        // count less 2.
        for (size_t t = 1; t + 1 < pts.size() / 3; ++t)
            for (size_t k : {size_t(0), t, t + 1}) glVertex3fv(&pts[3 * k]);
        glEnd();
    });
    EXPECT_GT(lit(want), 200);
    EXPECT_EQ(drawn([&] { EXPECT_EQ(filled.draw(), 1); }), want);
}

TEST_F(ArcBuffers, TrianglesDrawModesFourToSixAndRestoreCulling) {
    const float pts[8] = {-8, -8, 8, -8, -8, 8, 8, 8};
    const std::vector<float> xyz = {-8, -8, 0, 8, -8, 0, -8, 8, 0, 8, 8, 0};
    // Culling is on because the fan's two triangles, 0 1 2 and 0 2 3, wind in opposite directions:
    // a draw that left culling enabled would lose one of them. The reference turns it off for the
    // same reason.
    QmGLCullFace(1);
    for (i32 mode : {GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN}) {
        Dtriag2Rec tr{};
        tr.prim = mode;
        tr.count = 4;
        tr.pts = pts;
        PkDi::TriagVBO vb(&tr);
        const auto want = drawn([&] {
            const int cull = QmGLCullFace(0);
            immediate(static_cast<GLenum>(mode), xyz);
            QmGLCullFace(cull);
        });
        EXPECT_EQ(drawn([&] { EXPECT_EQ(vb.draw(), 1); }), want) << mode;
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    }
    Dtriag2Rec lines{};
    lines.prim = GL_LINES;
    lines.count = 4;
    lines.pts = pts;
    PkDi::TriagVBO vb(&lines);
    // The draw still answers 1 here; only the picture shows that line mode was passed over.
    EXPECT_EQ(lit(drawn([&] { EXPECT_EQ(vb.draw(), 1); })), 0) << "mode 1 draws nothing";
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    QmGLCullFace(0);
    // A negative count ends as an empty buffer, whose draw answers 0.
    lines.count = -3;
    PkDi::TriagVBO negative(&lines);
    EXPECT_EQ(negative.count(), 0);
    EXPECT_EQ(negative.draw(), 0);
}

TEST_F(ArcBuffers, TheKeyedEntriesRegisterDeleteAndRefuse) {
    const int before = liveNames();
    EXPECT_EQ(diVBOCircle_Create("doc", 1, nullptr, 5), 0);
    EXPECT_EQ(diVBOArc_Create("doc", 2, nullptr, 5, 0, 1), 0);
    EXPECT_EQ(liveNames(), before + 2);
    diVBOCircle_Delete("doc", 1);
    diVBOArc_Delete("doc", 2);
    EXPECT_EQ(liveNames(), before);
    EXPECT_EQ(diVBOCircle_Draw("doc", 1), 0);
    // Makes the next upload fail; the live count below shows that the refused buffer keeps no
    // name.
    diVBOUploadFailNext(1);
    PkDi::CircleVBO refused(nullptr, 5, false);
    EXPECT_EQ(refused.count(), 0);
    EXPECT_EQ(liveNames(), before);
}

}  // namespace
