// The retained scene on a recording device: ids, the tree's shape, removal and the order in
// which a render visits the nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PkDi/Module.h"
#include "PkDi/SceneManager.h"
#include "disp/QmDispVars.h"
#include "disp/frame.h"
#include "disp/gllevel.h"
#include "disp/matstack.h"
#include "disp/scene.h"
#include "disp/shaders.h"
#include "disp/callbacks.h"
#include "disp/devices.h"
#include "recorder.h"
#include "reset_globals.h"
#include "tables_fixture.h"
#include "test_env.h"
#include "tri_set.h"

namespace {

// The translation sits in the fourth column of each row, so shift(5) puts 5 in m[0][3], the cell
// that noteShift reads back.
_Dmatrix3 shift(double x) { return _Dmatrix3{0, {0, 0, 0}, {{1, 0, 0, x}, {0, 1, 0, 0}, {0, 0, 1, 0}}}; }

// Only x1 and x2 are set and the rest stays zero. The recorder shows x1 as pts[0], so x serves as
// a label that tells which line was drawn.
Dline3Rec line(float x) {
    Dline3Rec r{};
    r.x1 = x;
    r.x2 = x + 1;
    return r;
}

// The object matrix's x translation at each recorded line, and the recorded slots.
std::vector<double>& shiftsAtLines() {
    // A function-local static outlives the single test, so SetUp has to clear it.
    static std::vector<double> v;
    return v;
}
// The matrix is read while the draw call is running, because a render pops it again and afterwards
// only the host's matrix would be seen.
void noteShift(const rec::Call& c) {
    if (c.slot == "entLine3") shiftsAtLines().push_back(QmDispPubVars::get()->mat.obj.m[0][3]);
}

// Builds a fresh scene for every test and replaces only the device slots named in SetUp with
// recording ones. A test then renders and compares the recorded calls, or the shifts that
// noteShift collected, with what the tree's shape calls for.
class SceneTest : public ::testing::Test {
protected:
    // The module is taken down before it is started, so that the scene holds just its root and the
    // ids begin at 2 again. The tests compare literal ids and would fail on nodes left by an
    // earlier test.
    void SetUp() override {
        disptest::resetGlobals();
        diModExit();
        ASSERT_TRUE(diModInit());
        diInitMatStk();
        rec::reset();
        auto* pub = QmDispPubVars::get();
        rec::install<0>(pub->dev.dev, {"devSetAttrib"});
        rec::installEnt<0>(pub->dev.ent, {"entLine3"});
        shiftsAtLines().clear();
        rec::onCall() = noteShift;
    }
    void TearDown() override {
        // The hook is shared by the whole test program, so it is taken off here; otherwise
        // noteShift would go on running for tests that follow.
        rec::onCall() = nullptr;
        diModExit();
    }
    PkDi::SceneManager& scene() { return PkDi::Module::sceneMan(); }
    std::vector<std::string> slots() { return rec::slots(); }
};

// The root has id 1, so the first node gets 2. After 3 is freed the next node takes 3 instead of
// 5, but it is appended as the last child: the root's children are then 2, 4, 3, and sibling order
// does not follow the ids.
TEST_F(SceneTest, IdsStartAfterTheRootAndFreedIdsAreReusedFirst) {
    const Dline3Rec l = line(0);
    EXPECT_EQ(diAddLine3(0, &l), 2);
    EXPECT_EQ(diAddLine3(0, &l), 3);
    EXPECT_EQ(diAddLine3(0, &l), 4);
    EXPECT_EQ(diRemoveNode(3), 1);
    EXPECT_EQ(scene().node(3), nullptr);
    EXPECT_EQ(diAddLine3(0, &l), 3);
    ASSERT_EQ(scene().root()->children.size(), 3u);
    EXPECT_EQ(scene().root()->children.back()->id, 3);
}

TEST_F(SceneTest, AParentNamingNoNodeIsTheRoot) {
    const Dline3Rec l = line(0);
    const _Dmatrix3 m = shift(1);
    const int t = diAddTransform(0, &m);
    for (int parent : {999, -4, 0}) {
        const int id = diAddLine3(parent, &l);
        EXPECT_EQ(scene().node(id)->parent, scene().root()) << parent;
    }
    // The counterpart to the loop above: an id that names a living transform is taken as the
    // parent.
    const int child = diAddLine3(t, &l);
    EXPECT_EQ(scene().node(child)->parent, scene().node(t));
}

// Both lines see a shift of 5. A push for each child without a pop between would give 5 and 10,
// and a pop after the first child would give 5 and 0. The attribute node is a later sibling of the
// transform, so it is reached after the transform's whole subtree.
TEST_F(SceneTest, ATransformPushesOnceForItsWholeSubtreeAndChildrenDrawFirst) {
    const _Dmatrix3 m = shift(5);
    const int t = diAddTransform(0, &m);
    const Dline3Rec a = line(1), b = line(2);
    diAddLine3(t, &a);
    diAddLine3(t, &b);
    DwireAt at{};
    at.red = 200;
    diAddWireAt(0, &at);
    EXPECT_EQ(diRenderNode(0), 1);
    EXPECT_EQ(slots(), (std::vector<std::string>{"entLine3", "entLine3", "devSetAttrib"}));
    EXPECT_EQ(shiftsAtLines(), (std::vector<double>{5, 5}));
    EXPECT_EQ(rec::calls()[0].pts[0], 1.0f);
    EXPECT_EQ(rec::calls()[1].pts[0], 2.0f);
    EXPECT_EQ(rec::calls()[2].wire.red, 200);
    // Popped once: the host's matrix is back, and the stack is empty again.
    EXPECT_EQ(QmDispPubVars::get()->mat.obj.m[0][3], 0.0);
    EXPECT_EQ(QmDispPubVars::get()->mat.depth, 0);
}

TEST_F(SceneTest, TheLineRecordIsMarkedBeforeItIsDrawn) {
    Dline3Rec l = line(0);
    // The first byte is cleared so that the 1 found in the drawn record can't have come from the
    // caller.
    reinterpret_cast<u8*>(&l)[0] = 0;
    diAddLine3(0, &l);
    diRenderNode(0);
    ASSERT_EQ(rec::calls().size(), 1u);
    EXPECT_EQ(rec::calls()[0].a, 0);
    EXPECT_EQ(static_cast<const u8*>(rec::calls()[0].p)[0], 1);
}

// The tree is root(t1(t2(l0), l1), t3(l2), l3). Visiting subtrees first and siblings in the order
// they were added gives l0, l1, l2, l3, which are the x values 0 to 3.
TEST_F(SceneTest, DeepTreesRenderInOrderWithoutRecursion) {
    // A chain below two siblings: every node's subtree before the node itself.
    const Dline3Rec l0 = line(0), l1 = line(1), l2 = line(2), l3 = line(3);
    // A zero shift is enough here, since only the order of the lines is compared and not where
    // they land.
    const _Dmatrix3 m = shift(0);
    const int t1 = diAddTransform(0, &m);
    const int t2 = diAddTransform(t1, &m);
    diAddLine3(t2, &l0);
    diAddLine3(t1, &l1);
    const int t3 = diAddTransform(0, &m);
    diAddLine3(t3, &l2);
    diAddLine3(0, &l3);
    diRenderNode(0);
    std::vector<float> xs;
    for (const auto& c : rec::calls()) xs.push_back(c.pts[0]);
    EXPECT_EQ(xs, (std::vector<float>{0, 1, 2, 3}));
    // Rendering a second time follows the same path.
    rec::calls().clear();
    diRenderNode(0);
    EXPECT_EQ(rec::calls().size(), 4u);
}

// Rendering starts at the node given, so its earlier sibling under the same parent must not appear
// among the calls.
TEST_F(SceneTest, ALeafRendersItselfOnly) {
    const Dline3Rec a = line(1), b = line(2);
    diAddLine3(0, &a);
    const int leaf = diAddLine3(0, &b);
    diRenderNode(leaf);
    ASSERT_EQ(rec::calls().size(), 1u);
    EXPECT_EQ(rec::calls()[0].pts[0], 2.0f);
}

// Ids 0 and 1 both stand for the whole scene. The second round adds nodes to the scene that the
// first one emptied, which shows that the root kept is still usable.
TEST_F(SceneTest, RemovingZeroOrTheRootEmptiesTheSceneAndKeepsTheRoot) {
    for (int id : {0, 1}) {
        const Dline3Rec l = line(0);
        const _Dmatrix3 m = shift(1);
        const int t = diAddTransform(0, &m);
        diAddLine3(t, &l);
        EXPECT_EQ(diRemoveNode(id), 1);
        ASSERT_NE(scene().root(), nullptr);
        EXPECT_EQ(scene().root()->id, 1);
        EXPECT_TRUE(scene().root()->children.empty());
        diRenderNode(0);
        EXPECT_TRUE(rec::calls().empty());
    }
}

// The return value is 1 even when nothing is removed, so it can't tell a caller whether the id was
// known. The child count is what proves that the scene was left alone.
TEST_F(SceneTest, AStaleOrUnknownIdRemovesNothing) {
    const Dline3Rec l = line(0);
    diAddLine3(0, &l);
    const int gone = diAddLine3(0, &l);
    diRemoveNode(gone);
    for (int id : {gone, 50, -3}) {
        EXPECT_EQ(diRemoveNode(id), 1);
        EXPECT_EQ(scene().root()->children.size(), 1u) << id;
    }
}

// Freed ids come back last in, first out. Removing node 2 with children 3 and 4 behaves as if 3, 4
// and 2 were put on a stack in that order, so they are handed out as 2, 4, 3.
TEST_F(SceneTest, RemovingASubtreeFreesEveryIdAndUnlinksItFromItsParent) {
    const Dline3Rec l = line(0);
    const _Dmatrix3 m = shift(1);
    const int t = diAddTransform(0, &m);   // 2
    diAddLine3(t, &l);                     // 3
    diAddLine3(t, &l);                     // 4
    const int keep = diAddLine3(0, &l);    // 5
    diRemoveNode(t);
    ASSERT_EQ(scene().root()->children.size(), 1u);
    EXPECT_EQ(scene().root()->children[0]->id, keep);
    // The removed node's own id comes back first, then its children's in reverse.
    EXPECT_EQ(diAddLine3(0, &l), 2);
    EXPECT_EQ(diAddLine3(0, &l), 4);
    EXPECT_EQ(diAddLine3(0, &l), 3);
    // The freed ids are used up by now, so numbering goes on after 5, the highest id given so far.
    EXPECT_EQ(diAddLine3(0, &l), 6);
}

// The stack takes 20 pushes in all and the chain asks for 21, so at least one is refused. With a
// hostDepth of 1, say, 19 are taken and the line lands at 7 + 19 = 26. A pop for a refused push
// would remove an entry of the host, which the two last checks would show as a wrong matrix or
// depth.
TEST_F(SceneTest, ARefusedPushDoesNotPopTheHostsMatrix) {
    const _Dmatrix3 host = shift(7);
    ASSERT_EQ(diMatSetAct(&host), 0);
    const i32 hostDepth = QmDispPubVars::get()->mat.depth;
    const _Dmatrix3 m = shift(1);
    int parent = 0;
    for (int i = 0; i < 21; ++i) parent = diAddTransform(parent, &m);
    const Dline3Rec l = line(0);
    diAddLine3(parent, &l);
    diRenderNode(0);
    // The stack filled up: every push it took shifted the line, the rest were refused.
    EXPECT_EQ(shiftsAtLines(), (std::vector<double>{7.0 + (20 - hostDepth)}));
    EXPECT_EQ(QmDispPubVars::get()->mat.obj.m[0][3], 7.0);
    EXPECT_EQ(QmDispPubVars::get()->mat.depth, hostDepth);
}

// A chain far deeper than the matrix stack: the full stack is reported once a render, and
// the chain is rendered and removed without recursion.
TEST_F(SceneTest, ADeepChainReportsAFullStackOnceARenderAndIsRemovedWithoutRecursion) {
    const _Dmatrix3 m = shift(1);
    // With one call frame for each level, a chain this long would be likely to exhaust an ordinary
    // thread stack, both in the render and in the removal.
    constexpr int kDepth = 200000;
    int parent = 0;
    for (int i = 0; i < kDepth; ++i) parent = diAddTransform(parent, &m);
    const Dline3Rec l = line(0);
    diAddLine3(parent, &l);
    disptest::ErrorLog log;
    diRenderNode(0);
    // Of the 200000 pushes 20 are taken and 199980 refused, yet a single message is logged.
    EXPECT_EQ(log.count(113, "Disp"), 1);
    EXPECT_EQ(shiftsAtLines(), (std::vector<double>{20.0}));
    EXPECT_EQ(QmDispPubVars::get()->mat.depth, 0);
    diRenderNode(0);
    EXPECT_EQ(log.count(113, "Disp"), 2) << "once again for the next render";
    EXPECT_EQ(shiftsAtLines(), (std::vector<double>{20.0, 20.0}));
    // Node 2 is the first transform made and so the top of the chain; removing it takes the whole
    // chain and the line along.
    EXPECT_EQ(diRemoveNode(2), 1);
    EXPECT_TRUE(scene().root()->children.empty());
    EXPECT_EQ(diAddLine3(0, &l), 2) << "the chain's top id comes back first";
}

// A frame draws the scene after its scene callback.
std::vector<std::string>& frameLog() {
    static std::vector<std::string> v;
    return v;
}
// Stands in the log for the moment at which the frame calls the host's scene callback.
i32 sceneCallback(i32) {
    frameLog().push_back("scene");
    return 0;
}

class SceneFrame : public TablesTest {};

TEST_F(SceneFrame, TheSceneIsDrawnByTheFrameAfterTheSceneCallback) {
    // The module is started anew so that the scene holds nothing but the line added below.
    diModExit();
    ASSERT_TRUE(diModInit());
    diSetDspDev(kDspDevScreen);
    rec::install<0>(dev());
    rec::installEnt<0>(ent(), {"entLine3"});
    const Dline3Rec l = line(0);
    diAddLine3(0, &l);
    frameLog().clear();
    // Other recorded slots are left out of the log, so that it shows just the order of the
    // callback and the line.
    rec::onCall() = [](const rec::Call& c) {
        if (c.slot == "entLine3") frameLog().push_back(c.slot);
    };
    // The cast only carries the pointer through the general callback type. It must be called as a
    // function that takes and returns an i32, since a call through another type is undefined.
    diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(sceneCallback), 0, 0);
    diDrawWorld();
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"scene", "entLine3"}));
    diModExit();
}

}  // namespace

