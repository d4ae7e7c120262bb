#include "disp/PlnHiAnalyz.h"
#include "disp/globals.h"

PlnHiAnalyz::PlnHiAnalyz() : frame(LgIdentMat) {}

PlnHiAnalyz::PlnHiAnalyz(PlnHiAnalyz&& o) noexcept = default;

PlnHiAnalyz& PlnHiAnalyz::operator=(PlnHiAnalyz&& o) noexcept = default;
