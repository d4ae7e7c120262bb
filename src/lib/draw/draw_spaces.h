// The entity-table columns of the draw spaces.
#pragma once
#include "disp/tables.h"

// Each writes the slots its space fills and leaves the others as they are.
void dspFillIndepSpace(DspEntTable& t);
void dspFillDirectSpace(DspEntTable& t);
void dspFillNullSpace(DspEntTable& t);
