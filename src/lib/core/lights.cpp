/*
 * Zeroes kMaxLights records in one go, so lights must have room for all.
 */
#include <cstring>

#include "core/lights_init.h"

void dspLightsInit(DlightRec* lights) { std::memset(lights, 0, sizeof(DlightRec) * kMaxLights); }
