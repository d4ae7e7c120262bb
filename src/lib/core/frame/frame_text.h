// Texts of the frame-timing display, written the same under every locale.
#pragma once
#include <string>

#include "disp/records.h"

// v with the given decimals, right-aligned in width characters.
std::string dspFixed(double v, int decimals, int width);
std::string dspFpsText(double fps);
// Line 0 to 2: a row of the view orientation; 3 to 5: front, back and eye distance.
std::string dspFrustumLine(const DviewRec& v, int line);
