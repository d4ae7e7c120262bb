#include "disp/DynSection.h"

DynSection::DynSection() = default;
DynSection::~DynSection() = default;

// The section's planes and modes come with the dynamic-section functions; until then the
// section is off and holds its one default plane.
int DynSection::mode() const { return 0; }
int DynSection::planeCount() const { return 1; }
bool DynSection::plane2IsOn(int) const { return false; }
bool DynSection::isEnabled() const { return false; }

// Not built yet: profile sections; none is ever displayed.
i32 diProfSectActive() { return 0; }
