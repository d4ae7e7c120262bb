/*
 * Checks bookkeeping that runs here without a GL context being made: the records of texture
 * contexts, the ids of the standard meshes and the decision whether framebuffer objects can be
 * used. All of it is global state, so each test sets its own starting point first.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "gl/context/fbo_avail.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/glcontext.h"
#include "disp/gllevel.h"
#include "disp/output.h"
#include "disp/texture.h"
#include "disp/vbo.h"
#include "gl/context/context_strings.h"
#include "gl/texture_ctx.h"

namespace {

TEST(TextureContexts, SelectCreateAndDelete) {
    diTxtrCtxDelAll(1);
    EXPECT_EQ(diTxtrCtxSet(7, 0), 1) << "no context and no create";
    EXPECT_EQ(diTxtrCtxSet(7, 1), 0);
    EXPECT_EQ(diTxtrCtxSet(7, 1), 0);
    EXPECT_EQ(diTxtrCtxCount(), 1) << "an existing context is selected, not made again";
    EXPECT_EQ(diTxtrCtxNew(8), 0);
    EXPECT_EQ(diTxtrCtxCount(), 2);
    EXPECT_EQ(diTxtrCtxDel(7), 0);
    EXPECT_FALSE(diTxtrCtxHas(7));
    // An id that was never added deletes with answer 0 too.
    EXPECT_EQ(diTxtrCtxDel(99), 0);
    EXPECT_EQ(diTxtrCtxDelAll(0), 0);
    EXPECT_EQ(diTxtrCtxCount(), 1) << "without free the records stay";
    EXPECT_EQ(diTxtrCtxDelAll(1), 0);
    EXPECT_EQ(diTxtrCtxCount(), 0);
}

TEST(VboInit, AssignsTheStandardMeshIdsOnlyWithBuffersOn) {
    const i32 vbo = LgVBODisp;
    LgVBOID_Arrow_Standard = LgVBOID_Sphere_Standard = 0;
    LgVBODisp = 0;
    diVBOInit();
    EXPECT_EQ(LgVBOID_Arrow_Standard, 0);
    LgVBODisp = 1;
    diVBOInit();
    // The standard meshes get fixed negative ids; with buffers off, the ids above stayed 0.
    EXPECT_EQ(LgVBOID_Arrow_Standard, -1);
    EXPECT_EQ(LgVBOID_Arrow_DE, -2);
    EXPECT_EQ(LgVBOID_CAMTool, -8);
    EXPECT_EQ(LgVBOID_Quad_Standard, -13);
    EXPECT_EQ(LgVBOID_Sphere_Standard, -14);
    diVBOClearAll();   // no module started: nothing to clear
    LgVBODisp = vbo;
}

TEST(FboAvail, DecidesOnceFromTheVersionOrTheExtension) {
    // The decision is cached, so one made earlier in the process has to be dropped first.
    diFBOAvailForget();
    diGLStringsStore(0, DglStringsIn{"V", "R", "2.1", "GL_EXT_framebuffer_object", nullptr});
    EXPECT_EQ(diFBOAvail(), 1);
    diGLStringsStore(0, DglStringsIn{"V", "R", "2.1", "", nullptr});
    EXPECT_EQ(diFBOAvail(), 1) << "the first answer stays";
    diFBOAvailForget();
    // Version 2.1 without the extension is not enough; version 3.0 below needs no extension.
    EXPECT_EQ(diFBOAvail(), 0);
    diFBOAvailForget();
    diGLStringsStore(0, DglStringsIn{"V", "R", "3.0", "", nullptr});
    EXPECT_EQ(diFBOAvail(), 1);
    diFBOAvailForget();
    diGLStringsFree();
}

}  // namespace
