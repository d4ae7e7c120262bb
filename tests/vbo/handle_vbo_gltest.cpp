/*
 * Drives the line, quad patch and CAM mesh buffers through their handle functions and checks
 * pixels, buffer contents and the number of live buffer names. A test takes a negative handle from
 * an Idx call, fills its slot with Create, then draws, measures or empties it. The slot lists are
 * global, so the fixture clears them on both sides of a test; the first handle is therefore -1
 * again each time. HandleBuffers skips where LgVBODisp is off, and one test on plain WireGl covers
 * that level instead.
 */
#include "PkDi/HandleVBO.h"

#include "norx_core.h"
#include "vbo/vbo_slots.h"
#include "wire_fixture.h"

namespace {
using wiretest::WireGl;

class HandleBuffers : public WireGl {
protected:
    // The lists are cleared before the skip check, so a skipped test leaves them empty too. A skip
    // here keeps the test body from running, but gtest still calls TearDown.
    void SetUp() override {
        WireGl::SetUp();
        diVBOLine_Clear();
        diVBOQuadPatch_Clear();
        diVBOSTLCAM_Clear();
        if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    }
    // Takes down in the reverse order of SetUp: the slots first, the base fixture after them.
    void TearDown() override {
        diVBOLine_Clear();
        diVBOQuadPatch_Clear();
        diVBOSTLCAM_Clear();
        WireGl::TearDown();
    }
    static GLint boundArray() {
        // GL reports no negative name here, so a query that wrote nothing can't pass for "0,
        // nothing bound".
        GLint b = -1;
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &b);
        return b;
    }
};

TEST_F(HandleBuffers, LinesLiveInTheirSlots) {
    // Handles count down from -1, and handle h belongs to list entry -h - 1: -1 is entry 0, -2 is
    // entry 1. Two are reserved here, which is why -3 below names no slot.
    EXPECT_EQ(diVBOLine_Idx(), -1);
    EXPECT_EQ(diVBOLine_Idx(), -2);
    const float a[3] = {-8, 0, 0}, b[3] = {8, 0, 0};
    const int before = liveNames();
    EXPECT_EQ(diVBOLine_Create(-3, a, b), 0);
    EXPECT_EQ(diVBOLine_Create(1, a, b), 0);
    EXPECT_EQ(diVBOLine_Create(-1, a, nullptr), 0);
    EXPECT_EQ(liveNames(), before) << "no slot, a handle >= 0 or a missing point make nothing";
    const auto want = drawn([] { immediate(GL_LINES, {-8, 0, 0, 8, 0, 0}); });
    // The expected picture comes from immediate mode, so this compares Create's own draw with the
    // same line drawn without a buffer.
    EXPECT_EQ(drawn([&] { diVBOLine_Create(-2, a, b); }), want) << "create draws once";
    EXPECT_EQ(drawn([] { EXPECT_EQ(diVBOLine_Draw(-2), 1); }), want);
    EXPECT_EQ(liveNames(), before + 1);
    // The end points are swapped to make a second line in a used slot. The count stays at one
    // above the start, so the first line's name must have been given back.
    diVBOLine_Create(-2, b, a);
    EXPECT_EQ(liveNames(), before + 1) << "the slot's old line goes";
    // Emptying releases the buffer: the draw then answers 0 and the name count is back at its
    // start. The Delete further down meets a slot that is already empty.
    diVBOLine_CreateEmpty(-2);
    EXPECT_EQ(diVBOLine_Draw(-2), 0);
    EXPECT_EQ(liveNames(), before);
    EXPECT_EQ(diVBOLine_Draw(2), 0);
    diVBOLine_Delete(-2);
    EXPECT_EQ(diVBOLine_Draw(-2), 0);
}

TEST_F(HandleBuffers, AQuadPatchIsAGridOf129By129) {
    const i32 h = diVBOQuadPatch_Idx();
    // The rows hold an identity rotation, with the shift (1, 2, 3) in the fourth column.
    _Dmatrix3 m = {0, {0, 0, 0}, {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}}};
    // The grid examined below comes from this call although n is 0, since the next call's handle 0
    // names no slot. Both answer 0, so the answer doesn't tell whether a patch was made.
    EXPECT_EQ(diVBOQuadPatch_Create(h, 0, &m, 2, 1), 0) << "n 0 only reserves nothing";
    EXPECT_EQ(diVBOQuadPatch_Create(0, 4, &m, 2, 1), 0);
    auto* vb = static_cast<PkDi::QUADPATCHVBO*>(diVBOQuadPatchList()[0]);
    ASSERT_NE(vb, nullptr);
    // 129 points a side make 128 x 128 = 16384 quads, and four indices each give 65536.
    EXPECT_EQ(vb->count(), 65536);
    float last[8] = {};
    glBindBuffer(GL_ARRAY_BUFFER, vb->vertexName());
    // A vertex is eight floats, 32 bytes: position, normal, texture coordinates. The last of 129 x
    // 129 = 16641 vertices has index 16640; its corner (2, 1, 0) of the 2 by 1 patch moves by (1,
    // 2, 3) to (3, 3, 3).
    glGetBufferSubData(GL_ARRAY_BUFFER, 16640 * 32, 32, last);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    EXPECT_EQ(std::vector<float>(last, last + 8), (std::vector<float>{3, 3, 3, 0, 0, 1, 1, 1}));
    u32 firstQuad[4] = {};
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, vb->indexName());
    glGetBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, sizeof firstQuad, firstQuad);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // A row is 129 vertices long, so the vertex above 0 is 129 and the one above 1 is 130. The
    // corners run round the quad, an order the evaluation shader below relies on.
    EXPECT_EQ(std::vector<u32>(firstQuad, firstQuad + 4), (std::vector<u32>{0, 1, 130, 129}));
}

