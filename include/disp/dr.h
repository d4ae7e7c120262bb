// Device-independent entity drawing: each function projects its record's points to device
// pixels in the current view and hands them to the 2D slots of the device table. Results
// are 0, or nonzero when a device slot asked to stop. Ids are ignored.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

DISP_API i32 drPoint(DpointRec* rec);
DISP_API i32 drPoint2(Dpoint2Rec* rec);
DISP_API i32 drPoint3(Dpoint3Rec* rec);
DISP_API i32 drLine2(i32 id, const Dline2Rec* rec);
DISP_API i32 drLine3(i32 id, const Dline3Rec* rec);
DISP_API i32 drRect3(i32 id, const DrectRec* rec);
DISP_API i32 drPline2(const Dpline2Rec* rec);
DISP_API i32 drPline3(i32 id, const Dpline3Rec* rec);
DISP_API i32 drHierPline3(const DhierPline3Rec* rec);
DISP_API i32 drTriEdge3(i32 id, const DtriEdgeRec* rec);
DISP_API i32 drTextureQuad2(const DtexQuadRec* rec);
DISP_API i32 drArc2(i32 id, const Darc2Rec* rec);
DISP_API i32 drArc3(i32 id, const Darc3Rec* rec);
DISP_API i32 drCircle2(i32 id, const Dcircle2Rec* rec);
DISP_API i32 drCircle3(i32 id, const Dcircle3Rec* rec);
// An arrow anchored at its end writes its moved start point back into the record.
DISP_API i32 drArrow3(i32 id, const Darrow3Rec* rec);
DISP_API i32 drArrowset3(const DarrowSetRec* rec);
DISP_API i32 drShpere3(i32 id, const DsolidRec* rec);
DISP_API i32 drArcArrow3(i32 id, const DarcArrowRec* rec);
DISP_API i32 drFacetSet3(const DfacetSetRec* rec);
DISP_API i32 drTriSet3(i32 parent, i32 id, const DtriSet* rec);
DISP_API i32 drTriStrip3(i32 parent, i32 id, const DtriStrip* rec);
DISP_API i32 drCopious3(const Dcopious3Rec* rec);
DISP_API i32 drTriag2(const Dtriag2Rec* rec);
DISP_API i32 drPoly2(const Dpoly2Rec* rec);
DISP_API i32 drFrame3(const DframeRec* rec);
DISP_API i32 drTriad3(const DtriadRec* rec);
// Hands the attributes to the device (unless already applied); in no table.
DISP_API i32 drNctool(const DwireAt* at);

// Composite entities.
DISP_API i32 drAnno(const DannoRec* rec);
DISP_API i32 drCopious2(const DcopiousRec* rec);
DISP_API i32 drBalloon(const DballoonRec* rec);
DISP_API i32 drMeasure(const DmeasureRec* rec);
DISP_API i32 drMkpBln(const DmkpBlnRec* rec);
DISP_API i32 drCns2(const DcnsRec* rec);
