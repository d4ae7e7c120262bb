/*
 * Defines the shared identity transform and the clipping switch, initially 0.
 */
#include "disp/globals.h"

_Dmatrix3 LgIdentMat = {1, {0, 0, 0}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
i32 LgAltClipMethod = 0;
