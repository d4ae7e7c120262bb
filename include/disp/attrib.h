// Face attributes of the screen.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Stores a face record's material in the face attributes and applies them.
DISP_API i32 diSetAt_Face(const DfaceDspAt* rec);
