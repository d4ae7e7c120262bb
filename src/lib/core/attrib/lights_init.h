#pragma once
#include "disp/records.h"

// Start values of the eight lights of a display state.
void dspLightsInit(DlightRec* lights);
// The temporary eye light as at load.
void dspEyeLiteTmpReset();