GLuint compile(GLenum kind, const char* src) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
    // function must return one.
    EXPECT_TRUE(ok) << src;
    return s;
}

// Passes the patch corners through and fills the quad between them.
GLuint tessellationProgram() {
    const GLuint p = glCreateProgram();
    // Scaling by 0.1 maps -10..10 straight to clip space, so the picture doesn't depend on any
    // matrix of the library.
    glAttachShader(p, compile(GL_VERTEX_SHADER,
                              "#version 400\nlayout(location = 0) in vec3 p;\n"
                              "void main() { gl_Position = vec4(p.xy * 0.1, 0.0, 1.0); }\n"));
    glAttachShader(p, compile(GL_TESS_CONTROL_SHADER,
                              "#version 400\nlayout(vertices = 4) out;\n"
                              "void main() {\n"
                              "  gl_out[gl_InvocationID].gl_Position = gl_in[gl_InvocationID].gl_Position;\n"
                              "  gl_TessLevelOuter[0] = 1.0; gl_TessLevelOuter[1] = 1.0;\n"
                              "  gl_TessLevelOuter[2] = 1.0; gl_TessLevelOuter[3] = 1.0;\n"
                              "  gl_TessLevelInner[0] = 1.0; gl_TessLevelInner[1] = 1.0;\n"
                              "}\n"));
    // Corners 0 to 3 go round the quad, so the edge opposite 0-1 runs from 3 to 2. Mixing 2 to 3
    // instead would twist the patch.
    glAttachShader(p, compile(GL_TESS_EVALUATION_SHADER,
                              "#version 400\nlayout(quads) in;\n"
                              "void main() {\n"
                              "  vec4 a = mix(gl_in[0].gl_Position, gl_in[1].gl_Position, gl_TessCoord.x);\n"
                              "  vec4 b = mix(gl_in[3].gl_Position, gl_in[2].gl_Position, gl_TessCoord.x);\n"
                              "  gl_Position = mix(a, b, gl_TessCoord.y);\n"
                              "}\n"));
    glAttachShader(p, compile(GL_FRAGMENT_SHADER,
                              "#version 400\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n"));
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    EXPECT_TRUE(ok);
    return p;
}

// Tessellation is core from GL 4.0; before that it comes with the extension.
bool tessellation() { return epoxy_gl_version() >= 40 || epoxy_has_gl_extension("GL_ARB_tessellation_shader"); }

TEST_F(HandleBuffers, AQuadPatchDrawsThroughATessellationProgram) {
    if (!tessellation() || LgDisplayLevel < 32) GTEST_SKIP() << "no tessellation here";
    const i32 h = diVBOQuadPatch_Idx();
    _Dmatrix3 m = {0, {0, 0, 0}, {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 0}}};
    diVBOQuadPatch_Create(h, 16, &m, 2, 1);
    const GLuint prog = tessellationProgram();
    glUseProgram(prog);
    // The vertex shader reads location 0, so the generic array is enabled and the fixed-function
    // vertex array is switched off for this draw.
    glEnableVertexAttribArray(0);
    glDisableClientState(GL_VERTEX_ARRAY);
    const auto px = drawn([&] { EXPECT_EQ(diVBOQuadPatch_Draw(h), 1); });
    glDisableVertexAttribArray(0);
    glUseProgram(0);
    glDeleteProgram(prog);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // (1, 2) to (3, 3) in -10..10 over 64 pixels.
    EXPECT_GT(px[40 * 64 + 38].r, 0);
    // World x 1 to 3 covers columns 35.2 to 41.6, and y 2 to 3 covers rows 38.4 to 41.6. Column 38
    // in row 40 is therefore inside, while column 30 in the same row lies left of the patch.
    EXPECT_EQ(px[10 * 64 + 10].r, 0);
    EXPECT_EQ(px[40 * 64 + 30].r, 0);
    EXPECT_EQ(boundArray(), 0);
}

