// Device switches and draw spaces: what the device and entity tables hold after each
// sequence of switches. Devices whose own entries come later are stood in for by
// recorders: after the library selects the device, recorders tagged with the device take
// the slots that device writes, so the table shows which slots the next switch keeps.
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "disp/devices.h"
#include "disp/env.h"
#include "tables_fixture.h"
#include "test_env.h"

namespace {

enum Tag { S, P, V, X, H, E, M };

// Slots left out of this list keep whatever the device before put there: after screen then pick,
// devLine2 reads P while devObjLine3 still reads S.
const std::set<std::string> kPickSlots = {
    "devLoadMatrix", "devPushMatrix", "devPopMatrix", "devResetMatrix", "devSetView", "devSetAttrib",
    "devSetLight", "devSetFaceAttrib", "devClearView", "devClearScreen", "devPoints2", "devLine2",
    "devPolyline2", "devPrimitive2", "devPolygon2", "devText2", "devMarker2", "devLineDev",
    "devPolylineDev", "devObjText3", "devHierPline3", "devTextureQuad2"};
// The pick list without devPrimitive2 and devObjText3, so after this device those two slots still
// hold the entries of the device before it.
const std::set<std::string> kPickVarSlots = {
    "devLoadMatrix", "devPushMatrix", "devPopMatrix", "devResetMatrix", "devSetView", "devSetAttrib",
    "devSetLight", "devSetFaceAttrib", "devClearView", "devClearScreen", "devPoints2", "devLine2",
    "devPolyline2", "devPolygon2", "devText2", "devMarker2", "devLineDev", "devPolylineDev",
    "devHierPline3", "devTextureQuad2"};
// Copied from kPickSlots during static initialization, which runs in order of declaration within a
// file, so this line has to stay below that list.
const std::set<std::string> kExtentSlots = kPickSlots;
// Shares no slot with kExtentSlots. These slots stay null when a pick device follows, because the
// pick list does not write them; only a device that takes every slot, such as the screen, fills
// them again.
const std::set<std::string> kExtentNullSlots = {
    "devPoints3", "devObjLine2", "devObjLine3", "devObjPolyline2", "devObjPolyline3", "devObjPrimitive2",
    "devObjPolygon2", "devFacetSet3", "devTriSet3", "devTriStrip3", "devTriStripWire3", "devFaceMode3",
    "devCircle2", "devCircle3", "devArc2", "devArc3", "devTriEdge3", "devCopyVerts3"};
// Unlike the pick list it holds devFacetSet3, but no matrix, light, primitive, object text or
// texture quad slot. Those stay with the earlier device.
const std::set<std::string> kPlotSlots = {
    "devSetView", "devSetAttrib", "devSetFaceAttrib", "devClearView", "devClearScreen", "devPoints2",
    "devLine2", "devPolyline2", "devPolygon2", "devText2", "devMarker2", "devLineDev", "devPolylineDev",
    "devFacetSet3", "devHierPline3"};

// The recording stand-in of a device: the slots its installer writes.
void standIn(int tag) {
    // The table is looked up on each call, so the recorders go into the environment that is
    // current at that moment.
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    switch (tag) {
    // No slot list is given here: the screen takes the whole table, even devSpare, which none of
    // the lists above names.
    case S: rec::install<S>(t); break;
    case P: rec::install<P>(t, kPickSlots); break;
    case V: rec::install<V>(t, kPickVarSlots); break;
    case X:
        rec::install<X>(t, kExtentSlots);
        rec::putNull(t, kExtentNullSlots);
        break;
    case H: rec::install<H>(t, kPlotSlots); break;
    case E: rec::install<E>(t, kPlotSlots); break;
    case M: {
        // A copy is extended, so that the shared plot list stays as it is for the H and E devices.
        std::set<std::string> emf = kPlotSlots;
        emf.insert("devPrimitive2");
        rec::install<M>(t, emf);
        break;
    }
    }
}

// One action of a sequence. The kind decides how value is read: a device code, a draw space, the
// screen-off switch or a timeout.
struct Step {
    enum Kind { Dev, Space, ScreenOff, Timeout } kind;
    i32 value;
    int standIn = -1;   // tag of the recording stand-in put in after a device switch
};
// Builds a step and switches nothing. The dev() without arguments in the test bodies is a
// different function, which gives the device table.
Step dev(i32 code, int tag = -1) { return {Step::Dev, code, tag}; }
Step space(i32 s) { return {Step::Space, s}; }
Step screenOff(i32 on) { return {Step::ScreenOff, on}; }
Step timeout(i32 t) { return {Step::Timeout, t}; }

// A sequence and the state expected once all its steps have run; nothing is compared between
// steps.
struct Row {
    const char* name;
    std::vector<Step> steps;
    // ScreenOff steps return nothing and leave the result of the step before them in place.
    i32 result;          // of the last step
    // After a refused switch these differ: code holds the refused number, while kind stays that of
    // the last device accepted. Code 7 after the screen gives code 7 and kind 0.
    i32 code, kind, space;
    std::vector<std::pair<const char*, const char*>> slots;   // slot, what it holds
    // Counts error 172 over the whole sequence, one for each refused switch: codes 6, 10 and -1 in
    // a row give 3.
    int errors172;
    i32 timeout;         // -1: not looked at
};

// Every row starts from the fixture's state, code -1, kind 0 and space -1, as the timeout rows
// show. Names must stay distinct even after their punctuation has been replaced, because they
// become test names.
const Row kRows[] = {
    {"screen then pick",
     {dev(0, S), dev(1, P)},
     0, 1, 1, 0,
     {{"devObjLine3", "S"}, {"devFacetSet3", "S"}, {"devCopyVerts3", "S"}, {"devSpare", "S"},
      {"devLine2", "P"}, {"devSetView", "P"}, {"devObjText3", "P"},
      {"entLine2", "drLine2"}, {"entLine3", "drLine3"}, {"entCube", "doCube"}, {"entMarker3", "doMarker3"},
      {"entTextureQuad3", "doTextureQuad3"}, {"entRect3", "drRect3"}, {"entTriStrip3UI", "doTriStrip3UI"},
      {"entTriEdge3", "drTriEdge3"}, {"entSphere", "drShpere3"}, {"entSpare", "null"}},
     0, -1},
    {"screen, extents, then pick",
     {dev(0, S), dev(5, X), dev(1, P)},
     0, 1, 1, 0,
     {{"devObjLine3", "null"}, {"devFacetSet3", "null"}, {"devCopyVerts3", "null"}, {"devTriEdge3", "null"},
      {"devSpare", "S"}, {"devLine2", "P"}, {"devSetAttrib", "P"}, {"devTextureQuad2", "P"},
      {"entLine2", "drLine2"}},
     0, -1},
    {"screen after extents takes every slot back",
     {dev(0, S), dev(5, X), dev(0, S)},
     0, 0, 0, 1,
     {{"devObjLine3", "S"}, {"devSpare", "S"}, {"devSetAttrib", "S"},
      {"entLine2", "doLine2"}, {"entRect3", "drRect3"}, {"entCube", "doCube"}},
     0, -1},
    {"pick variant keeps primitives and object text",
     {dev(0, S), dev(8, V)},
     0, 8, 8, 0,
     {{"devPrimitive2", "S"}, {"devObjText3", "S"}, {"devObjLine3", "S"}, {"devLine2", "V"},
      {"devHierPline3", "V"}},
     0, -1},
    {"code 4 takes device 4's space and is refused",
     {dev(0, S), dev(4)},
     1, 4, 0, 0,
     {{"devLine2", "S"}, {"devObjLine3", "S"}, {"entLine2", "drLine2"}, {"entCube", "doCube"}},
     1, -1},
    {"code 7 is refused and changes nothing but the code",
     {dev(0, S), dev(7)},
     1, 7, 0, 1,
     {{"devLine2", "S"}, {"entLine2", "doLine2"}},
     1, -1},
    {"codes 6, 10 and -1 are refused",
     {dev(0, S), dev(6), dev(10), dev(-1)},
     1, -1, 0, 1,
     {{"devLine2", "S"}, {"entLine2", "doLine2"}},
     3, -1},
    {"space 2 writes nothing, a later space 0 fills again",
     {dev(0, S), space(2)},
     0, 0, 0, 2,
     {{"entLine2", "doLine2"}},
     0, -1},
    {"space 0 after space 2",
     {dev(0, S), space(2), space(0)},
     0, 0, 0, 0,
     {{"entLine2", "drLine2"}, {"entRect3", "drRect3"}},
     0, -1},
    {"HP-GL/2 takes facets through doFacetSet3",
     {dev(0, S), dev(2, H)},
     0, 2, 2, 0,
     {{"entFacetSet3", "doFacetSet3"}, {"entLine2", "drLine2"}, {"devFacetSet3", "H"},
      {"devLoadMatrix", "S"}, {"devSetLight", "S"}, {"devPrimitive2", "S"}, {"devObjLine3", "S"}},
     0, -1},
    {"EPS takes facets through doFacetSet3",
     {dev(0, S), dev(3, E)},
     0, 3, 3, 0,
     {{"entFacetSet3", "doFacetSet3"}, {"devFacetSet3", "E"}, {"devPrimitive2", "S"}},
     0, -1},
    {"EMF takes facets and primitives",
     {dev(0, S), dev(9, M)},
     0, 9, 9, 0,
     {{"entFacetSet3", "doFacetSet3"}, {"devPrimitive2", "M"}, {"devTextureQuad2", "S"}},
     0, -1},
    {"a pick right after a plot device keeps doFacetSet3",
     {dev(0, S), dev(2, H), dev(1, P)},
     0, 1, 1, 0,
     {{"entFacetSet3", "doFacetSet3"}},
     0, -1},
    {"screen-drawing-off: null entities, object text off",
     {dev(0, S), screenOff(1), dev(5, X), dev(0)},
     0, 0, 0, 3,
     {{"entLine2", "null"}, {"entCube", "null"}, {"entMeasure", "null"}, {"entTriStrip3UI", "null"},
      {"entMkpBln", "drMkpBln"}, {"entCns2", "drCns2"}, {"entMarker3", "doMarker3"}, {"entRect3", "drRect3"},
      {"devObjText3", "null"}},
     0, -1},
    {"timeout -5 stores 0", {timeout(-5)}, 0, -1, 0, -1, {}, 0, 0},
    {"timeout 0 stores 0", {timeout(350), timeout(0)}, 0, -1, 0, -1, {}, 0, 0},
    {"timeout 350 stores 350", {timeout(350)}, 0, -1, 0, -1, {}, 0, 350},
};

class DeviceSwitch : public TablesTest, public ::testing::WithParamInterface<Row> {};

TEST_P(DeviceSwitch, SlotsAfterSequence) {
    const Row& row = GetParam();
    disptest::ErrorLog log;
    // No row expects -99, so a sequence that never sets a result fails the comparison.
    i32 result = -99;
    for (const Step& s : row.steps) {
        switch (s.kind) {
        case Step::Dev:
            result = diSetDspDev(s.value);
            // Has to follow the switch, since the recorders overwrite what the library just wrote.
            // A step without a tag leaves the library's own entries visible; the screen-off row
            // relies on this to see null in devObjText3.
            if (s.standIn >= 0) standIn(s.standIn);
            break;
        case Step::Space: result = diSetDspSpace(s.value); break;
        // Only sets the variable. It shows in the tables at the next device switch, where device 0
        // then ends in space 3 instead of 1.
        case Step::ScreenOff: pub()->screenOff = s.value; break;
        case Step::Timeout: result = diSetMotionTimeout(s.value); break;
        }
    }
    EXPECT_EQ(result, row.result);
    EXPECT_EQ(pub()->dev.devCode, row.code);
    EXPECT_EQ(dev().kind, row.kind);
    EXPECT_EQ(pub()->dev.drawSpace, row.space);
    for (const auto& [slot, holds] : row.slots) {
        std::string s = slot;
        // rfind with position 0 can match only at the start, which makes it a prefix test: names
        // beginning with dev are looked up in the device table, the others in the entity table.
        std::string got = s.rfind("dev", 0) == 0 ? rec::devSlot(dev(), s) : rec::entSlot(ent(), s);
        EXPECT_EQ(got, holds) << s;
    }
    EXPECT_EQ(log.count(172, "Disp"), row.errors172);
    if (row.timeout >= 0) {
        EXPECT_EQ(LgDmotionTimeout, row.timeout);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, DeviceSwitch, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             std::string n;
                             // Test names may hold only letters, digits and underscores, so
                             // "device 4's" becomes "device_4_s". The cast is needed because
                             // isalnum is undefined for negative char values.
                             for (const char* c = info.param.name; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

using DrawSpace = TablesTest;

TEST_F(DrawSpace, StartStateIsNullEntriesWithNoSpaceOrDevice) {
    EXPECT_EQ(pub()->dev.drawSpace, -1);
    EXPECT_EQ(pub()->dev.devCode, -1);
    EXPECT_EQ(dev().kind, 0);
    const i32 spaces[7] = {1, 0, 0, 0, 0, 0, 0};
    // Entry i is the space that device i switches to. Only device 0 has space 1, which is why the
    // screen rows end in space 1 and the other accepted devices in space 0.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(pub()->dev.devSpaces[i], spaces[i]) << i;
    EXPECT_EQ(diInqDevSpace(nullptr), 0);
    for (const char* s : {"devLoadMatrix", "devObjText3", "devCopyVerts3", "devSpare"})
        EXPECT_EQ(rec::devSlot(dev(), s), "null") << s;
    for (const char* s : {"entAnno", "entMeasure", "entMkpBln", "entRect3", "entSpare"})
        EXPECT_EQ(rec::entSlot(ent(), s), "null") << s;
    // Every start entry can be called.
    EXPECT_EQ(ent().entRect3(0, nullptr), 0);
    EXPECT_EQ(dev().devSpare(), 0);
}

// A repeated space returns early with 0 and does not refill the entity table, so entries changed
// by hand in between survive.
TEST_F(DrawSpace, SameSpaceTwiceWritesOnce) {
    diSetDspSpace(1);
    ent().entLine2 = diNullEntLine2;   // a mark the second call would overwrite
    EXPECT_EQ(diSetDspSpace(1), 0);
    EXPECT_EQ(rec::entSlot(ent(), "entLine2"), "null");
}

// Neither space fills the whole table. Space 0 does not write the solids, the texture quad or the
// marker, so those keep the do entries of space 1; space 1 in turn does not write entRect3, which
// keeps its dr entry.
TEST_F(DrawSpace, SpaceZeroKeepsTheDirectSolidsAndSpaceOneKeepsRect) {
    diSetDspSpace(1);
    diSetDspSpace(0);
    EXPECT_EQ(rec::entSlot(ent(), "entCube"), "doCube");
    EXPECT_EQ(rec::entSlot(ent(), "entPyramid"), "doPyramid");
    EXPECT_EQ(rec::entSlot(ent(), "entTextureQuad3"), "doTextureQuad3");
    EXPECT_EQ(rec::entSlot(ent(), "entMarker3"), "doMarker3");
    EXPECT_EQ(rec::entSlot(ent(), "entRect3"), "drRect3");
    diSetDspSpace(1);
    EXPECT_EQ(rec::entSlot(ent(), "entRect3"), "drRect3");
    EXPECT_EQ(rec::entSlot(ent(), "entLine2"), "doLine2");
    // Shaded edges are not drawn in space 0.
    diSetDspSpace(0);
    // The null record shows that this entry returns before it reads its argument.
    EXPECT_EQ(ent().entTriEdge3(1, nullptr), 0);
}

TEST_F(DrawSpace, NewEnvironmentStartsWithTheTablesItCopies) {
    diSetDspDev(kDspDevScreen);
    // Marks every slot, so that the ones pick leaves alone can be recognised in the copied table.
    rec::install<S>(dev());
    diSetDspDev(kDspDevPick);
    diEnvCreate("tables-copy");
    diEnvMakeCurrent("tables-copy");
    EXPECT_EQ(pub()->dev.devCode, 1);
    EXPECT_EQ(pub()->dev.drawSpace, 0);
    EXPECT_EQ(dev().kind, 1);
    EXPECT_EQ(rec::devSlot(dev(), "devObjLine3"), "S");
    EXPECT_EQ(rec::entSlot(ent(), "entCube"), "doCube");
    // Switching here leaves the default environment's tables alone.
    diSetDspDev(kDspDevExtent);
    // A null name makes the default environment current again, which has to happen before the
    // other one is deleted.
    diEnvMakeCurrent(nullptr);
    EXPECT_EQ(pub()->dev.devCode, 1);
    diEnvDelete("tables-copy");
}

}  // namespace
