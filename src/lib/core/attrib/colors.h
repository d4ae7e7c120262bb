// The built-in colour table, which start-up copies into the configured one.
#pragma once
#include "disp/colors.h"

const DcolorEnv& dspBuiltInColors();
