// Colour-ID picking.
#pragma once
#include "disp/api.h"

// Deletes the layer set and forgets its size and layer.
DISP_API void diColorPickBufferDel();
