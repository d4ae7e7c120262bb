/*
 * Checks the texture coordinate buffers that stand beside a part's face groups. The constructor
 * uploads one buffer for each group that has coordinates, and bind points vertex attribute 2 at
 * the buffer of the chosen group. The destructor gives the names back, which is why the objects
 * live in inner blocks with a name count after them.
 */
#include "PkDi/PartFaceTxtrVBO.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "disp/gllevel.h"
#include "disp/module.h"
#include "disp/vbo.h"
#include "gl_fixture.h"
#include "vbo/vbo_gl.h"
#include "vbo_names.h"
#include "wire_fixture.h"

namespace {

class PartTexture : public wiretest::WireGl {
protected:
    // Attribute 2 is the one bind sets; -1 marks a query that wrote nothing.
    static GLint attrib(GLenum what) {
        GLint v = -1;
        glGetVertexAttribiv(2, what, &v);
        return v;
    }
    // Groups: two floats a vertex, none, three floats a vertex.
    const std::vector<int> dims_{2, 0, 3};
    // Three vertices of two floats, nothing, and two vertices of three floats, matching dims_
    // entry by entry.
    const std::vector<std::vector<float>> coords_{{0, 0, 1, 0, 1, 1}, {}, {0, 0, 0, 1, 1, 1}};
};

TEST_F(PartTexture, EachTexturedGroupHasItsBufferAndBindsIt) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    const int before = vbotest::liveBufferNames();
    {
        PkDi::PartFaceTxtrVBO t(dims_, coords_);
        EXPECT_TRUE(t.made());
        ASSERT_EQ(t.groups(), 3);
        EXPECT_NE(t.name(0), 0u);
        EXPECT_EQ(t.name(1), 0u) << "a group without coordinates keeps no name";
        EXPECT_NE(t.name(2), 0u);
        EXPECT_EQ(vbotest::liveBufferNames(), before + 2);

        t.bind(2);
        EXPECT_EQ(attrib(GL_VERTEX_ATTRIB_ARRAY_ENABLED), GL_TRUE);
        EXPECT_EQ(attrib(GL_VERTEX_ATTRIB_ARRAY_SIZE), 3);
        // Three floats of four bytes, tightly packed.
        EXPECT_EQ(attrib(GL_VERTEX_ATTRIB_ARRAY_STRIDE), 12);
        EXPECT_EQ(static_cast<GLuint>(attrib(GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING)), t.name(2));
        // The attribute keeps the buffer it was set up with, so the array binding can go back to 0
        // without losing it.
        GLint bound = -1;
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
        EXPECT_EQ(bound, 0) << "unbound after";

        t.bind(0);
        EXPECT_EQ(attrib(GL_VERTEX_ATTRIB_ARRAY_SIZE), 2);
        EXPECT_EQ(static_cast<GLuint>(attrib(GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING)), t.name(0));
        // Neither call changes the array: group 1 has no buffer and -1 is no group, so what
        // bind(0) enabled stays on.
        t.bind(1);
        t.bind(-1);
        EXPECT_EQ(attrib(GL_VERTEX_ATTRIB_ARRAY_ENABLED), GL_TRUE) << "nothing for no buffer or below 0";
        // 3 equals the number of groups, the first index past the end, and this case switches the
        // array off instead of leaving it.
        t.bind(3);
        EXPECT_EQ(attrib(GL_VERTEX_ATTRIB_ARRAY_ENABLED), GL_FALSE) << "beyond the groups: texture array off";
    }
    EXPECT_EQ(vbotest::liveBufferNames(), before);
}

TEST_F(PartTexture, ARefusedUploadLeavesTheGroupWithoutBuffer) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    const int before = vbotest::liveBufferNames();
    {
        // The refusal hits the first upload, which is group 0. Group 2 still gets its buffer, so
        // one name is added, while made() reports that not all went well.
        diVBOUploadFailNext(1);
        PkDi::PartFaceTxtrVBO t(dims_, coords_);
        EXPECT_FALSE(t.made());
        EXPECT_EQ(t.name(0), 0u);
        EXPECT_NE(t.name(2), 0u);
        EXPECT_EQ(vbotest::liveBufferNames(), before + 1);
    }
    EXPECT_EQ(vbotest::liveBufferNames(), before);
}

TEST_F(PartTexture, NothingIsBoundAtTheFixedFunctionLevels) {
    if (LgVBODisp) GTEST_SKIP() << "buffers are on at this level";
    const std::vector<int> none;
    // With empty lists the index 0 is already beyond the groups, and bind must cope with that
    // without raising a GL error.
    PkDi::PartFaceTxtrVBO t(none, std::vector<std::vector<float>>{});
    EXPECT_EQ(t.groups(), 0);
    t.bind(0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
