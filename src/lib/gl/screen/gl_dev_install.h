// The screen device's matrix entries in a device table: devices that draw nothing on the
// screen (the pick and extents devices) keep them, so that the screen's GL matrices stay in
// step with the view while they are current.
#pragma once
#include "disp/tables.h"

void diGLDevMatrixEntries(DspDevTable& t);
