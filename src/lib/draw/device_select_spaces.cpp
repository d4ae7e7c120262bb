// Entity-table columns: which entity function each draw space puts in each slot.
#include "disp/do.h"
#include "disp/dr.h"
#include "draw/draw_spaces.h"
#include "draw/null_entries.h"

// Runs only when diSetDspSpace() sees a change of space. It overwrites the slots in place, so one
// that is not assigned keeps what the previous space put there.
void dspFillIndepSpace(DspEntTable& t) {
    t.entAnno = drAnno;
    t.entArc2 = drArc2;
    t.entArc3 = drArc3;
    t.entArrow3 = drArrow3;
    // Draws a disc through the entCircle2 slot of the same table, so here it ends in drCircle2.
    t.entSphere = drShpere3;
    t.entArcArrow3 = drArcArrow3;
    t.entArrowset3 = drArrowset3;
    t.entCircle2 = drCircle2;
    t.entCircle3 = drCircle3;
    // The independent and direct spaces share this decoder. It sends its primitives back through
    // the table, so the space in force decides whether the dr or the do functions draw them.
    t.entCopious2 = drCopious2;
    t.entCopious3 = drCopious3;
    // For plot devices selectPlot() puts doFacetSet3 here after the fill; in the reverse order the
    // fill would undo it.
    t.entFacetSet3 = drFacetSet3;
    t.entFrame3 = drFrame3;
    t.entLine2 = drLine2;
    t.entLine3 = drLine3;
    t.entPline2 = drPline2;
    t.entPline3 = drPline3;
    t.entTriEdge3 = drTriEdge3;
    t.entPoint2 = drPoint2;
    t.entPoint3 = drPoint3;
    t.entPoint = drPoint;
    t.entTriag2 = drTriag2;
    t.entPoly2 = drPoly2;
    t.entTriad3 = drTriad3;
    t.entTriSet3 = drTriSet3;
    t.entTriStrip3 = drTriStrip3;
    // The one direct function in this column, so UI strips go straight to the device in this space
    // as well.
    t.entTriStrip3UI = doTriStrip3UI;
    t.entHierPline3 = drHierPline3;
    t.entTextureQuad2 = drTextureQuad2;
    t.entBalloon = drBalloon;
    t.entMeasure = drMeasure;
    t.entMkpBln = drMkpBln;
    t.entCns2 = drCns2;
    t.entRect3 = drRect3;
    // entCube, entPyramid, entTextureQuad3, entMarker3: kept, so the direct ones left by
    // space 1 draw through the current device's 3D slots.
}

// Most slots get a do function, which hands the record's geometry to the device table. The
// entities that keep their dr function here use the same one as in the independent space.
void dspFillDirectSpace(DspEntTable& t) {
    t.entAnno = drAnno;
    t.entArc2 = doArc2;
    t.entArc3 = doArc3;
    t.entArrow3 = doArrow3;
    t.entCube = doCube;
    t.entPyramid = doPyramid;
    t.entSphere = doSphere;
    t.entArcArrow3 = doArcArrow3;
    t.entArrowset3 = drArrowset3;
    t.entCircle2 = doCircle2;
    t.entCircle3 = doCircle3;
    t.entCopious2 = drCopious2;
    t.entCopious3 = drCopious3;
    t.entFacetSet3 = doFacetSet3;
    t.entFrame3 = drFrame3;
    t.entLine2 = doLine2;
    t.entLine3 = doLine3;
    t.entPline2 = doPline2;
    t.entPline3 = doPline3;
    t.entTriEdge3 = doTriEdge3;
    t.entPoint2 = drPoint2;
    t.entPoint3 = drPoint3;
    t.entPoint = doPoint;
    t.entTriag2 = doTriag2;
    t.entPoly2 = doPoly2;
    t.entTriad3 = drTriad3;
    t.entTriSet3 = doTriSet3;
    t.entTriStrip3 = doTriStrip3;
    t.entTriStrip3UI = doTriStrip3UI;
    t.entHierPline3 = doHierPline3;
    t.entTextureQuad2 = doTextureQuad2;
    t.entTextureQuad3 = doTextureQuad3;
    t.entBalloon = drBalloon;
    t.entMeasure = drMeasure;
    t.entMkpBln = drMkpBln;
    t.entCns2 = drCns2;
    // Picks entSphere, entCube or entPyramid from the table when called, so those three slots must
    // be filled along with it.
    t.entMarker3 = doMarker3;
    // entRect3: kept (drRect3 once space 0 has been used).
}

void dspFillNullSpace(DspEntTable& t) {
    t.entAnno = diNullEntAnno;
    t.entArc2 = diNullEntArc2;
    t.entArc3 = diNullEntArc3;
    t.entArrow3 = diNullEntArrow3;
    t.entCube = diNullEntCube;
    t.entPyramid = diNullEntPyramid;
    // A doMarker3 left over from the direct space looks up its solids at call time, so it reaches
    // this function and the null cube and pyramid.
    t.entSphere = diNullEntSphere;
    t.entArcArrow3 = diNullEntArcArrow3;
    t.entArrowset3 = diNullEntArrowset3;
    t.entCircle2 = diNullEntCircle2;
    t.entCircle3 = diNullEntCircle3;
    // Replaces the decoder itself, so a stream sent through this slot is not walked at all.
    t.entCopious2 = diNullEntCopious2;
    t.entCopious3 = diNullEntCopious3;
    t.entFacetSet3 = diNullEntFacetSet3;
    t.entFrame3 = diNullEntFrame3;
    t.entLine2 = diNullEntLine2;
    t.entLine3 = diNullEntLine3;
    t.entPline2 = diNullEntPline2;
    t.entPline3 = diNullEntPline3;
    t.entTriEdge3 = diNullEntTriEdge3;
    t.entPoint2 = diNullEntPoint2;
    t.entPoint3 = diNullEntPoint3;
    t.entPoint = diNullEntPoint;
    t.entTriag2 = diNullEntTriag2;
    t.entPoly2 = diNullEntPoly2;
    t.entTriad3 = diNullEntTriad3;
    t.entTriSet3 = diNullEntTriSet3;
    t.entTriStrip3 = diNullEntTriStrip3;
    t.entTriStrip3UI = diNullEntTriStrip3UI;
    t.entHierPline3 = diNullEntHierPline3;
    t.entTextureQuad2 = diNullEntTextureQuad2;
    t.entTextureQuad3 = diNullEntTextureQuad3;
    t.entBalloon = diNullEntBalloon;
    t.entMeasure = diNullEntMeasureSpace3;
    // entMkpBln, entCns2, entMarker3, entRect3: kept.
}