namespace {

// Below the buffer levels a triangle set keeps its own copy of the caller's record and draws
// it through the entity table; no GL object is made.
TEST_F(SceneTest, WithoutBuffersATriangleSetDrawsItsOwnCopy) {
    // The switch has to be off before the node is made, because the node's buffer is checked right
    // after diAddTriSet.
    LgVBODisp = 0;
    rec::installEnt<0>(QmDispPubVars::get()->dev.ent, {"entTriStrip3"});
    float pos[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    float nrm[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    const float colours[12] = {};
    i32 runs[5] = {4, 0, 1, 2, 3};
    DtriSet r = disptest::faceRecord(1, 4, runs, pos, nrm);
    r.colors = colours;
    const int id = diAddTriSet(0, &r);
    auto* node = static_cast<PkDi::TriSet*>(scene().node(id));
    EXPECT_EQ(node->buffer(), nullptr);
    // The caller's arrays may go once the node is made.
    pos[3] = 99;
    // With the run length overwritten as well, a node that still pointed at the caller's index
    // array would show 0 instead of 4 below.
    runs[0] = 0;
    diRenderNode(id);
    ASSERT_EQ(slots(), (std::vector<std::string>{"entTriStrip3"}));
    EXPECT_EQ(rec::calls()[0].b, 0) << "drawn by id 0";
    const auto* drawn = static_cast<const DtriSet*>(rec::calls()[0].p);
    EXPECT_NE(drawn->verts, static_cast<const void*>(pos));
    EXPECT_EQ(static_cast<const float*>(drawn->verts)[3], 1.0f);
    EXPECT_EQ(reinterpret_cast<const i32*>(drawn->index)[0], 4);
    EXPECT_EQ(static_cast<const float*>(drawn->normals)[2], 1.0f);
    // The caller did hand in colours, so the null pointer shows that the copy drops them.
    EXPECT_EQ(drawn->colors, nullptr) << "a buffer keeps no colours either";
    EXPECT_EQ(drawn->texCoords, nullptr);
    EXPECT_EQ(diRemoveNode(id), 1);
}

}  // namespace
