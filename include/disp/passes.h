// Drawing-pass presets.
#pragma once
#include "disp/api.h"

DISP_API void diDrawSetupFacetsOpaque();
