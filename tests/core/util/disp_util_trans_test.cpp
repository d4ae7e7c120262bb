/*
 * Checks which entities diDrawTransCheck lets through in each drawing pass, and how
 * diHiliteColorFace derives a highlighted face record. The check returns 1 to hold an entity back
 * and 0 to draw it, from the pass kind and code, the device, the entity's transparency and the
 * host's answers. When it holds back a transparent entity for later, it also raises a pending flag
 * in the shared display state. Tests therefore set the pass first and clear the flags or the query
 * counter before they look at them again.
 */
#include <gtest/gtest.h>

#include "disp/util.h"
#include "disp/devices.h"
#include "host_table.h"

namespace {
using screentest::DispState;
using screentest::HostTable;

int gOptionCalls = 0;
// Answers 1 for code 9 alone, so a changed result shows that the check asked with that code.
i32 transparentQuery(i32 code) {
    ++gOptionCalls;
    return code == 9 ? 1 : 0;
}

class TransCheck : public DispState {
protected:
    void SetUp() override {
        DispState::SetUp();
        host.install();
    }
    void pass(i32 kind, i32 code) {
        pub->pass.passKind = kind;
        pub->pass.passCode = code;
    }
    HostTable host;
};

// Either condition is enough: the pick device draws in a pass that would otherwise hold the entity
// back, and kind 2 draws on the screen device too.
TEST_F(TransCheck, PickDeviceAndWirePassesDrawEverything) {
    pass(1, 1);
    pub->dev.devCode = kDspDevPick;
    EXPECT_EQ(diDrawTransCheck(50), 0);
    pub->dev.devCode = kDspDevScreen;
    pass(2, 15);
    EXPECT_EQ(diDrawTransCheck(50), 0);
    EXPECT_EQ(pub->trans.pending, 0);
}

TEST_F(TransCheck, OpaquePassDefersTransparentEntities) {
    pass(1, 1);
    EXPECT_EQ(diDrawTransCheck(0), 0);
    EXPECT_EQ(diDrawTransCheck(50), 1);
    EXPECT_EQ(pub->trans.pending, 1);
    EXPECT_EQ(pub->trans.facetsPending, 0);
    pass(3, 6);
    // Cleared by hand, so that the next call shows which flag it raises: kind 1 raises pending,
    // kind 3 raises facetsPending.
    pub->trans.pending = 0;
    EXPECT_EQ(diDrawTransCheck(50), 1);
    EXPECT_EQ(pub->trans.pending, 0);
    EXPECT_EQ(pub->trans.facetsPending, 1);
}

TEST_F(TransCheck, HostTransparencyDisplayDrawsTransparentInOpaquePass) {
    pass(1, 1);
    host.transDisplay = 1;
    EXPECT_EQ(diDrawTransCheck(50), 0);
    host.allTransparent = 1;  // but every entity transparent wins
    EXPECT_EQ(diDrawTransCheck(0), 1);
}

// The rule of the opaque pass is reversed here, and the host's noTransPass holds back even the
// transparent entity.
TEST_F(TransCheck, TransparentPassDrawsOnlyTransparent) {
    pass(1, 2);
    EXPECT_EQ(diDrawTransCheck(0), 1);
    EXPECT_EQ(diDrawTransCheck(50), 0);
    host.noTransPass = 1;
    EXPECT_EQ(diDrawTransCheck(50), 1);
}

TEST_F(TransCheck, PassesThatDrawAll) {
    for (i32 code : {3, 4, 7, 9, 13, 14}) {
        pass(1, code);
        EXPECT_EQ(diDrawTransCheck(0), 0) << code;
        EXPECT_EQ(diDrawTransCheck(80), 0) << code;
    }
    EXPECT_EQ(pub->trans.pending, 0);
}

TEST_F(TransCheck, HostQueryMakesEntitiesTransparent) {
    host.option(transparentQuery);
    pass(1, 1);
    EXPECT_EQ(diDrawTransCheck(0), 1);
    // In the transparent pass the query is asked only for an opaque entity.
    pass(1, 2);
    // The first check has already asked the query, so the count starts again here.
    gOptionCalls = 0;
    EXPECT_EQ(diDrawTransCheck(0), 0);
    EXPECT_EQ(gOptionCalls, 1);
    EXPECT_EQ(diDrawTransCheck(30), 0);
    EXPECT_EQ(gOptionCalls, 1);
}

TEST_F(TransCheck, HostFaceOverrideStandsForEveryFace) {
    DfaceDspAt face{};
    face.transparency = 80;
    host.overrideFace(&face);
    host.faceOverride = 1;
    pass(1, 1);
    // The entity itself is opaque; the 80 of the override record holds it back.
    EXPECT_EQ(diDrawTransCheck(0), 1);
    // The override transparency is stored while the override flag is set.
    pub->trans.overrideOn = 1;
    // The host keeps the address of the record, so this change is seen by the next check: 0
    // replaces the entity's own 60 and it is drawn.
    face.transparency = 0;
    EXPECT_EQ(diDrawTransCheck(60), 0);
    EXPECT_EQ(pub->trans.overrideTrans, 0);
    // Fast echo keeps the entity's own transparency.
    pub->trans.overrideOn = 0;
    // The record still says 0, yet the entity's 60 now decides and it is held back.
    pub->trans.fastEcho = 1;
    EXPECT_EQ(diDrawTransCheck(60), 1);
}

// Flags, shininess, transparency and the back colour are carried over. Diffuse goes from 20 to 70,
// specular drops to 0 and emission rises to 100, while the specular colour is taken from the front
// colour instead of the source's own 200s.
TEST(HiliteColorFace, CopiesAndBrightens) {
    DfaceDspAt src{};
    src.flags = 3;
    src.shininess = 12;
    src.transparency = 40;
    src.diffuse = 20;
    src.specular = 90;
    src.emission = 5;
    src.front = {10, 20, 30};
    src.back = {1, 2, 3};
    src.specColor = {200, 200, 200};
    DfaceDspAt dst{};
    EXPECT_EQ(diHiliteColorFace(&dst, &src), &dst);
    EXPECT_EQ(dst.flags, 3);
    EXPECT_EQ(dst.shininess, 12);
    EXPECT_EQ(dst.transparency, 40);
    EXPECT_EQ(dst.diffuse, 70);
    EXPECT_EQ(dst.specular, 0);
    EXPECT_EQ(dst.emission, 100);
    EXPECT_EQ(dst.back.b, 3);
    EXPECT_EQ(dst.specColor.r, 10);
    EXPECT_EQ(dst.specColor.g, 20);
    EXPECT_EQ(dst.specColor.b, 30);
}

}  // namespace

