// Start and stop run as named steps; a hook (for tests) sees each step before it runs and
// may make it fail.
#pragma once
#include "disp/types.h"

// Called before each step with its name; nonzero makes the step fail without running.
typedef i32 (*DspStepHook)(const char* step);
extern DspStepHook gDspStepHook;

// True when the hook fails the step.
inline bool dspStepHooked(const char* step) { return gDspStepHook && gDspStepHook(step) != 0; }

// The byte table of the public display variables.
void dspFillByteTable(u8* table);
