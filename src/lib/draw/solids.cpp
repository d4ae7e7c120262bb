// Solids, 3D lines and textured quads of the direct set.
#include "disp/do.h"

// Not built yet: the mesh builders of the solids, 3D lines and textured quads; each draws nothing.
i32 doArrow3(i32, const Darrow3Rec*) { return 0; }
i32 doCube(i32, const DsolidRec*) { return 0; }
i32 doPyramid(i32, const DsolidRec*) { return 0; }
i32 doSphere(i32, const DsphereRec*) { return 0; }
i32 doArcArrow3(i32, const DarcArrowRec*) { return 0; }
i32 doLine3(i32, const Dline3Rec*) { return 0; }
i32 doTextureQuad2(const DtexQuadRec*) { return 0; }
i32 doTextureQuad3(const DtexQuad3Rec*) { return 0; }
