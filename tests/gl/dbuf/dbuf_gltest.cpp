/*
 * Drives the buffer switch, echo, swap, draw-buffer selection and window repaint, and judges them
 * by the state they leave: the GL draw buffer, gGLDev.backDraw, the swap parity, the nesting level
 * and the count of world redraws. Buffer mode, gDispWindowRepair and lim.frameTime choose the
 * path, so a test sets them before the call. The fixture starts with a frame time of 0, which
 * leads to a redraw; a positive one lets the picture be copied. A redraw can store its own
 * measured time there, so later steps set the value again. Failure injection with
 * LuMemFailAfter(0) stays on until LuMemFailAfter(-1).
 */
#include "dbuf_fixture.h"
#include "disp/devices.h"

#include "disp/dbuf.h"
#include "disp/gllevel.h"
#include "disp/glcontext.h"
#include "disp/output.h"
#include "norx_core.h"
#include "test_env.h"

using echotest::DbufTest;
using echotest::frames;

namespace {

TEST_F(DbufTest, NestedSwitchChangesBuffersAtTheOuterCallsOnly) {
    QmDispPubVars::get()->win->bufferMode = 3;
    glDrawBuffer(GL_FRONT);
    // The parity stands at 1 after SetUp, so this outermost on moves it to 0, and the matching
    // outermost off below brings it back to 1.
    EXPECT_EQ(diDblBufferSwitch(1, 2, 0, 0, 0, 0), 0);
    EXPECT_EQ(drawBuffer(), GL_BACK);
    EXPECT_EQ(parity(), 0);
    glDrawBuffer(GL_FRONT_AND_BACK);   // marks that inner calls leave the buffer alone
    EXPECT_EQ(diDblBufferSwitch(1, 3, 1, 2, 3, 4), 0);
    EXPECT_EQ(diDblBufferSwitch(1, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(diDblBufferNestLevel(), 3);
    // A level's hint is the second argument of the switch that opened it: 2, 3 and 0 for levels 1
    // to 3.
    EXPECT_EQ(diDblBufferNestHint(1), 2);
    EXPECT_EQ(diDblBufferNestHint(2), 3);
    EXPECT_EQ(diDblBufferNestHint(3), 0);
    // Level 3 was opened with hint 0, so the 7 is taken up there. A level that already has a hint
    // keeps it, as level 1 shows further down.
    diSwapHintRect(7, 0, 0, 0, 0);
    EXPECT_EQ(diDblBufferNestHint(3), 7);
    diDblBufferSwitch(0, 0, 0, 0, 0, 0);
    diDblBufferSwitch(0, 0, 0, 0, 0, 0);
    // Two offs bring the level from 3 to 1. The marker buffer is still selected and backDraw still
    // set, because the outer bracket remains open.
    EXPECT_EQ(drawBuffer(), GL_FRONT_AND_BACK);
    EXPECT_EQ(backFlag(), 1);
    EXPECT_EQ(diDblBufferNestLevel(), 1);
    diSwapHintRect(9, 0, 0, 0, 0);     // level 1 keeps its hint
    EXPECT_EQ(diDblBufferNestHint(1), 2);
    diDblBufferSwitch(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(drawBuffer(), GL_FRONT);
    EXPECT_EQ(backFlag(), 0);
    EXPECT_EQ(parity(), 1);
    EXPECT_EQ(diDblBufferNestLevel(), 0);
    diDblBufferSwitch(0, 0, 0, 0, 0, 0);   // unpaired off: nothing
    EXPECT_EQ(diDblBufferNestLevel(), 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(DbufTest, SwitchOffGoesToBothBuffersForDblBufferRepair) {
    QmDispPubVars::get()->win->bufferMode = 3;
    gDispWindowRepair = 4;
    diDblBufferSwitch(1, 1, 0, 0, 0, 0);
    // With repair mode 4, off selects both buffers where mode 3 selects GL_FRONT.
    diDblBufferSwitch(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(drawBuffer(), GL_FRONT_AND_BACK);
}

TEST_F(DbufTest, SingleBufferModeNeverSwitches) {
    QmDispPubVars::get()->win->bufferMode = 0;
    glDrawBuffer(GL_FRONT);
    // In mode 0 the call succeeds without opening a level, so no off is owed for it.
    EXPECT_EQ(diDblBufferSwitch(1, 1, 0, 0, 0, 0), 0);
    EXPECT_EQ(backFlag(), 0);
    EXPECT_EQ(drawBuffer(), GL_FRONT);
    EXPECT_EQ(diDblBufferNestLevel(), 0);
    EXPECT_EQ(frames(), 0);
}

// The nesting list grows by ten entries; when it cannot, the switch reports it after switching.
TEST_F(DbufTest, NestingListGrowthFailure) {
    QmDispPubVars::get()->win->bufferMode = 3;
    // Dropping the list forces the next switch to allocate, which is the allocation made to fail.
    diDblBufferNestFree();
    LuMemFailAfter(0);
    EXPECT_EQ(diDblBufferSwitch(1, 1, 0, 0, 0, 0), 1);
    LuMemFailAfter(-1);
    EXPECT_EQ(backFlag(), 1);
    EXPECT_EQ(drawBuffer(), GL_BACK);
    // The failed call still counted as level 1, so this loop starts at 2 and reaches 25 with 24
    // calls. Growing by ten, 25 levels need room for 30 entries, so growth is repeated and the
    // earlier levels must survive it. The 25 offs below include one for the failed call.
    for (int i = 2; i <= 25; ++i) ASSERT_EQ(diDblBufferSwitch(1, i, 0, 0, 0, 0), 0) << i;
    EXPECT_EQ(diDblBufferNestHint(25), 25);
    for (int i = 0; i < 25; ++i) diDblBufferSwitch(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(diDblBufferNestLevel(), 0);
    EXPECT_EQ(backFlag(), 0);
}

TEST_F(DbufTest, EchoOffWithoutEchoOnDoesNotSwap) {
    EXPECT_EQ(diDblBufferEcho(0), 0);
    EXPECT_EQ(parity(), 1);
    // A positive frame time selects copying. Echo on then sets backDraw while drawing goes to the
    // front buffer.
    QmDispPubVars::get()->lim.frameTime = 500;
    diDblBufferEcho(1);
    EXPECT_EQ(backFlag(), 1);
    EXPECT_EQ(drawBuffer(), GL_FRONT);
    EXPECT_EQ(frames(), 0);   // the picture is copied, not redrawn
    // The on/off pair nets one swap, parity 1 to 0. The second off finds backDraw at 0 and leaves
    // the parity alone.
    diDblBufferEcho(0);
    EXPECT_EQ(parity(), 0);
    EXPECT_EQ(backFlag(), 0);
    diDblBufferEcho(0);
    EXPECT_EQ(parity(), 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// With a frame time the picture is copied back instead of redrawn; the copy works in pixel
// space and leaves the host's model-view matrix, its stack and the matrix mode as they were.
TEST_F(DbufTest, EchoOnWithAFrameTimeKeepsTheModelViewMatrixAndItsStack) {
    QmDispPubVars::get()->lim.frameTime = 500;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The push and the rotation give a stack deeper than at the start and a matrix that is not the
    // identity, so a reset to identity or a lost level would show.
    glTranslated(3, 4, 5);
    glPushMatrix();
    glRotated(30, 0, 0, 1);
    GLdouble before[16], after[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, before);
    GLint depthBefore = 0, depthAfter = 0, mode = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
    for (i32 on : {1, 0}) {
        diDblBufferEcho(on);
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW) << "echo " << on;
        glGetDoublev(GL_MODELVIEW_MATRIX, after);
        // The elements are compared exactly: undoing the copy's transforms by inverse ones could
        // leave rounding errors and fail here.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(after[i], before[i]) << "echo " << on << ", element " << i;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
        EXPECT_EQ(depthAfter, depthBefore) << "echo " << on;
    }
    EXPECT_EQ(frames(), 0) << "copied, not redrawn";
    glPopMatrix();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(DbufTest, EchoOnRedrawsWithoutFrameTime) {
    gDispWindowRepair = 4;
    // The frame time is still the fixture's 0, hence one redraw; repair mode 4 is why the draw
    // buffer ends as both.
    diDblBufferEcho(1);
    EXPECT_EQ(frames(), 1);
    EXPECT_EQ(drawBuffer(), GL_FRONT_AND_BACK);
    diDblBufferEcho(0);
}

TEST_F(DbufTest, SwapToggleAndForce) {
    // Argument 0 swaps only while backDraw is set, so the parity stays at 1 here. Argument 1 swaps
    // regardless, giving 0. With backDraw at 1, argument 0 swaps too and gives 1 again.
    diDblBufferSwap(0);
    EXPECT_EQ(parity(), 1);
    diDblBufferSwap(1);
    EXPECT_EQ(parity(), 0);
    gGLDev.backDraw = 1;
    diDblBufferSwap(0);
    EXPECT_EQ(parity(), 1);
}

TEST_F(DbufTest, DrawBufferSelection) {
    struct Case {
        i32 repair, which;
        GLint buffer;
        i32 inquired;
    };
    // Selector 9 is not known and falls back to the front buffer, as does -1. Repair mode 4 widens
    // front to both buffers but leaves back as it is. The inquiry does not tell front from both:
    // each reads back as 1.
    const Case cases[] = {
        {3, 0, GL_BACK, 0}, {3, 1, GL_FRONT, 1}, {3, 2, GL_FRONT_AND_BACK, 1}, {3, 3, GL_NONE, 3},
        {3, 9, GL_FRONT, 1}, {4, 1, GL_FRONT_AND_BACK, 1}, {4, -1, GL_FRONT_AND_BACK, 1}, {4, 0, GL_BACK, 0},
    };
    for (const Case& c : cases) {
        gDispWindowRepair = c.repair;
        EXPECT_EQ(diDrawBufferSet(c.which), 0);
        EXPECT_EQ(drawBuffer(), c.buffer) << c.repair << " " << c.which;
        // No case expects -7, so an output left unwritten would fail. The call also returns the
        // address it was given.
        i32 out = -7;
        EXPECT_EQ(diDrawBufferGet(&out), &out);
        EXPECT_EQ(out, c.inquired) << c.repair << " " << c.which;
    }
}

TEST_F(DbufTest, BufferModeRange) {
    disptest::ErrorLog log;
    QmDispPubVars::get()->win->bufferMode = 3;
    // A refused mode returns 1 and logs error 194 once per call, with the old mode kept and no
    // redraw.
    EXPECT_EQ(diDblBufferSet(4), 1);
    EXPECT_EQ(diDblBufferSet(-1), 1);
    EXPECT_EQ(log.count(194), 2);
    EXPECT_EQ(QmDispPubVars::get()->win->bufferMode, 3);
    EXPECT_EQ(frames(), 0);
}

TEST_F(DbufTest, BufferModeChangesOnlyWhenDoubleBufferingIsEnteredOrLeft) {
    DwinRec* w = QmDispPubVars::get()->win;
    w->bufferMode = 3;
    EXPECT_EQ(diDblBufferSet(3), 0);
    EXPECT_EQ(frames(), 0);
    EXPECT_EQ(w->bufferMode, 3);
    EXPECT_EQ(diDblBufferSet(2), 0);   // leaves: no usable frame time, so a redraw
    EXPECT_EQ(frames(), 1);
    EXPECT_EQ(w->bufferMode, 2);
    EXPECT_EQ(diDblBufferSet(1), 0);   // 2 to 1 stays single buffered
    EXPECT_EQ(frames(), 1);
    QmDispPubVars::get()->lim.frameTime = 0;   // the frame measured itself
    EXPECT_EQ(diDblBufferSet(3), 0);   // enters
    EXPECT_EQ(frames(), 2);
    EXPECT_EQ(w->bufferMode, 3);
    EXPECT_EQ(drawBuffer(), GL_FRONT);
}

TEST_F(DbufTest, LeavingWithParityZeroSwapsOnce) {
    QmDispPubVars::get()->win->bufferMode = 3;
    // Leaving with parity 0 takes one swap to reach 1; the second call finds 1 and must not swap
    // again.
    gGLDev.swapParity = 0;
    diDblBufferModeChange(0);
    EXPECT_EQ(parity(), 1);
    EXPECT_EQ(backFlag(), 0);
    EXPECT_EQ(drawBuffer(), GL_BACK);
    diDblBufferModeChange(0);
    EXPECT_EQ(parity(), 1);
}

// Auto-copy mode keeps the picture across the switch: saved, cleared, put back.
TEST_F(DbufTest, AutoCopyKeepsThePicture) {
    QmDispPubVars* pv = QmDispPubVars::get();
    pv->win->bufferMode = 2;
    pv->lim.frameTime = 5000;
    glClearColor(0.2f, 0.4f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    diDblBufferSwitch(1, 1, 0, 0, 0, 0);
    EXPECT_EQ(backFlag(), 1);
    EXPECT_EQ(drawBuffer(), GL_BACK);
    diDblBufferSwitch(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(frames(), 0);
    // The clear colour in bytes is 0.2 * 255 = 51, 0.4 * 255 = 102 and 0.6 * 255 = 153. The
    // counted frame callback paints nothing, so the colour can't come from a redraw.
    EXPECT_TRUE(disptest::near(pixel(10, 10), disptest::rgba(51, 102, 153), 1)) << pixel(10, 10);
    EXPECT_TRUE(disptest::near(pixel(63, 63), disptest::rgba(51, 102, 153), 1)) << pixel(63, 63);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A window that has grown since start-up keeps its picture through a larger save buffer;
// when that memory cannot be had, the picture is redrawn instead.
TEST_F(DbufTest, GrownWindowKeepsOrRedrawsThePicture) {
    QmDispPubVars* pv = QmDispPubVars::get();
    pv->win->bufferMode = 2;
    pv->lim.frameTime = 5000;
    makeCurrent(128, 96);
    // The fixture's device state was set up with the earlier DC, so it has to follow the new
    // surface.
    gGLDev.dc = gl_.dc();
    pv->win->width = 128;
    pv->win->height = 96;
    glClearColor(0.2f, 0.4f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    diDblBufferSwitch(1, 1, 0, 0, 0, 0);
    diDblBufferSwitch(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(frames(), 0);
    EXPECT_TRUE(disptest::near(pixel(127, 95), disptest::rgba(51, 102, 153), 1)) << pixel(127, 95);
    // Only the recorded window size grows; the surface stays 128 by 96. The larger size needs a
    // new save buffer, and that allocation is made to fail.
    pv->win->width = 2000;
    pv->win->height = 2000;
    LuMemFailAfter(0);
    diDblBufferSwitch(1, 1, 0, 0, 0, 0);
    LuMemFailAfter(-1);
    EXPECT_EQ(frames(), 1);
    // The redraw may have changed the frame time. Setting it again makes the failed memory, not a
    // missing frame time, the cause of the second redraw.
    pv->lim.frameTime = 5000;
    LuMemFailAfter(0);
    diDblBufferSwitch(0, 0, 0, 0, 0, 0);
    LuMemFailAfter(-1);
    EXPECT_EQ(frames(), 2);
}

TEST_F(DbufTest, RepaintSkipsMeasuringDevices) {
    QmDispPubVars* pv = QmDispPubVars::get();
    for (i32 code : {1, 5, 8}) {
        pv->dev.devCode = code;
        EXPECT_EQ(diWinRepaint(nullptr), 0);
    }
    EXPECT_EQ(frames(), 0);
    pv->dev.devCode = kDspDevScreen;
    diWinRepaint(nullptr);
    EXPECT_EQ(frames(), 1);
    // repaintEnable is a second gate: at 0 it stops the repaint even on the screen device.
    pv->dbuf.repaintEnable = 0;
    diWinRepaint(nullptr);
    EXPECT_EQ(frames(), 1);
}

int levelDuringFrame = -1, hintDuringFrame = -1, flagDuringFrame = -1;
// The values are taken from inside the world redraw because the bracket is closed again once
// diWinRedraw returns. The starting -1 tells a callback that did not run from one that saw 0.
i32 watchFrame(i32) {
    levelDuringFrame = diDblBufferNestLevel();
    hintDuringFrame = diDblBufferNestHint(1);
    flagDuringFrame = gGLDev.backDraw;
    return 0;
}

// Quick fill redraws a damaged rectangle inside a back-buffer bracket.
TEST_F(DbufTest, QuickFillRedrawsInTheBackBuffer) {
    QmDispPubVars* pv = QmDispPubVars::get();
    pv->win->bufferMode = 3;
    pv->app.appDrawWorld = watchFrame;
    const float rect[4] = {10, 20, 5, 30};
    diWinRedraw(rect);
    EXPECT_EQ(levelDuringFrame, 1);
    EXPECT_EQ(hintDuringFrame, 3);
    EXPECT_EQ(flagDuringFrame, 1);
    EXPECT_EQ(backFlag(), 0);
    levelDuringFrame = -1;
    // Repair mode 2 redraws without a bracket, so the callback sees level 0.
    gDispWindowRepair = 2;
    diWinRedraw(rect);
    EXPECT_EQ(levelDuringFrame, 0);
}

TEST_F(DbufTest, FrameBufferEchoStatus) {
    const i32 saveEnable = LgFrameBufferEnable;
    char* const saveVendor = LgGLVendor;
    char intel[] = "INTEL Open Source", other[] = "Mesa";
    QmDispPubVars* pv = QmDispPubVars::get();
    LgFrameBufferEnable = 1;
    LgGLVendor = intel;
    diFBOEchoStatusReset();
    EXPECT_EQ(diFBOEchoStatus(), 0);
    // The answer is cached: changing the vendor has no effect until diFBOEchoStatusReset.
    LgGLVendor = other;
    EXPECT_EQ(diFBOEchoStatus(), 0);   // decided once
    diFBOEchoStatusReset();
    // Whether frame buffer objects exist depends on the driver, so the results are compared with
    // diFBOAvail. The 5 is a marker: it is cleared when the echo status is decided as available
    // and stays otherwise.
    pv->osr.fboEcho[0] = pv->osr.fboEcho[1] = pv->osr.fboEcho[2] = 5;
    const i32 avail = diFBOAvail();
    EXPECT_EQ(diFBOEchoStatus(), avail);
    EXPECT_EQ(pv->osr.fboEcho[1], avail ? 0 : 5);
    EXPECT_EQ(diAltBufferEnabled(), avail ? avail : gGLDev.bufRegion);
    // Switching the enable flag off takes effect without a reset; the alternate buffer then
    // depends on bufRegion.
    LgFrameBufferEnable = 0;
    EXPECT_EQ(diFBOEchoStatus(), 0);
    gGLDev.bufRegion = 1;
    EXPECT_EQ(diAltBufferEnabled(), 1);
    LgFrameBufferEnable = saveEnable;
    LgGLVendor = saveVendor;
    // The cached status is dropped after the globals are put back, so the next inquiry decides
    // from the restored values.
    diFBOEchoStatusReset();
}

}  // namespace
