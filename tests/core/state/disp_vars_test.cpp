/*
 * Checks the life cycle of the public and private display variable sets: construction, appInit and
 * docInit, copy and move, then docExit or appExit. The public set owns a window record and growing
 * buffers, the private one render targets and a layer manager. The recurring rule is that values
 * travel on assignment while each set keeps its own objects. Later tests work on process-wide
 * globals and on the set returned by get(), so they dirty a value first, call the reset, and
 * restore what the reset leaves alone.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "RT/render_targets.h"
#include "core/startup/module_internal.h"
#include "disp/LayerManager.h"
#include "disp/QmDispVars.h"
#include "disp/globals.h"
#include "disp/module.h"
#include "disp/plot.h"
#include "disp/env.h"
#include "disp/output.h"
#include "norx_core.h"

namespace {

// The targets have no virtual operations: what is deleted, and that nothing is deleted twice
// or left behind, the sanitizer build's leak and double-free checks see.

bool isIdentity(const _Dmatrix3& m) {
    // The flag and the entries must agree. The comparison is bytewise against the global
    // LgIdentMat, so an entry of -0.0 would count as different.
    return m.ident == 1 && std::memcmp(m.m, LgIdentMat.m, sizeof m.m) == 0;
}

TEST(DisplayVars, AppInitGivesTheStartValuesOfEveryGroup) {
    QmDispPubVars p;
    p.appInit();
    EXPECT_EQ(p.frame.widget, 1);
    EXPECT_FLOAT_EQ(p.osr.scale[0], 1.0f);
    EXPECT_STREQ(p.osr.captureFile, "./OSRimage.bmp");
    // Read as a flat 4 by 4 matrix, entries 0 and 5 lie on the diagonal (5 = 1 * 4 + 1) and entry
    // 1 lies beside it.
    EXPECT_EQ(p.osr.mat[1][0], 1.0f);
    EXPECT_EQ(p.osr.mat[1][5], 1.0f);
    EXPECT_EQ(p.osr.mat[1][1], 0.0f);
    EXPECT_EQ(p.dev.drawSpace, -1);
    EXPECT_EQ(p.dev.devCode, -1);
    EXPECT_EQ(p.dev.devSpaces[0], 1);
    ASSERT_NE(p.win, nullptr);
    EXPECT_EQ(p.winWord, 1);
    EXPECT_EQ(p.curVu, &p.win->views[0]);
    EXPECT_TRUE(isIdentity(p.mat.obj));
    EXPECT_EQ(p.drawMode, 1);
    EXPECT_EQ(p.fastEcho.bright, 200);
    EXPECT_EQ(p.fastEcho.mode, 0);
    EXPECT_FLOAT_EQ(p.textScale, 1.0f);
    ASSERT_NE(p.grow.pts, nullptr);
    EXPECT_EQ(p.grow.ptsCap, 1024);
    ASSERT_NE(p.grow.buf2, nullptr);
    EXPECT_EQ(p.grow.buf2Cap, 1024);
    // An inverted box: with xmin above xmax, the first point folded in by minimum and maximum
    // replaces both bounds.
    EXPECT_EQ(p.lim.drawn.xmin, 1e12f);
    EXPECT_EQ(p.lim.drawn.xmax, -1e12f);
    // The OR is 0 only if all three words are 0.
    EXPECT_EQ(p.hostWords[0] | p.hostWords[1] | p.hostWords[2], 0);
    p.appExit();
    EXPECT_EQ(p.win, nullptr);
    EXPECT_EQ(p.grow.pts, nullptr);
}

TEST(DisplayVars, TheReservedRecordAndThePlanarHighlightHaveTheirConstructedValues) {
    QmDispPubVars p;
    const DspReserved& r = p.reserved;
    for (u8 b : r.zero0) EXPECT_EQ(b, 0);
    EXPECT_EQ(r.one, 1.0);
    const u8 c1[4] = {255, 0, 0, 100}, c2[4] = {100, 100, 0, 255};
    EXPECT_EQ(std::memcmp(r.color1, c1, 4), 0);
    EXPECT_EQ(std::memcmp(r.color2, c2, 4), 0);
    EXPECT_EQ(r.b255, 255);
    for (i32 w : r.ones) EXPECT_EQ(w, 1);
    const PlnHiAnalyz& h = p.plnHi;
    EXPECT_EQ(h.mode, 0);
    EXPECT_TRUE(isIdentity(h.frame));
    EXPECT_EQ(h.on, 1);
    EXPECT_EQ(h.color.r, 160);
    EXPECT_EQ(h.count, 3);
    EXPECT_EQ(h.second, 1);
    EXPECT_EQ(h.index[0], -1);
    EXPECT_EQ(h.index[1], -1);
    EXPECT_TRUE(h.items.empty());
    EXPECT_EQ(p.win, nullptr) << "the constructor allocates nothing";
    EXPECT_EQ(p.grow.pts, nullptr);
}

TEST(DisplayVars, PrivateAppInitGivesTheHeadAndViewWords) {
    QmDispPriVars p;
    p.appInit();
    EXPECT_EQ(p.head0, 0);
    EXPECT_EQ(p.symbolScale, 1.0);
    EXPECT_EQ(p.vuWord, -1);
    EXPECT_FLOAT_EQ(p.glAttF, 1.0f);
    EXPECT_EQ(p.glAttI, 0);
    EXPECT_EQ(p.dropShadow, nullptr);
    EXPECT_EQ(p.layerMgr, nullptr);
}

// docInit on a set already in use has to reset contents in place: the record's address survives,
// while the extent returns from 5 to 200, the active view from 4 to 0 and the section count from 2
// to 0.
TEST(DisplayVars, DocInitKeepsTheWindowRecordAndReinitialisesItsViews) {
    QmDispPubVars p;
    p.appInit();
    DwinRec* w = p.win;
    w->views[0].extent = 5;
    w->active = 4;
    p.curVu = &w->views[4];
    p.sect.count = 2;
    p.docInit();
    EXPECT_EQ(p.win, w);
    EXPECT_EQ(w->views[0].extent, 200.0f);
    EXPECT_EQ(p.curVu, &w->views[0]);
    EXPECT_EQ(p.sect.count, 0);
    p.docExit();
}

TEST(DisplayVars, DocExitTwiceFreesOnce) {
    // Counted before appInit allocates, so the totals match at the end only if docExit gave back
    // as many blocks as were taken.
    long blocks = LuMemBlockCount();
    QmDispPubVars p;
    p.appInit();
    p.docExit();
    EXPECT_EQ(p.win, nullptr);
    EXPECT_EQ(p.curVu, nullptr);
    p.docExit();
    EXPECT_EQ(LuMemBlockCount(), blocks);
}

TEST(DisplayVars, DocInitAllocatesTheGrowBuffersWithTheirStoredCapacities) {
    QmDispPubVars p;
    // The capacity is an input to docInit: a value set beforehand decides the size of the buffer,
    // here 3000 instead of 1024.
    p.grow.ptsCap = 3000;
    p.docInit();
    EXPECT_EQ(p.grow.ptsCap, 3000);
    EXPECT_EQ(p.grow.buf2Cap, 1024) << "no stored capacity: the start size";
    p.docExit();
}

TEST(DisplayVars, AssignmentCopiesValuesButKeepsEachSetsOwnObjects) {
    QmDispPubVars a, b;
    a.appInit();
    b.appInit();
    // View 2 is neither the start view nor untouched, so both the copied contents and the
    // translated active view show up in b.
    a.win->views[2].extent = 33;
    a.curVu = &a.win->views[2];
    a.hostWords[2] = 5;
    a.plnHi.items.emplace_back(0.5);
    // The addresses are taken before the assignment to show that b fills its existing allocations
    // instead of adopting those of a.
    DwinRec* bw = b.win;
    float* bpts = b.grow.pts;
    b = a;
    EXPECT_EQ(b.win, bw);
    EXPECT_EQ(b.grow.pts, bpts);
    EXPECT_EQ(b.win->views[2].extent, 33.0f) << "the window record takes the contents";
    // curVu points into the window record, so it is carried over as a position: view 2 of a
    // becomes view 2 of b. A copied address would dangle once a exits.
    EXPECT_EQ(b.curVu, &b.win->views[2]);
    EXPECT_EQ(b.hostWords[2], 5);
    ASSERT_EQ(b.plnHi.items.size(), 1u);
    EXPECT_EQ(b.plnHi.items[0].value, 0.5);
    // Both free their own: no double free.
    a.appExit();
    b.appExit();
}

// Value members are copied member by member, those no copy rule names among them.
TEST(DisplayVars, AssignmentCopiesEveryValueMember) {
    QmDispPubVars a, b;
    a.appInit();
    b.appInit();
    // Each value differs from its start value; otherwise a member missed by the copy would go
    // unnoticed.
    a.grow.printArcStep = 0.5f;
    a.stripSkip = 1;
    a.textScale = 2.0f;
    a.lim.frameTime = 7;
    a.reserved.b255 = 9;
    b = a;
    EXPECT_EQ(b.grow.printArcStep, 0.5f);
    EXPECT_EQ(b.stripSkip, 1);
    EXPECT_EQ(b.textScale, 2.0f);
    EXPECT_EQ(b.lim.frameTime, 7);
    EXPECT_EQ(b.reserved.b255, 9);
    // appInit also works on a set that is already initialised, and it brings back the start values
    // over the copied ones.
    b.appInit();
    EXPECT_EQ(b.grow.printArcStep, 1.0f) << "start values again";
    EXPECT_EQ(b.stripSkip, 0);
    a.appExit();
    b.appExit();
}

// A set without a window record has no active view after a copy; one whose source has no
// record keeps its own.
TEST(DisplayVars, ActiveViewFollowsTheWindowRecords) {
    QmDispPubVars a, b, none;
    a.appInit();
    b.appInit();
    b.curVu = &b.win->views[3];
    b = none;
    EXPECT_EQ(b.curVu, &b.win->views[3]);
    // Points into the record of a set that does have one, so the null expected below must come
    // from the assignment and not from construction.
    none.curVu = &a.win->views[1];
    none = a;
    EXPECT_EQ(none.curVu, nullptr);
    a.appExit();
    b.appExit();
}

TEST(DisplayVars, PrivateDocExitTwiceDeletesNothingTheSecondTime) {
    QmDispPriVars p;
    // Targets in two different rows, so docExit has to walk both dimensions of the array.
    p.rtEcho[0][1] = new QM::OSR::RTColorF(2, 2);
    p.rtEcho[1][5] = new QM::OSR::RTColorF(2, 2);
    p.dropShadow = new QM::OSR::RTColor(2, 2);
    p.depth[1] = new QM::OSR::RTDepth(2, 2);
    p.docExit();
    EXPECT_EQ(p.rtEcho[0][1], nullptr);
    EXPECT_EQ(p.rtEcho[1][5], nullptr);
    EXPECT_EQ(p.dropShadow, nullptr);
    EXPECT_EQ(p.depth[1], nullptr);
    p.docExit();
}

TEST(DisplayVars, PrivateCopyKeepsOwnTargetsAndMoveTakesThemOver) {
    {
        QmDispPriVars a, b;
        a.vuWord = 7;
        a.hist[3].top = 2;
        a.dropShadow = new QM::OSR::RTColor(2, 2);
        a.layerMgr = new LayerManager;
        // The copy target already owns a drop shadow. This shows that copying neither replaces nor
        // deletes it, while the later move does delete it.
        auto* own = new QM::OSR::RTColor(2, 2);
        b.dropShadow = own;
        b = a;
        EXPECT_EQ(b.vuWord, 7);
        EXPECT_EQ(b.hist[3].top, 2);
        EXPECT_EQ(b.dropShadow, own) << "a copy shares no target";
        EXPECT_EQ(b.layerMgr, nullptr);
        // Remembered before the move, because a no longer holds the pointer afterwards.
        QM::OSR::RTColor* moved = a.dropShadow;
        b = std::move(a);
        EXPECT_EQ(b.dropShadow, moved) << "the target's own is deleted, the source's taken";
        EXPECT_EQ(a.dropShadow, nullptr);
        EXPECT_NE(b.layerMgr, nullptr);
        EXPECT_EQ(a.layerMgr, nullptr);
        // Only b needs the exit call: after the move it holds both the target and the layer
        // manager, and a holds neither.
        b.docExit();
    }
}

TEST(PlnHi, CopiesCopyTheItemsAndMovesLeaveTheSourceEmpty) {
    PlnHiAnalyz a;
    a.items.emplace_back(1.5);
    a.items.emplace_back(2.5);
    a.mode = 3;
    PlnHiAnalyz copy(a);
    EXPECT_EQ(copy.items.size(), 2u);
    EXPECT_EQ(a.items.size(), 2u);
    PlnHiAnalyz moved(std::move(a));
    EXPECT_EQ(moved.items.size(), 2u);
    EXPECT_EQ(moved.mode, 3);
    // Reading the moved-from object is intended here: an empty item list is a promise of the type,
    // checked for move construction and, further down, for move assignment.
    EXPECT_TRUE(a.items.empty());
    PlnHiAnalyz target;
    // The target starts with one item to show that assignment replaces the list: the size becomes
    // 2, not 3.
    target.items.emplace_back(9.0);
    target = std::move(moved);
    EXPECT_EQ(target.items.size(), 2u);
    EXPECT_EQ(target.items[1].value, 2.5);
    EXPECT_TRUE(moved.items.empty());
    PlnHiAnalyz::Item it(4.0);
    EXPECT_EQ(it.on, 1);
    EXPECT_EQ(it.a, 0);
    EXPECT_EQ(it.b, 0);
}

TEST(ByteTable, FillsTenRangesFromFifteenDownToOne) {
    struct Range {
        int from, to;
        u8 value;
    };
    // Both bounds are inclusive. The first range has 19 entries and the other nine have 18, which
    // makes 181 entries, 0 to 180. The values do not fall evenly: 14, 13, 11, 7 and 3 are skipped.
    const Range ranges[] = {{0, 18, 15},    {19, 36, 12},   {37, 54, 10},   {55, 72, 9},    {73, 90, 8},
                            {91, 108, 6},   {109, 126, 5},  {127, 144, 4},  {145, 162, 2},  {163, 180, 1}};
    u8 table[kByteTableSize];
    // 0xEE is none of the expected values, so an entry the fill does not reach fails the
    // comparison.
    std::memset(table, 0xEE, sizeof table);
    dspFillByteTable(table);
    for (const Range& r : ranges)
        for (int i = r.from; i <= r.to; ++i) EXPECT_EQ(table[i], r.value) << "entry " << i;
}

TEST(DispGlobal, SetsTheDefaultsOfTheExportedGlobals) {
    // Every group gets a value unlike its default first, so that the checks prove LuDispGlobal
    // writes it.
    LgVisualEnv.sw[5] = 9;
    LgVisualDbgEnv.last = 4;
    LgPlotParam.plotRotation = 90;
    LgPlotArea[2] = 3;
    LgDspPixelData[2] = 8;
    LgIdentMat.m[0][3] = 5;
    Lg3DRotationCenter[1] = 2;
    std::memset(QmDispPubVars::get()->byteTable, 0, kByteTableSize);
    EXPECT_EQ(LuDispGlobal(), 0);
    const u8 visual[24] = {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 2, 1, 1, 1, 1, 0, 0};
    EXPECT_EQ(std::memcmp(LgVisualEnv.sw, visual, 24), 0);
    EXPECT_EQ(LgVisualEnv.last, 1);
    const u8 dbg[8] = {0, 0, 0, 1, 1, 0, 0, 0};
    EXPECT_EQ(std::memcmp(LgVisualDbgEnv.sw, dbg, 8), 0);
    EXPECT_EQ(LgVisualDbgEnv.one, 1);
    EXPECT_EQ(LgVisualDbgEnv.last, 0);
    EXPECT_EQ(LgPlotParam.plotRotation, 0);
    EXPECT_EQ(LgPlotArea[2], 0.0f);
    EXPECT_EQ(LgDspPixelData[2], 0);
    EXPECT_TRUE(isIdentity(LgIdentMat));
    EXPECT_EQ(Lg3DRotationCenter[1], 0.0f);
    // The first and last entries show that the table of the current set was filled over its whole
    // span.
    EXPECT_EQ(QmDispPubVars::get()->byteTable[180], 1);
    EXPECT_EQ(QmDispPubVars::get()->byteTable[0], 15);
}

TEST(DispGlobal, RepeatResetsTheVisualSwitchesAndHostWordsOnly) {
    QmDispPubVars* p = QmDispPubVars::get();
    LgVisualEnv.sw[kVisDropShadowDisp] = 1;
    LgVisualDbgEnv.sw[kDbgFrameTiming] = 1;
    p->frame.hostWord = 6;
    p->hostWords[0] = 1;
    p->hostWords[2] = 3;
    p->frame.widget = 4;
    LgPlotParam.plotClip = 1;
    LgDspPixelData[0] = 2;
    // Entry 10 lies in the first range, which a refill would set to 15; 99 surviving shows that
    // the repeat call does not refill the table.
    p->byteTable[10] = 99;
    LuDispGlobalRepeat();
    EXPECT_EQ(LgVisualEnv.sw[kVisDropShadowDisp], 0);
    EXPECT_EQ(LgVisualDbgEnv.sw[kDbgFrameTiming], 0);
    EXPECT_EQ(p->frame.hostWord, 0);
    EXPECT_EQ(p->hostWords[0] | p->hostWords[2], 0);
    EXPECT_EQ(p->frame.widget, 4);
    EXPECT_EQ(LgPlotParam.plotClip, 1);
    EXPECT_EQ(LgDspPixelData[0], 2);
    EXPECT_EQ(p->byteTable[10], 99);
    // These outlive the test and the repeat call does not reset them, so later tests would see the
    // changed values.
    p->frame.widget = 1;
    LgPlotParam.plotClip = 0;
    LgDspPixelData[0] = 0;
}

}  // namespace

namespace {

TEST(EchoTargets, ReleaseByNameDeletesThatEnvironmentsTargetsAndWords) {
    diEnvCreate("EchoDoc");
    QmDispPriVars* doc = QmDispPriVars::get("EchoDoc");
    QmDispPriVars* cur = QmDispPriVars::get();
    // get() falls back to the current environment for an unknown name. Had the creation failed,
    // both pointers would be equal and the test could not tell the two environments apart.
    ASSERT_NE(doc, cur);
    doc->rtEcho[0][0] = new QM::OSR::RTColorF(2, 2);
    doc->rtEcho[1][5] = new QM::OSR::RTColorF(2, 2);
    // The texture word belongs to the public set and the target to the private one. They share
    // their indices, and a release must clear both.
    QmDispPubVars::get("EchoDoc")->osr.rtEchoTex[1][5] = 9;
    auto* mine = new QM::OSR::RTColorF(2, 2);
    cur->rtEcho[0][3] = mine;
    QmDispPubVars::get()->osr.rtEchoTex[0][3] = 4;
    QmDispPriVars::releaseEchoTargets("EchoDoc");
    EXPECT_EQ(doc->rtEcho[0][0], nullptr);
    EXPECT_EQ(doc->rtEcho[1][5], nullptr);
    EXPECT_EQ(QmDispPubVars::get("EchoDoc")->osr.rtEchoTex[1][5], 0u);
    EXPECT_EQ(cur->rtEcho[0][3], mine);
    diRTEchoDel();   // the current environment's
    EXPECT_EQ(cur->rtEcho[0][3], nullptr);
    EXPECT_EQ(QmDispPubVars::get()->osr.rtEchoTex[0][3], 0u);
    diRTEchoDel();   // twice is harmless
    // No fixture cleans up here, so the environment has to be removed by hand.
    diEnvDelete("EchoDoc");
}

}  // namespace
