// Direct entity drawing and its size queries.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Share of an arrow's length taken by its head.
DISP_API float diArrowHeadFraction();
