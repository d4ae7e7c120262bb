// Composite entities (annotations, balloons, measures, mark-up balloons, constraint
// symbols): they draw nothing until their decoders exist.
#include "disp/dr.h"

i32 drAnno(const DannoRec*) { return 0; }
i32 drBalloon(const DballoonRec*) { return 0; }
i32 drMeasure(const DmeasureRec*) { return 0; }
i32 drMkpBln(const DmkpBlnRec*) { return 0; }
i32 drCns2(const DcnsRec*) { return 0; }
