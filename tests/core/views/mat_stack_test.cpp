// The object matrix stack: pushing and popping frames, the stack limit, the library-wide
// lock, and saving and restoring the whole stack.
#include <gtest/gtest.h>

#include <cmath>

#include "disp/env.h"
#include "disp/globals.h"
#include "disp/matrix.h"
#include "view_fixture.h"

namespace {
using viewtest::calls;
using viewtest::count;
using viewtest::translation;
using Calls = std::vector<std::string>;

class MatStack : public viewtest::ViewTest {
protected:
    // Looks the state up again at each use, so it follows pv() and must not be kept across a
    // change of environment.
    DspMatVars& m() { return pv()->mat; }
};

// A push saves the current matrix on the stack and then multiplies the new frame in on the right,
// so the frame is read in the axes already active. That is why slot 0 holds the identity and slot
// 1 the turn, while the product is in obj.
TEST_F(MatStack, PushAppliesTheFrameInObjectCoordinates) {
    _Dmatrix3 turn = LgIdentMat;
    diRotMat(0, 0, 1, M_PI / 2, &turn);
    const _Dmatrix3 move = translation(1, 0, 0);
    EXPECT_EQ(diMatPush(&turn), 0);
    EXPECT_EQ(diMatPush(&move), 0);
    // The move is along the turned x axis: world y.
    EXPECT_NEAR(m().obj.m[0][3], 0, 1e-15);
    EXPECT_NEAR(m().obj.m[1][3], 1, 1e-15);
    EXPECT_EQ(m().depth, 2);
    EXPECT_EQ(m().stack[0].ident, 1);
    EXPECT_EQ(diMatCmp(&m().stack[1], &turn), 0);
    EXPECT_EQ(takeCalls(), (Calls{"devPushMatrix", "devLoadMatrix", "devPushMatrix", "devLoadMatrix"}));
    // The pipe maps object points with the new matrix.
    EXPECT_NEAR(pv()->proj.pipe.m[1][3], 1, 1e-15);

    // The saved matrix comes back from the stack instead of being computed by an inverse, and the
    // pipe is brought up to date with it.
    EXPECT_EQ(diMatPop(), 0);
    EXPECT_EQ(diMatCmp(&m().obj, &turn), 0);
    EXPECT_EQ(takeCalls(), Calls{"devPopMatrix"}) << "a pop lets the device restore its own matrix";
    EXPECT_NEAR(pv()->proj.pipe.m[1][3], 0, 1e-15);
}

// The ident flag saves a multiplication: a flagged frame changes nothing, and a frame pushed onto
// a flagged matrix simply becomes the active one. Both pushes still take a stack level.
TEST_F(MatStack, FlaggedFramesKeepOrCopy) {
    const _Dmatrix3 move = translation(3, 0, 0);
    diMatPush(&LgIdentMat);
    EXPECT_EQ(m().obj.ident, 1) << "a flagged frame leaves the matrix as it was";
    diMatPush(&move);
    EXPECT_EQ(m().obj.ident, 0);
    EXPECT_EQ(m().obj.m[0][3], 3);
}

TEST_F(MatStack, TwentyPushesFitTheTwentyFirstIsRefused) {
    const _Dmatrix3 step = translation(1, 0, 0);
    for (int k = 0; k < 20; ++k) ASSERT_EQ(diMatPush(&step), 0) << k;
    EXPECT_EQ(m().obj.m[0][3], 20);
    calls().clear();
    // The refusal comes before anything is changed: depth, matrix and device all stay as they
    // were, and the caller gets 1 and a logged 113.
    EXPECT_EQ(diMatPush(&step), 1);
    EXPECT_EQ(log_.count(113, "Disp"), 1);
    EXPECT_EQ(m().depth, 20);
    EXPECT_EQ(m().obj.m[0][3], 20);
    EXPECT_EQ(takeCalls(), Calls{});
    // The refused push is owed no pop, unlike one refused by the lock: twenty pops lead exactly to
    // the empty stack.
    for (int k = 0; k < 20; ++k) diMatPop();
    EXPECT_EQ(m().depth, 0);
    EXPECT_EQ(m().obj.ident, 1);
    EXPECT_EQ(m().obj.m[0][3], 0);
    calls().clear();
    EXPECT_EQ(diMatPop(), 0);
    EXPECT_EQ(m().depth, 0);
    EXPECT_EQ(takeCalls(), Calls{}) << "popping an empty stack is ignored";
}

TEST_F(MatStack, ZeroSetActiveAndInit) {
    const _Dmatrix3 a = translation(1, 2, 3), b = translation(0, 5, 0);
    diMatPush(&a);
    diMatPush(&a);
    diMatPush(&a);
    calls().clear();
    // Resets only the active matrix; the three saved levels stay and can still be popped.
    diInitMatStk();
    EXPECT_EQ(m().depth, 3) << "init keeps the depth";
    EXPECT_EQ(m().obj.ident, 1);
    EXPECT_EQ(takeCalls(), Calls{"devLoadMatrix"});

    // Empties the stack and pushes b as its only frame, so one level remains with the identity
    // beneath it.
    EXPECT_EQ(diMatSetAct(&b), 0);
    EXPECT_EQ(m().depth, 1);
    EXPECT_EQ(m().stack[0].ident, 1);
    EXPECT_EQ(diMatCmp(&m().obj, &b), 0);
    EXPECT_EQ(takeCalls(), (Calls{"devResetMatrix", "devPushMatrix", "devLoadMatrix"}));

    diMatZero();
    EXPECT_EQ(m().depth, 0);
    EXPECT_EQ(m().obj.ident, 1);
    EXPECT_EQ(takeCalls(), (Calls{"devResetMatrix", "devLoadMatrix"}));
}

// Locked calls still return 0, so a caller cannot tell from the result that nothing was done.
TEST_F(MatStack, LockFreezesTheStack) {
    const _Dmatrix3 a = translation(1, 0, 0);
    diMatPush(&a);
    calls().clear();
    diMatDisable();
    EXPECT_EQ(diMatPush(&a), 0);
    EXPECT_EQ(diMatPop(), 0);
    diMatZero();
    EXPECT_EQ(diMatSetAct(&a), 0);
    EXPECT_EQ(diMatPop(), 0);
    EXPECT_EQ(m().depth, 1);
    EXPECT_EQ(m().obj.m[0][3], 1);
    EXPECT_EQ(takeCalls(), Calls{}) << "no device call while locked";
    diMatEnable();
    // The frame pushed before the lock is still there to be taken off.
    diMatPop();
    EXPECT_EQ(m().depth, 0);
}

// The lock is a count: after two disables, one enable leaves it at 1.
TEST_F(MatStack, LockNests) {
    const _Dmatrix3 a = translation(1, 0, 0);
    diMatDisable();
    diMatDisable();
    diMatEnable();
    diMatPush(&a);
    EXPECT_EQ(m().depth, 0) << "still locked";
    diMatPop();  // matches the push made under the lock
    diMatEnable();
    diMatPush(&a);
    EXPECT_EQ(m().depth, 1);
}

TEST_F(MatStack, PushUnderTheLockIsMatchedByItsPop) {
    const _Dmatrix3 a = translation(1, 0, 0), b = translation(0, 1, 0);
    diMatPush(&a);
    diMatDisable();
    diMatPush(&b);  // refused: the lock is held
    diMatEnable();
    // The refused push is remembered beyond the end of the lock. Without that, this pop would
    // remove a and the caller's later pop would find an empty stack.
    diMatPop();     // its pop: must not take off the frame pushed before the lock
    EXPECT_EQ(m().depth, 1);
    EXPECT_EQ(m().obj.m[0][3], 1);
    diMatPop();
    EXPECT_EQ(m().depth, 0);
}

// The matrices belong to each environment but the lock does not, so a lock taken in one also stops
// pushes in the other.
TEST_F(MatStack, LockIsSharedByAllEnvironments) {
    diEnvCreate("lock-doc");
    diEnvMakeCurrent("lock-doc");
    diMatDisable();
    diEnvMakeCurrent(nullptr);
    const _Dmatrix3 a = translation(1, 0, 0);
    diMatPush(&a);
    EXPECT_EQ(m().depth, 0) << "locked from the other environment";
    // Settles the refused push before the environment changes, so that no pop is left owing.
    diMatPop();
    diEnvMakeCurrent("lock-doc");
    diMatEnable();
    diEnvMakeCurrent(nullptr);
    diMatPush(&a);
    EXPECT_EQ(m().depth, 1);
    diEnvDelete("lock-doc");
}

// The lock count stops at zero. If it went to -1, the disable further down would only bring it
// back to 0 and the stack would stay open.
TEST_F(MatStack, UnmatchedEnableDoesNotLock) {
    diMatEnable();
    const _Dmatrix3 a = translation(1, 0, 0);
    EXPECT_EQ(diMatPush(&a), 0);
    EXPECT_EQ(m().depth, 1);
    diMatDisable();
    diMatPush(&a);
    EXPECT_EQ(m().depth, 1) << "one disable locks again";
}

TEST_F(MatStack, SaveAtDepthZeroKeepsTheMatrix) {
    const _Dmatrix3 a = translation(4, 0, 0);
    m().obj = a;
    calls().clear();
    i32 n = 0;
    _Dmatrix3* buf = nullptr;
    EXPECT_EQ(diMatSave(&n, &buf), 0);
    ASSERT_NE(buf, nullptr);
    // The buffer holds the saved levels plus the active matrix, so even an empty stack gives one
    // entry.
    EXPECT_EQ(n, 1);
    EXPECT_EQ(diMatCmp(&buf[0], &a), 0);
    EXPECT_EQ(m().obj.m[0][3], 4) << "not reset";
    EXPECT_EQ(takeCalls(), Calls{});
    diMatRestore(n, buf);
    EXPECT_EQ(m().obj.m[0][3], 4);
    // The buffer belongs to the caller, and a restore does not release it.
    LuMemFree(&buf);
}

TEST_F(MatStack, SaveAtDepthTwoAndRestore) {
    const _Dmatrix3 a = translation(1, 0, 0), b = translation(0, 2, 0);
    diMatPush(&a);
    diMatPush(&b);
    // A full copy, taken first because the save empties the stack.
    const DspMatVars before = m();
    i32 n = 0;
    _Dmatrix3* buf = nullptr;
    ASSERT_EQ(diMatSave(&n, &buf), 0);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(m().depth, 0) << "the stack is emptied";
    EXPECT_EQ(m().obj.ident, 1);
    // The active matrix comes last, after the levels in stack order: two levels make indices 0 and
    // 1, and obj is at 2.
    EXPECT_EQ(diMatCmp(&buf[2], &before.obj), 0);
    EXPECT_EQ(diMatCmp(&buf[1], &before.stack[1]), 0);
    calls().clear();

    EXPECT_EQ(diMatRestore(n, buf), 0);
    EXPECT_EQ(m().depth, 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(diMatCmp(&m().stack[k], &before.stack[k]), 0) << k;
        EXPECT_EQ(m().stack[k].ident, before.stack[k].ident) << k;
    }
    EXPECT_EQ(diMatCmp(&m().obj, &before.obj), 0);
    EXPECT_EQ(m().obj.ident, 0);
    // The device stack is rebuilt as well: one reset, a push for each of the two levels, and the
    // active matrix loaded at the end.
    EXPECT_EQ(count("devResetMatrix"), 1);
    EXPECT_EQ(count("devPushMatrix"), 2);
    EXPECT_EQ(calls().back(), "devLoadMatrix");
    LuMemFree(&buf);
    EXPECT_EQ(buf, nullptr);
}

TEST_F(MatStack, RestoreUnderTheLockEndsOnTheSavedMatrix) {
    const _Dmatrix3 a = translation(1, 0, 0), b = translation(0, 2, 0);
    diMatPush(&a);
    i32 n = 0;
    _Dmatrix3* buf = nullptr;
    diMatSave(&n, &buf);
    // The save left the stack empty, so this push makes the depth 1, and that depth is what
    // remains after the locked restore.
    diMatPush(&b);
    diMatDisable();
    calls().clear();
    diMatRestore(n, buf);
    EXPECT_EQ(m().depth, 1) << "the stack is not rebuilt";
    // Only the active matrix is taken from the buffer under the lock; b is replaced by a, with a
    // single load on the device.
    EXPECT_EQ(diMatCmp(&m().obj, &a), 0);
    EXPECT_EQ(takeCalls(), Calls{"devLoadMatrix"});
    diMatEnable();
    LuMemFree(&buf);
}

TEST_F(MatStack, FailedSaveLeavesNothingToRestore) {
    const _Dmatrix3 a = translation(1, 0, 0);
    diMatPush(&a);
    diMatPush(&a);
    // Both outputs start with values a successful save would not give, so the test sees that a
    // failure overwrites them.
    i32 n = 99;
    _Dmatrix3* buf = reinterpret_cast<_Dmatrix3*>(1);
    // Makes the next allocation fail; the -1 afterwards must end this before other code allocates.
    LuMemFailAfter(0);
    EXPECT_EQ(diMatSave(&n, &buf), 1);
    LuMemFailAfter(-1);
    EXPECT_EQ(buf, nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(m().depth, 2) << "the stack is untouched";
    calls().clear();
    // A count of 0 with a null buffer does nothing, so a caller may restore without checking
    // whether the save succeeded.
    EXPECT_EQ(diMatRestore(n, buf), 0);
    EXPECT_EQ(m().depth, 2) << "and a restore from the failed save keeps it";
    EXPECT_EQ(m().obj.m[0][3], 2);
    EXPECT_EQ(takeCalls(), Calls{});
}

}  // namespace
