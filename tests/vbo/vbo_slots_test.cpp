/*
 * Checks the buffer slot list, the group limit, matrix comparison and the module-wide clears.
 * Probes take the place of real buffers: each raises the fixture's counter when it dies and gives
 * a fixed answer when drawn, so deletion and drawing show up as plain integers. LgVBODisp gates
 * drawing and single deletion but not the list clear, and the tests switch it by hand, so the
 * fixture restores it.
 */
#include "vbo/vbo_slots.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "PkDi/BufferManager.h"
#include "PkDi/Context.h"
#include "PkDi/Module.h"
#include "disp/globals.h"
#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "disp/vbo.h"
#include "reset_globals.h"

namespace {

class Probe : public PkDi::VertexBuffer {
public:
    Probe(int* deaths, int answer, bool throws = false) : deaths_(deaths), answer_(answer), throws_(throws) {}
    // Counts through a pointer because the probe itself is gone when a test looks; the counter
    // must outlive every probe.
    ~Probe() override { ++*deaths_; }
    int draw() override {
        if (throws_) throw std::runtime_error("draw");
        return answer_;
    }

private:
    int* deaths_;
    int answer_;
    bool throws_;
};

class Slots : public ::testing::Test {
protected:
    void SetUp() override {
        disptest::resetGlobals();
        vbo_ = LgVBODisp;
        LgVBODisp = 1;
        QmDispPubVars::get()->dev.dev.kind = 0;
    }
    void TearDown() override {
        // The list holds raw pointers, so the probes left in it are deleted here, while the
        // counter they write to still exists.
        diVBOListClear(list);
        LgVBODisp = vbo_;
        disptest::resetGlobals();
    }
    DvboList list;
    int deaths = 0;
    i32 vbo_ = 0;
};

TEST_F(Slots, HandlesCountDownAndBadIndicesDoNothing) {
    // Each call appends an empty entry and answers the complement of its index: index 0 gives -1,
    // index 1 gives -2.
    EXPECT_EQ(diVBOListIdx(list), -1);
    EXPECT_EQ(diVBOListIdx(list), -2);
    list[1] = new Probe(&deaths, 7);
    // With two entries, 5 lies past the end and -1 below the start; neither may reach the probe at
    // index 1.
    diVBOListDel(5, list);
    diVBOListDel(-1, list);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(diVBOListDraw(~-2, list), 7) << "the complement of the handle";
    EXPECT_EQ(diVBOListDraw(0, list), 0) << "an empty entry";
    EXPECT_EQ(diVBOListDraw(2, list), 0);
    EXPECT_EQ(diVBOListDraw(-1, list), 0);
    diVBOListDel(1, list);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(list.size(), 2u) << "the list does not shrink";
    EXPECT_EQ(list[1], nullptr);
}

TEST_F(Slots, DrawIsGatedAndSwallowsExceptions) {
    diVBOListIdx(list);
    diVBOListIdx(list);
    list[0] = new Probe(&deaths, 3);
    list[1] = new Probe(&deaths, 3, true);
    EXPECT_EQ(diVBOListDraw(1, list), 0) << "a throwing draw";
    EXPECT_EQ(diVBOSkipDraw(), 0);
    QmDispPubVars::get()->dev.dev.kind = 5;
    EXPECT_EQ(diVBOSkipDraw(), 1) << "the extents device measures in immediate mode";
    EXPECT_EQ(diVBOListDraw(0, list), 0);
    QmDispPubVars::get()->dev.dev.kind = 0;
    LgVBODisp = 0;
    EXPECT_EQ(diVBOSkipDraw(), 1);
    EXPECT_EQ(diVBOListDraw(0, list), 0);
    diVBOListDel(0, list);
    EXPECT_EQ(deaths, 0) << "buffers off: nothing is deleted";
    diVBOListClear(list);
    EXPECT_EQ(deaths, 2);
    EXPECT_TRUE(list.empty());
}

TEST_F(Slots, GroupsAreFullPastAMillionFloats) {
    // The limit itself still fits; only the first float beyond it makes the group full.
    EXPECT_EQ(diVBOGroupFull(1000000), 0);
    EXPECT_EQ(diVBOGroupFull(1000001), 1);
}

TEST_F(Slots, MatrixEqualityNeedsEqualFlags) {
    _Dmatrix3 a = LgIdentMat, b = LgIdentMat;
    EXPECT_EQ(diMatrixEqual(&a, &b), 1);
    // The two offsets bracket the comparison's tolerance: 5e-13 passes as equal and 2e-12 does
    // not.
    b.m[1][3] = 5e-13;
    EXPECT_EQ(diMatrixEqual(&a, &b), 1);
    b.m[1][3] = 2e-12;
    EXPECT_EQ(diMatrixEqual(&a, &b), 0);
    b = a;
    b.ident = 0;
    EXPECT_EQ(diMatrixEqual(&a, &b), 0) << "equal values, different flags";
}

TEST_F(Slots, ModuleClearsWithBuffersOffChangeNothing) {
    diModInit();
    PkDi::Context ctx;
    ctx.makeCurrent();
    PkDi::Module::bufMan().insert("doc", 1, new Probe(&deaths, 1));
    diVBOLineList().push_back(new Probe(&deaths, 1));
    QmDispPubVars* pub = QmDispPubVars::get();
    // A marker value: if a clear ran despite the switch, it would be overwritten by kLimMaxEmpty.
    pub->lim.gaussMax = 3.0;
    LgVBODisp = 0;
    LgVBOPartDisp = 0;
    diVBOInit();
    diVBOClear();
    diVBOClearFile("doc");
    diVBOClearAll();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(pub->lim.gaussMax, 3.0);
    EXPECT_EQ(LgVBOPartDisp, 0);
    EXPECT_EQ(LgVBOID_Sphere_Standard, 0);

    LgVBODisp = 1;
    pub->lim.stored = {0, 1, 0, 1, 0, 1};
    diVBOClearFile("doc");
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(pub->lim.stored.xmin, 1e12f) << "the display limits emptied";
    PkDi::Module::bufMan().insert("doc", 1, new Probe(&deaths, 1));
    // One probe died with its file; the reinserted one and the one in the line list bring the
    // count to 3.
    diVBOClearAll();
    EXPECT_EQ(deaths, 3) << "the line list and the registry";
    EXPECT_TRUE(diVBOLineList().empty());
    EXPECT_EQ(pub->lim.gaussMax, kLimMaxEmpty);
    EXPECT_EQ(LgVBOPartDisp, 1);
    EXPECT_EQ(pub->frame.vboReset, 1);
    diVBOInit();
    EXPECT_EQ(LgVBOID_Arrow_Standard, -1);
    EXPECT_EQ(LgVBOID_Sphere_Standard, -14);
    diModExit();
}

}  // namespace
