// Mark-up balloons: they draw nothing until their decoder exists.
#include "disp/dr.h"

i32 drMkpBln(const DmkpBlnRec*) { return 0; }
