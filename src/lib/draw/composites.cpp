// Balloons and mark-up balloons: they draw nothing until their decoders exist.
#include "disp/dr.h"

i32 drBalloon(const DballoonRec*) { return 0; }
i32 drMkpBln(const DmkpBlnRec*) { return 0; }
