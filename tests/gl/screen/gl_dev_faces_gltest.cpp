/*
 * Draws triangle sets, strips, fans, facets and shaded edges through the face entry points and
 * checks the result in three ways: by pixels, by GL state such as the current normal, and by the
 * primitives a Feedback object collects. ScreenFaces prepares an opaque shaded face pass, and
 * LitFaces adds one light so that brightness tells which way a normal points. Records only borrow
 * their arrays, so the owning object has to live through each draw. Several tests change globals
 * such as the escape hooks or pub->frame.drawing and put them back at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "PkDi/BufferManager.h"
#include "PkDi/Context.h"
#include "PkDi/Module.h"
#include "disp/do.h"
#include "disp/geom.h"
#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "disp/vbo.h"
#include "gl/context/gl_dev_state.h"
#include "norx_core.h"
#include "screen_fixture.h"

namespace {
using disptest::rgba;
using screentest::Feedback;
using screentest::ScreenGl;

const disptest::Rgba kBlack = rgba(0, 0, 0);

// A square from (-8, -8) to (8, 8) in the plane z, as a face tessellation of two triangles.
struct Square {
    // rec points into the arrays of this same object, so a Square must stay alive while its record
    // is drawn. Copying one would leave the copy's record pointing at the arrays of the first.
    explicit Square(float z = 0, u8 r = 255, u8 g = 0, u8 b = 0) {
        const float v[12] = {-8, -8, z, 8, -8, z, 8, 8, z, -8, 8, z};
        for (int i = 0; i < 12; ++i) verts[i] = v[i];
        for (int i = 0; i < 4; ++i) {
            colors[3 * i] = r / 255.0f;
            colors[3 * i + 1] = g / 255.0f;
            colors[3 * i + 2] = b / 255.0f;
        }
        rec.at.flags = kAtApplied | kAtNoBoxTest;
        rec.kind = 1;
        rec.count = 2;
        rec.vertCount = 4;
        rec.index = index;
        rec.verts = verts;
        rec.colors = colors;
    }
    float verts[12];
    float colors[12];
    // Both triangles run counter-clockwise and share the diagonal from vertex 0 to vertex 2, so
    // their computed normals point along +z.
    const u32 index[6] = {0, 1, 2, 0, 2, 3};
    DtriSet rec{};
};

class ScreenFaces : public ScreenGl {
protected:
    void SetUp() override {
        // The base fixture comes first; the pass settings below then replace whatever it left in
        // pub.
        ScreenGl::SetUp();
        pub->pass.passKind = kPassKindFace;
        pub->pass.passCode = kPassFaceOpaque;
        pub->faceDispMode = kFaceModeShaded;
    }
};

TEST_F(ScreenFaces, ShadedFaceIsWhereItsVerticesProjectWithItsColour) {
    Square sq(0, 200, 40, 10);
    EXPECT_EQ(doTriSet3(0, 0, &sq.rec), 0);
    EXPECT_EQ(at(0, 0), rgba(200, 40, 10));
    EXPECT_EQ(at(-7.5, -7.5), rgba(200, 40, 10));
    EXPECT_EQ(at(7.5, 7.5), rgba(200, 40, 10));
    // The square ends at 8, so half a unit further out, one pixel at 2 pixels a unit, has to be
    // background.
    EXPECT_EQ(at(8.5, 0), kBlack);
    EXPECT_EQ(at(0, -8.5), kBlack);
    EXPECT_EQ(at(12, 12), kBlack);
}

// With one light shining along -z, a face lights up only when its normal faces +z.
class LitFaces : public ScreenFaces {
protected:
    void SetUp() override {
        ScreenFaces::SetUp();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        // GL transforms a light position by the modelview matrix in force when it is set. The
        // identity fixes the direction in eye space, and the push and pop leave the view matrix as
        // it was.
        glLoadIdentity();
        // The zero as fourth component makes dir a direction towards the light and not a point.
        const GLfloat dir[4] = {0, 0, 1, 0}, white[4] = {1, 1, 1, 1}, none[4] = {0, 0, 0, 1};
        glLightfv(GL_LIGHT0, GL_POSITION, dir);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
        glLightfv(GL_LIGHT0, GL_AMBIENT, none);
        // With no ambient light from the scene, the light or the material, a face turned away
        // comes out black instead of dim.
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
        glPopMatrix();
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, none);
        QmGLLight(0, 1);
        QmGLLighting(1);
    }
    void TearDown() override {
        // Lighting goes off before the base fixture is torn down, so that it does not reach the
        // next test.
        QmGLLighting(0);
        ScreenFaces::TearDown();
    }
};

TEST_F(LitFaces, FlatNormalsFollowTheWinding) {
    Square sq;
    sq.rec.colors = nullptr;  // no normals, no colours: flat normals
    doTriSet3(0, 0, &sq.rec);
    // A normal straight at the white light gives full brightness, 255; the limits 240 and 15 leave
    // room for rounding.
    EXPECT_GT(at(0, 0).r, 240);
    // The same square wound the other way faces away from the light.
    const u32 cw[6] = {0, 2, 1, 0, 3, 2};
    sq.rec.index = cw;
    glClear(GL_COLOR_BUFFER_BIT);
    doTriSet3(0, 0, &sq.rec);
    EXPECT_LT(at(0, 0).r, 15);
}

TEST_F(LitFaces, StripNormalsFollowEachTriangle) {
    Square sq;
    sq.rec.colors = nullptr;
    // One strip over the square: 0, 1, 3, 2 (counter-clockwise triangles in strip order).
    const u32 strip[5] = {4, 0, 1, 3, 2};
    sq.rec.index = strip;
    sq.rec.count = 1;
    doTriStrip3(0, 0, &sq.rec);
    EXPECT_GT(at(-4, -4).r, 240);
    EXPECT_GT(at(4, 4).r, 240) << "the second triangle of the strip is lit too";
}

TEST_F(LitFaces, DegenerateTriangleKeepsThePreviousNormal) {
    const float v[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0};  // collinear
    const float a[9] = {0, 0, 0, 0, 1, 0, 1, 0, 0};  // clockwise: normal -z
    float verts[18];
    for (int i = 0; i < 9; ++i) {
        // The clockwise triangle goes first, so that there is a normal of (0, 0, -1) for the
        // degenerate one to keep.
        verts[i] = a[i];
        verts[9 + i] = v[i];
    }
    const u32 index[6] = {0, 1, 2, 3, 4, 5};
    DtriSet rec{};
    rec.kind = 1;
    rec.count = 2;
    rec.vertCount = 6;
    rec.index = index;
    rec.verts = verts;
    diGLDevTriSet3(0, 0, &rec);
    // GL keeps the last normal sent. The collinear points have a zero cross product, which cannot
    // be scaled to unit length, so the value must still come from the first triangle.
    GLfloat n[4];
    glGetFloatv(GL_CURRENT_NORMAL, n);
    EXPECT_NEAR(n[2], -1, 1e-6);
}

// A band from (-8, -8) to (8, 8) of six vertices, top and bottom in turn from the left, so
// that the strip 0 .. 5 covers it counter-clockwise; arrays of exactly six vertices, so that
// the sanitizer build sees any read past them. The tilted normals face the viewer but on the
// right edge, which faces away: the silhouette runs down the middle of the right half.
struct Band {
    Band() {
        const float xy[6][2] = {{-8, 8}, {-8, -8}, {0, 8}, {0, -8}, {8, 8}, {8, -8}};
        // The double arrays repeat the float ones, so that both number kinds draw the same
        // picture.
        for (int i = 0; i < 6; ++i)
            for (int k = 0; k < 3; ++k) {
                verts[3 * i + k] = k < 2 ? xy[i][k] : 0.0f;
                vertsD[3 * i + k] = verts[3 * i + k];
                normals[3 * i + k] = k == 2 ? 1.0f : 0.0f;
                normalsD[3 * i + k] = normals[3 * i + k];
                // Vertices 0 to 3 get (0, 0, 1) and the two at x = 8 get (0, 0, -1). Between x = 0
                // and x = 8 the sign changes halfway, at x = 4.
                tilted[3 * i + k] = k < 2 ? 0.0f : i < 4 ? 1.0f : -1.0f;
                colors[3 * i + k] = k == 1 ? 0.8f : 0.3f;
            }
        for (int i = 0; i < 12; ++i) uv[i] = 0.1f * float(i % 5);
    }
    std::vector<float> verts = std::vector<float>(18), normals = std::vector<float>(18),
                       colors = std::vector<float>(18), uv = std::vector<float>(12),
                       tilted = std::vector<float>(18);
    std::vector<double> vertsD = std::vector<double>(18), normalsD = std::vector<double>(18);
};

// A triangle or a run naming a vertex the record does not have is left out of the immediate
// drawing: the pixels are those of the record without it, and nothing is read past the arrays.
// The face-mode path too, both its faces while a frame draws and its silhouette lines.
TEST_F(LitFaces, TrianglesNamingAMissingVertexAreLeftOut) {
    // Read as signed numbers these are -1 and INT_MIN, so a signed comparison with the vertex
    // count would let both through.
    constexpr u32 kFar = 0xFFFFFFFFu, kHigh = 0x80000000u;
    // Data selects which arrays the record carries, Path which function draws it and, for face
    // mode, whether a frame is being drawn.
    enum Data { Flat, Normals, Colours, Doubles, DoubleNormals, Tex2, NormalAsTex, Tilted };
    enum Path { Entry, FaceModeFaces, FaceModeSilhouettes };
    struct Case {
        const char* name;
        bool strips;
        Data data;
        std::vector<u32> bad;    // index list with a missing vertex
        i32 badCount;
        std::vector<u32> good;   // the same list without what names it
        i32 goodCount;
        Path path = Entry;
    };
    // A negative length word marks a fan: -6 is a fan of six vertices, the first being its hub.
    const u32 fan6 = static_cast<u32>(-6), fan4 = static_cast<u32>(-4), fan3 = static_cast<u32>(-3);
    // Vertices 0 to 5 exist, so 6 is the first missing one. The strip 0, 1, 2, 6, 4, 5 keeps only
    // triangle 0, 1, 2, because the other three name vertex 6. The fan 3, 5, 4, 9, 0, 1 loses 3,
    // 4, 9 and 3, 9, 0 and keeps 3, 5, 4 and 3, 0, 1, which is why its good list is two fans of
    // three. A new case needs a good list worked out in this way.
    const Case cases[] = {
        {"triangles, flat normals, the vertex count", false, Flat,
         {0, 1, 2, 2, 1, 3, 2, 3, 6, 4, 3, 5}, 4, {0, 1, 2, 2, 1, 3, 4, 3, 5}, 3},
        {"triangles, normals, far past", false, Normals,
         {kFar, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5}, 4, {2, 1, 3, 2, 3, 4, 4, 3, 5}, 3},
        {"triangles, colours", false, Colours, {0, 1, 2, 7, 1, 3}, 2, {0, 1, 2}, 1},
        {"triangles, doubles, flat normals", false, Doubles, {0, 1, 2, 2, 1, 3, 2, kHigh, 4}, 3,
         {0, 1, 2, 2, 1, 3}, 2},
        {"triangles, doubles, normals", false, DoubleNormals, {0, 1, 2, 4, 3, 6}, 2, {0, 1, 2}, 1},
        {"triangles, texture coordinates", false, Tex2, {0, 1, 2, 2, 1, 9}, 2, {0, 1, 2}, 1},
        {"strip, flat normals, a middle vertex", true, Flat, {6, 0, 1, 2, 6, 4, 5}, 1, {3, 0, 1, 2}, 1},
        {"strip, normals, the fifth vertex", true, Normals, {6, 0, 1, 2, 3, kHigh, 5}, 1, {4, 0, 1, 2, 3}, 1},
        {"strip, colours, the last vertex", true, Colours, {6, 0, 1, 2, 3, 4, kFar}, 1, {5, 0, 1, 2, 3, 4}, 1},
        {"fan, flat normals, and a whole strip after it", true, Flat,
         {fan6, 3, 5, 4, 9, 0, 1, 3, 7, 8, 9}, 2, {fan3, 3, 5, 4, fan3, 3, 0, 1}, 2},
        {"strip, doubles, flat normals", true, Doubles, {6, 0, 1, 2, 3, 4, 6}, 1, {5, 0, 1, 2, 3, 4}, 1},
        {"strip, texture coordinates", true, Tex2, {6, kFar, 1, 2, 3, 4, 5}, 1, {5, 1, 2, 3, 4, 5}, 1},
        {"strip, the normal as texture coordinate", true, NormalAsTex, {6, 0, 1, 2, 3, 4, 6}, 1,
         {5, 0, 1, 2, 3, 4}, 1},
        {"face mode, triangles while a frame draws", false, Flat, {0, 1, 2, 2, 1, 3, 2, 3, 6, 4, 3, 5}, 4,
         {0, 1, 2, 2, 1, 3, 4, 3, 5}, 3, FaceModeFaces},
        {"face mode, fan and strip while a frame draws", true, Flat, {fan6, 3, 5, 4, kFar, 0, 1, 3, 7, 8, 9}, 2,
         {fan3, 3, 5, 4, fan3, 3, 0, 1}, 2, FaceModeFaces},
        {"face mode, silhouette of triangles", false, Tilted, {2, 3, 4, 4, 3, 6, 4, 3, 5, kHigh, 1, 2}, 4,
         {2, 3, 4, 4, 3, 5}, 2, FaceModeSilhouettes},
        {"face mode, silhouette of a strip", true, Tilted, {6, 0, 1, 2, 3, 4, kFar}, 1, {5, 0, 1, 2, 3, 4}, 1,
         FaceModeSilhouettes},
        {"face mode, silhouette of a fan", true, Tilted, {fan6, 3, 2, 4, 5, 9, 1}, 1, {fan4, 3, 2, 4, 5}, 1,
         FaceModeSilhouettes},
    };
    const Band band;
    for (const Case& c : cases) {
        DtriSet rec{};
        // Kind 1 reads the arrays as floats and kind 2 as doubles, so the pointers set below have
        // to match it.
        rec.kind = c.data == Doubles || c.data == DoubleNormals ? 2 : 1;
        rec.vertCount = 6;
        // The cast gives both arms of the conditional a common type; float and double pointers
        // have none.
        rec.verts = rec.kind == 1 ? static_cast<const void*>(band.verts.data()) : band.vertsD.data();
        if (c.data == Normals) rec.normals = band.normals.data();
        if (c.data == DoubleNormals) rec.normals = band.normalsD.data();
        if (c.data == Tilted) rec.normals = band.tilted.data();
        if (c.data == Colours) rec.colors = band.colors.data();
        if (c.data == Tex2) {
            rec.texKind = 2;
            rec.texCoords = band.uv.data();
        }
        // This case supplies neither texture coordinates nor normals, only the kind.
        if (c.data == NormalAsTex) rec.texKind = 1;
        auto draw = [&](const std::vector<u32>& index, i32 count) {
            glClear(GL_COLOR_BUFFER_BIT);
            // Both draws of a case start from the same cleared picture and the same current
            // normal. Otherwise a triangle that sends no normal would take the one left by the
            // draw before, and the pictures could differ for that reason alone.
            glNormal3f(0, 0, 1);
            rec.index = index.data();
            rec.count = count;
            if (c.path != Entry) {
                // While a frame draws, face mode puts out faces; otherwise it draws silhouette
                // lines. The flag returns to 0 at once, so the next case is not affected.
                pub->frame.drawing = c.path == FaceModeFaces ? 1 : 0;
                diGLDevFaceMode3(0, c.strips ? 1 : 0, &rec);
                pub->frame.drawing = 0;
            } else if (c.strips) {
                diGLDevTriStrip3(0, 0, &rec);
            } else {
                diGLDevTriSet3(0, 0, &rec);
            }
            return pixels();
        };
        const auto want = draw(c.good, c.goodCount);
        // The good list has to light at least one pixel, or two black pictures would pass as
        // equal.
        ASSERT_LT(std::count(want.begin(), want.end(), kBlack), std::ptrdiff_t(want.size())) << c.name;
        const auto got = draw(c.bad, c.badCount);
        ASSERT_EQ(got.size(), want.size());
        int differing = 0;
        for (size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
        EXPECT_EQ(differing, 0) << c.name;
    }
}

TEST_F(ScreenFaces, FacetSetKeepsTheDepthOfWhatWasDrawnBefore) {
    // Depth testing has to be on with GL_LESS: the near facets at z = 1 are drawn first, and the
    // green ones at z = -1 may not cover them.
    diZbufferSet(1);
    QmGLDepthFunc(GL_LESS);
    pub->faceDispMode = kFaceModeShadedDepth;
    // A near red facet pair, then a far green one over the same place.
    auto facets = [](float z, float r, float g) {
        std::vector<Dfacet> f(2);
        const float sq[6][2] = {{-8, -8}, {8, -8}, {8, 8}, {-8, -8}, {8, 8}, {-8, 8}};
        for (int t = 0; t < 2; ++t)
            for (int k = 0; k < 3; ++k) {
                float* v = f[t].v[k];
                v[0] = sq[3 * t + k][0];
                v[1] = sq[3 * t + k][1];
                // The first three numbers of a facet vertex are its position, the last three its
                // normal, here +z.
                v[2] = z;
                v[3] = 0;
                v[4] = 0;
                v[5] = 1;
            }
        // The colour is GL's current colour and not part of the facets, so the far facets may be
        // built only after the near ones have been drawn; building both first would paint both
        // green.
        QmGLColor(r, g, 0.0f);
        return f;
    };
    DfacetSetRec rec{};
    rec.at.flags = kAtApplied | kAtNoBoxTest;
    rec.count = 2;
    auto nearF = facets(1, 1, 0);
    // The record borrows the vector's storage, so nearF has to live until doFacetSet3 returns.
    rec.facets = nearF.data();
    doFacetSet3(&rec);
    auto farF = facets(-1, 0, 1);
    rec.facets = farF.data();
    doFacetSet3(&rec);
    EXPECT_EQ(at(0, 0), rgba(255, 0, 0)) << "the far facets stay behind the near ones";
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)) << "depth testing is still on";
    // The state kept by the program has to agree with GL's own, since the check above looks only
    // at GL.
    EXPECT_EQ(diGLDevState().zbuffer, kZbufOn);
}

TEST_F(ScreenFaces, FacetSetWithTheZBufferOffLeavesItOff) {
    diZbufferSet(0);
    pub->faceDispMode = kFaceModeShadedDepth;
    // An empty record, with count 0 and no facets, is enough here: only the depth state before and
    // after matters.
    DfacetSetRec rec{};
    rec.at.flags = kAtApplied | kAtNoBoxTest;
    EXPECT_EQ(doFacetSet3(&rec), 0);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(diGLDevState().zbuffer, kZbufOff);
}

TEST_F(ScreenFaces, TextureKindWithoutCoordinatesDrawsUntextured) {
    Square sq(0, 0, 0, 255);
    sq.rec.texKind = 2;
    EXPECT_EQ(diGLDevTriSet3(0, 0, &sq.rec), 0);
    EXPECT_EQ(at(0, 0), rgba(0, 0, 255));
    glClear(GL_COLOR_BUFFER_BIT);
    // A negative kind without coordinates has to fall back to plain colour in the same way.
    sq.rec.texKind = -1;
    diGLDevTriSet3(0, 0, &sq.rec);
    EXPECT_EQ(at(0, 0), rgba(0, 0, 255));
}

TEST_F(ScreenFaces, TexturedTrianglesSendTheirCoordinates) {
    Square sq;
    const float uv[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    sq.rec.texCoords = uv;
    sq.rec.texKind = 2;
    diGLDevTriSet3(0, 0, &sq.rec);
    GLfloat tc[4];
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, tc);
    // The index list ends with vertex 3, whose coordinates are (0, 1); GL keeps the last pair
    // sent.
    EXPECT_EQ(tc[0], 0);  // the last vertex sent is vertex 3
    EXPECT_EQ(tc[1], 1);
    const float neg[8] = {0, 0, -1, 0, -1, -0.5f, 0, -0.25f};
    sq.rec.texCoords = neg;
    sq.rec.texKind = -2;
    diGLDevTriSet3(0, 0, &sq.rec);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, tc);
    // Vertex 3 now has (0, -0.25). The comparison can be exact because 0.25 has an exact float
    // form.
    EXPECT_EQ(tc[1], 0.25f) << "absolute values";
}

// Vertex order in feedback mode --------------------------------------------------------------

TEST_F(ScreenFaces, StripThenFan) {
    const float v[21] = {0, 0, 0, 0, 8, 0, 4, 0, 0, 4, 8, 0,    // strip: 0 1 2 3
                         -8, 0, 0, -8, -8, 0, -4, -8, 0};       // fan: 4 5 6
    // Each run starts with its own length word, so the second starts at word 5, straight after the
    // four vertices of the strip. The strip gives two triangles and the fan one.
    const u32 index[9] = {4, 0, 1, 2, 3, static_cast<u32>(-3), 4, 5, 6};
    DtriStrip rec{};
    rec.kind = 1;
    rec.count = 2;
    rec.vertCount = 7;
    rec.index = index;
    rec.verts = v;
    // Feedback mode returns the transformed primitives instead of drawing pixels, so order and
    // number can be checked. Window coordinates are 32 + 2 x the object coordinate.
    Feedback fb;
    diGLDevTriStrip3(0, 0, &rec);
    const auto prims = fb.end();
    ASSERT_EQ(prims.size(), 3u) << "a strip of four vertices and a fan of three";
    for (const auto& p : prims) EXPECT_EQ(p.vertices.size(), 3u);
    // The fan's hub, vertex 4 at x = -8, lands on 16; its last vertex, 6 at (-4, -8), lands on
    // (24, 16).
    EXPECT_NEAR(prims[2].vertices[0][0], 32 - 16, 1e-3);
    EXPECT_NEAR(prims[2].vertices[2][0], 32 - 8, 1e-3);
    EXPECT_NEAR(prims[2].vertices[2][1], 32 - 16, 1e-3);
}

TEST_F(ScreenFaces, StripWireTracesOutlineAndInnerEdges) {
    // Five vertices along x, so that each can be told by its window x.
    float v[15];
    for (int i = 0; i < 5; ++i) {
        v[3 * i] = float(i);
        v[3 * i + 1] = float(i % 2);
        v[3 * i + 2] = 0;
    }
    const u32 index[6] = {5, 0, 1, 2, 3, 4};
    Feedback fb;
    diGLDevTriStripWire3(1, 1, index, v);
    const auto prims = fb.end();
    std::vector<int> order;
    for (const auto& p : prims) {
        // Joins the segments into one path: the start of the first, then the end of each. Vertex i
        // lies at window x = 32 + 2i, and the division turns that back into i.
        if (order.empty()) order.push_back(int(std::lround((p.vertices[0][0] - 32) / 2)));
        order.push_back(int(std::lround((p.vertices[1][0] - 32) / 2)));
    }
    // From 1 the path goes to 0, along the even side to 4, back along the odd side to 1, and then
    // crosses the inner edges 1-2 and 2-3. These are seven segments, one for each edge of the
    // three triangles.
    EXPECT_EQ(order, (std::vector<int>{1, 0, 2, 4, 3, 1, 2, 3}));
}

TEST_F(ScreenFaces, StripWireSkipsFansAndSilhouettePasses) {
    const float v[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    const u32 index[9] = {static_cast<u32>(-4), 0, 1, 2, 3, 3, 0, 1, 2};
    Feedback fb;
    diGLDevTriStripWire3(1, 2, index, v);
    const auto prims = fb.end();
    // The fan's outline (4 segments) and its one inner spoke, then the strip of three: 1 0 2 1.
    EXPECT_EQ(prims.size(), 4u + 1u + 3u);
    // The same call in a silhouette pass has to give no segments at all.
    pub->pass.passCode = kPassFaceSilhouettesHidden;
    Feedback fb2;
    diGLDevTriStripWire3(1, 2, index, v);
    EXPECT_TRUE(fb2.end().empty());
}

int gEscChecks = 0;
// Asks for a stop through LgEscapeFlag and still returns 0, so the drawing has to notice the flag
// itself.
int escapeAfterFirst() {
    if (++gEscChecks == 1) LgEscapeFlag = 1;
    return 0;
}
int countEscape() { return ++gEscChecks, 0; }

// All triangles name the same three vertices, so the index list can be made as long as wanted with
// little data. rec points into the object, which therefore must not be copied or moved while in
// use.
struct BigMesh {
    explicit BigMesh(i32 triangles) : index(3 * triangles) {
        rec.kind = 1;
        rec.count = triangles;
        rec.vertCount = 3;
        rec.index = index.data();
        rec.verts = verts;
        rec.normals = normals;
        for (i32 t = 0; t < triangles; ++t) {
            index[3 * t] = 0;
            index[3 * t + 1] = 1;
            index[3 * t + 2] = 2;
        }
    }
    const float verts[9] = {-8, -8, 0, 8, -8, 0, 0, 8, 0};
    const float normals[9] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    std::vector<u32> index;
    DtriSet rec{};
};

TEST_F(ScreenFaces, TrianglesGoInChunksWithEscapeChecks) {
    BigMesh m(100);  // 300 indices: 144, 144 and 12
    gEscChecks = 0;
    LuEscCheck = countEscape;
    Feedback fb;
    diGLDevTriSet3(0, 0, &m.rec);
    EXPECT_EQ(fb.end().size(), 100u);
    // One check for each of the three chunks, the short last one included.
    EXPECT_EQ(gEscChecks, 3);

    gEscChecks = 0;
    LuEscCheck = escapeAfterFirst;
    Feedback fb2;
    diGLDevTriSet3(0, 0, &m.rec);
    // The check comes after a chunk has been sent: 144 indices are 48 triangles, and the flag set
    // by the first check stops the other 52.
    EXPECT_EQ(fb2.end().size(), 48u) << "the triangles of the first chunk are drawn";
    EXPECT_EQ(gEscChecks, 1);
    // The flag and the hook are globals, and a flag left set would cut short drawing in later
    // tests.
    LgEscapeFlag = 0;
    LuEscResetHooks();
}

TEST_F(ScreenFaces, ShadedEdgeInOrderAndReversed) {
    const double v[9] = {-8, 0, 0, 0, 4, 0, 8, 0, 0};
    const double n[9] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    const u32 index[3] = {0, 1, 2};
    DtriEdgeRec e{};
    e.kind = 0;
    e.count = 3;
    e.index = index;
    e.verts = v;
    e.normals = n;
    Feedback fb;
    diGLDevTriEdge3(0, &e);
    auto prims = fb.end();
    ASSERT_EQ(prims.size(), 2u);
    // Vertex 0 at x = -8 lands on 32 - 16 = 16. Reversed, the edge starts from x = 8, which is 48,
    // and ends on 16.
    EXPECT_NEAR(prims[0].vertices[0][0], 16, 1e-3);
    e.reverse = 1;
    Feedback fb2;
    diGLDevTriEdge3(0, &e);
    prims = fb2.end();
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_NEAR(prims[0].vertices[0][0], 48, 1e-3);
    EXPECT_NEAR(prims[1].vertices[1][0], 16, 1e-3);
}

TEST_F(ScreenFaces, FaceModeDrawsFacesWhileAFrameDraws) {
    Square sq;
    sq.rec.colors = nullptr;
    const float n[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    sq.rec.normals = n;
    pub->frame.drawing = 1;
    Feedback fb;
    EXPECT_EQ(diGLDevFaceMode3(0, 0, &sq.rec), 0);
    EXPECT_EQ(fb.end().size(), 2u);
    // Double data is not drawn on this path.
    const double dv[12] = {-8, -8, 0, 8, -8, 0, 8, 8, 0, -8, 8, 0};
    // Kind 0 stands for doubles here, and the vertex array is exchanged with it so that the two
    // agree.
    sq.rec.kind = 0;
    sq.rec.verts = dv;
    Feedback fb2;
    diGLDevFaceMode3(0, 0, &sq.rec);
    EXPECT_TRUE(fb2.end().empty());
    pub->frame.drawing = 0;
}

TEST_F(ScreenFaces, FaceModeOnSilhouettePassPrefersBuffersWithGeometryShaders) {
    Square sq;
    const float n[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    sq.rec.normals = n;
    pub->frame.drawing = 1;
    pub->pass.passCode = kPassFaceSilhouettesHidden;
    LgVBODisp = 1;
    LgGeomShdrEnable = 1;
    // Remembers whether the module was already running, so that the test ends it only if it
    // started it itself.
    const bool started = PkDi::Module::started();
    diModInit();
    {
        // The context lives only in this block. Its end leaves no current context for the third
        // draw, and it is gone before diModExit runs.
        PkDi::Context ctx;
        ctx.makeCurrent();
        diGLDevFaceMode3(5, 0, &sq.rec);
        // Object number 5, as passed to diGLDevFaceMode3, is the key under which the buffer is
        // found.
        EXPECT_NE(PkDi::Module::bufMan().find("", 5, PkDi::VertexBuffer::Face), nullptr)
            << "handed to the vertex buffer";
        LgGeomShdrEnable = 0;
        Feedback fb2;
        diGLDevFaceMode3(5, 0, &sq.rec);
        EXPECT_EQ(fb2.end().size(), 2u) << "without geometry shaders: the face-mode path";
    }
    LgGeomShdrEnable = 1;
    Feedback fb3;
    diGLDevFaceMode3(5, 0, &sq.rec);
    EXPECT_EQ(fb3.end().size(), 2u) << "without a current context handle: immediate mode";
    if (!started) diModExit();
    LgVBODisp = 0;
    pub->frame.drawing = 0;
}

}  // namespace

namespace {

// Counts no record can hold: drawn as nothing, without a product or negation that overflows
// (the sanitizer build holds the arithmetic).
TEST_F(ScreenFaces, CountsThatWouldOverflowDrawNothing) {
    Square sq;
    // INT_MIN has no positive counterpart in 32 bits, so negating it to get a fan's length would
    // overflow, as would 3 x INT_MIN for a triangle set.
    const u32 strip[2] = {0x80000000u, 0};   // a length word of INT_MIN
    struct Case {
        const char* name;
        i32 strip;       // 0: triangles, 1: strips
        i32 count;
        const u32* index;
        i32 frameDrawing;
    };
    const Case cases[] = {
        {"triangle set of INT_MIN", 0, INT_MIN, sq.index, 0},
        {"triangle set of INT_MIN, faces only", 0, INT_MIN, sq.index, 1},
        {"strip of INT_MIN vertices", 1, 1, strip, 0},
        {"strip of INT_MIN vertices, faces only", 1, 1, strip, 1},
    };
    float normals[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    const i32 drawing = pub->frame.drawing;
    for (const Case& c : cases) {
        glClear(GL_COLOR_BUFFER_BIT);
        // The copy still points at the arrays of sq, so only the count, index list and normals
        // differ between cases.
        DtriSet rec = sq.rec;
        rec.count = c.count;
        rec.index = c.index;
        rec.normals = normals;
        if (c.strip) EXPECT_EQ(doTriStrip3(0, 0, &rec), 0) << c.name;
        else EXPECT_EQ(doTriSet3(0, 0, &rec), 0) << c.name;
        pub->frame.drawing = c.frameDrawing;
        diGLDevFaceMode3(0, c.strip, &rec);
        pub->frame.drawing = drawing;
        // For triangle cases the number of runs is 0, so the index list is not read as length
        // words.
        diGLDevTriStripWire3(1, c.strip ? 1 : 0, c.index, sq.verts);
        EXPECT_EQ(at(0, 0), kBlack) << c.name;
    }
    i32 points = 0, cap = 0;
    float* buf = nullptr;
    // The signs alternate, so an edge between neighbouring vertices would cross zero and give
    // points; none may appear, because the only run has an impossible length.
    const float dist[4] = {1, -1, 1, -1};
    const u8 cls[4] = {1, 2, 1, 2};
    EXPECT_EQ(diSilFindEdge(1, 1, reinterpret_cast<const i32*>(strip), nullptr, sq.verts, dist, cls, &points, &cap, &buf),
              0);
    EXPECT_EQ(points, 0);
    LuMemFree(&buf);
}

}  // namespace
