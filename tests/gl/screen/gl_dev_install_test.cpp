/*
 * Checks which drawing functions end up in the device table for the screen. One test calls the
 * installer directly and compares the whole table with a hand-written list. The other goes through
 * device selection with the screen switched off and samples three slots. Both read the table
 * inside the fixture's public state, so the install or selection has to run before the slots are
 * read.
 */
#include <gtest/gtest.h>

#include "disp/attrib.h"
#include "disp/devices.h"
#include "draw/null_entries.h"
#include "disp/glscreen.h"
#include "host_table.h"

namespace {
using screentest::DispState;

TEST_F(DispState, ScreenInstallerFillsEverySlot) {
    DspDevTable& t = pub->dev.dev;
    // Start from a value other than 0, so that the check for 0 below shows the installer itself
    // wrote it.
    t.kind = 5;
    EXPECT_EQ(diGLDevInstall(), 0);
    EXPECT_EQ(t.kind, 0);
    // Every slot, in table order, holds the screen's own entry.
    const void* want[41] = {
        (void*)diGLDevLoadViewMatrix, (void*)diDevNoop, (void*)diGLDevReloadViewMatrix, (void*)diGLDevPopMatrices,
        (void*)diGLDevViewSetup, (void*)diGLDevSetAttrib, (void*)diGLDevSetLight, (void*)diSetAt_Face,
        (void*)diGLDevClearView, (void*)diGLDevClearScreen, (void*)diGLDevPoints2, (void*)diGLDevLine2,
        (void*)diGLDevPolyline2, (void*)diGLDevPrimitive2, (void*)diGLDevPolygon2, (void*)diGLDevText2,
        (void*)diGLDevFrameMarker, (void*)diGLDevLineDev, (void*)diGLDevPolylineDev, (void*)diGLDevPoints3,
        (void*)diGLDevObjLine2, (void*)diGLDevObjLine3, (void*)diGLDevObjPolyline2, (void*)diGLDevObjPolyline3,
        (void*)diGLDevObjPrimitive2, (void*)diGLDevObjPolygon2, (void*)diGLDevObjText3, (void*)diGLDevFacetSet3,
        (void*)diGLDevTriSet3, (void*)diGLDevTriStrip3, (void*)diGLDevTriStripWire3, (void*)diGLDevFaceMode3,
        (void*)diGLDevCircle2, (void*)diGLDevCircle3, (void*)diGLDevArc2, (void*)diGLDevArc3,
        (void*)diGLDevHierPline3, (void*)diGLDevTriEdge3, (void*)diGLDevTextureQuad2, (void*)diGLDevGradientRect,
        (void*)diGLDevSpare};
    // Must follow the same order as the list above, because the two are paired by index alone.
    // Index 1, for example, pairs devPushMatrix with the no-op entry, and index 39 pairs
    // devCopyVerts3 with diGLDevGradientRect.
    const void* got[41] = {
        (void*)t.devLoadMatrix, (void*)t.devPushMatrix, (void*)t.devPopMatrix, (void*)t.devResetMatrix,
        (void*)t.devSetView, (void*)t.devSetAttrib, (void*)t.devSetLight, (void*)t.devSetFaceAttrib,
        (void*)t.devClearView, (void*)t.devClearScreen, (void*)t.devPoints2, (void*)t.devLine2,
        (void*)t.devPolyline2, (void*)t.devPrimitive2, (void*)t.devPolygon2, (void*)t.devText2,
        (void*)t.devMarker2, (void*)t.devLineDev, (void*)t.devPolylineDev, (void*)t.devPoints3,
        (void*)t.devObjLine2, (void*)t.devObjLine3, (void*)t.devObjPolyline2, (void*)t.devObjPolyline3,
        (void*)t.devObjPrimitive2, (void*)t.devObjPolygon2, (void*)t.devObjText3, (void*)t.devFacetSet3,
        (void*)t.devTriSet3, (void*)t.devTriStrip3, (void*)t.devTriStripWire3, (void*)t.devFaceMode3,
        (void*)t.devCircle2, (void*)t.devCircle3, (void*)t.devArc2, (void*)t.devArc3,
        (void*)t.devHierPline3, (void*)t.devTriEdge3, (void*)t.devTextureQuad2, (void*)t.devCopyVerts3,
        (void*)t.devSpare};
    // EXPECT lets the loop run on, so one run reports all wrong slots, numbered from 1.
    for (int i = 0; i < 41; ++i) EXPECT_EQ(got[i], want[i]) << "slot " << i + 1;
    EXPECT_EQ(t.devSpare(), 0);
}

}  // namespace

namespace {
using screentest::DispState;

TEST_F(DispState, ScreenDrawingOffKeepsTheScreenEntriesButObjectText) {
    // Begin on another device, so the screen entries found below come from the second selection.
    diSetDspDev(kDspDevExtent);
    // Has to be set before the screen is selected, since the checks read the table which that
    // selection leaves.
    pub->screenOff = 1;
    EXPECT_EQ(diSetDspDev(kDspDevScreen), 0);
    const DspDevTable& t = pub->dev.dev;
    EXPECT_EQ((void*)t.devObjLine3, (void*)diGLDevObjLine3);
    EXPECT_EQ((void*)t.devSetAttrib, (void*)diGLDevSetAttrib);
    EXPECT_EQ((void*)t.devObjText3, (void*)diNullDevObjText3);
}

}  // namespace
