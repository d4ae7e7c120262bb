// Coordinate spaces and the view pipeline.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API void diViewSetPipe();