TEST_F(HandleBuffers, WithoutTessellationThePatchDrawAnswersZero) {
    if (tessellation()) GTEST_SKIP() << "the driver tessellates";
    const i32 h = diVBOQuadPatch_Idx();
    diVBOQuadPatch_Create(h, 16, nullptr, 2, 1);
    EXPECT_EQ(diVBOQuadPatch_Draw(h), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A CAM triangle: three vertices of three doubles, then the normal.
struct CamItem {
    // 96 bytes an item. The mesh goes by the item size of the list, as the 48-byte list below
    // shows.
    double v[12];
};

TEST_F(HandleBuffers, TheCamMeshReadsItsTrianglesAndGrowsItsBox) {
    LuList* list = LuListMk(0, sizeof(CamItem), 2, 2, 0);
    const CamItem a = {{-8, -8, 0, 8, -8, 0, 8, 8, 1, 0, 0, 1}};
    const CamItem b = {{-8, -8, 0, 8, 8, 1, -8, 8, 2, 0, 0, 1}};
    LuListAdd(list, &a);
    LuListAdd(list, &b);
    const i32 h = diVBOSTLCAM_Idx();
    // The sevens are markers: they must survive the call on an empty slot, and the filled slot
    // must write over them. zmax comes out as 2 and not 7, so the box isn't merged with what out
    // held.
    _Dlimit3 out = {7, 7, 7, 7, 7, 7};
    EXPECT_EQ(diVBOSTLCAM_Limits(h, &out), 0);
    EXPECT_EQ(out.xmin, 7.0f) << "an empty slot leaves out alone";
    EXPECT_EQ(diVBOSTLCAM_Create(h, list), 0);
    EXPECT_EQ(boundArray(), 0) << "the fill unbinds";
    ASSERT_EQ(diVBOSTLCAM_Limits(h, &out), 1);
    EXPECT_EQ(std::vector<float>({out.xmin, out.xmax, out.ymin, out.ymax, out.zmin, out.zmax}),
              (std::vector<float>{-8, 8, -8, 8, 0, 2}));
    auto* vb = static_cast<PkDi::STLCAMVBO*>(diVBOSTLCAMList()[0]);
    // Two triangles of three vertices; the normal at the end of each item adds no vertex.
    EXPECT_EQ(vb->count(), 6);
    diVBOSTLCAM_Draw(h);
    EXPECT_EQ(boundArray(), 0) << "the draw unbinds";
    // A positive handle makes nothing and still answers 0, the same as the successful Create
    // above.
    EXPECT_EQ(diVBOSTLCAM_Create(3, list), 0);
    LuListFree(&list);
    LuList* wrong = LuListMk(0, 48, 2, 2, 0);
    LuListAdd(wrong, nullptr);
    const i32 h2 = diVBOSTLCAM_Idx();
    const int before = liveNames();
    diVBOSTLCAM_Create(h2, wrong);
    EXPECT_EQ(liveNames(), before) << "items of another size give an empty mesh";
    EXPECT_EQ(diVBOSTLCAM_Limits(h2, &out), 0);
    EXPECT_EQ(diVBOSTLCAM_Draw(h2), 0);
    LuListFree(&wrong);
}

}  // namespace

namespace {
// Built on WireGl because HandleBuffers would skip at this level. It must therefore clear the
// lists itself.
TEST_F(WireGl, HandlesMakeNothingAtLowLevels) {
    if (LgVBODisp) GTEST_SKIP() << "buffers are on at this level";
    const int before = liveNames();
    const float a[3] = {0, 0, 0};
    diVBOLine_Clear();
    const i32 h = diVBOLine_Idx();
    diVBOLine_Create(h, a, a);
    EXPECT_EQ(diVBOLine_Draw(h), 0);
    const i32 q = diVBOQuadPatch_Idx();
    diVBOQuadPatch_Create(q, 4, nullptr, 1, 1);
    EXPECT_EQ(diVBOQuadPatch_Draw(q), 0);
    EXPECT_EQ(liveNames(), before);
    diVBOLine_Clear();
    diVBOQuadPatch_Clear();
}

TEST_F(HandleBuffers, RefusedUploadsLeaveEmptyBuffers) {
    const int before = liveNames();
    const i32 q = diVBOQuadPatch_Idx();
    // The count is set directly before Create, so that it is the patch's upload that gets refused.
    // The slot then draws nothing, and the final count shows that no name was kept.
    diVBOUploadFailNext(1);
    diVBOQuadPatch_Create(q, 4, nullptr, 1, 1);
    EXPECT_EQ(diVBOQuadPatch_Draw(q), 0);
    const i32 h = diVBOSTLCAM_Idx();
    LuList* list = LuListMk(0, sizeof(CamItem), 1, 1, 0);
    LuListAdd(list, nullptr);
    diVBOUploadFailNext(1);
    diVBOSTLCAM_Create(h, list);
    LuListFree(&list);
    _Dlimit3 out{};
    EXPECT_EQ(diVBOSTLCAM_Limits(h, &out), 0);
    EXPECT_EQ(diVBOSTLCAM_Draw(h), 0);
    EXPECT_EQ(liveNames(), before);
}
}  // namespace
