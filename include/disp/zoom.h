// Zoom, fit and the clip distances of a view.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

DISP_API void diClipPlanesCheck(DviewRec* view);
