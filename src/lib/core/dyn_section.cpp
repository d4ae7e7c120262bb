#include "disp/DynSection.h"

DynSection::DynSection() = default;
DynSection::~DynSection() = default;

// Not built yet: the dynamic-section functions with the section's planes and modes; the
// section is off and holds its one default plane.
int DynSection::mode() const { return 0; }
int DynSection::planeCount() const { return 1; }
bool DynSection::plane2IsOn(int) const { return false; }
bool DynSection::isEnabled() const { return false; }