namespace {
using screentest::DispState;
using screentest::HostTable;

// Each pass code with the pass kind its preset sets, and what a transparent (50) and an
// opaque (0) entity get in it.
struct PassCase {
    i32 code, kind;
    i32 transparent, opaque;
};

TEST_F(DispState, TransCheckForEveryPassCode) {
    HostTable host;
    const PassCase cases[] = {
        {1, 1, 1, 0},  {2, 1, 0, 1},  {2, 3, 0, 1},  {3, 1, 0, 0},  {4, 1, 0, 0},  {5, 1, 1, 0},
        {6, 3, 1, 0},  {7, 3, 0, 0},  {8, 3, 1, 0},  {9, 3, 0, 0},  {10, 2, 0, 0}, {11, 2, 0, 0},
        {12, 1, 1, 0}, {13, 1, 0, 0}, {14, 1, 0, 0}, {15, 2, 0, 0}, {16, 2, 0, 0}, {17, 2, 0, 0},
    };
    for (const PassCase& c : cases) {
        pub->pass.passCode = c.code;
        pub->pass.passKind = c.kind;
        // The flags outlast a call, so each row starts with both down.
        pub->trans.pending = pub->trans.facetsPending = 0;
        EXPECT_EQ(diDrawTransCheck(50), c.transparent) << "code " << c.code;
        EXPECT_EQ(diDrawTransCheck(0), c.opaque) << "code " << c.code;
        const bool deferred = c.transparent == 1 && c.code != 2;
        // Both flags are read after the two checks. In pass code 2 the opaque entity is held back
        // too, but neither flag may go up for it.
        EXPECT_EQ(pub->trans.pending, deferred && c.kind == 1 ? 1 : 0) << "code " << c.code;
        EXPECT_EQ(pub->trans.facetsPending, deferred && c.kind != 1 ? 1 : 0) << "code " << c.code;
    }
}

TEST_F(DispState, DefaultOverrideFaceIsTransparent) {
    HostTable host;
    host.faceOverride = 1;
    pub->pass.passKind = kPassKindFace;
    pub->pass.passCode = kPassFaceOpaque;
    EXPECT_EQ(diDrawTransCheck(0), 1) << "the default override record has transparency 80";
}

}  // namespace
