// The dynamic section of a display environment.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

class DISP_API DynSection {
public:
    DynSection();
    ~DynSection();
    // An environment copy keeps its own section: assignment leaves the target as it was.
    DynSection& operator=(const DynSection&) { return *this; }
    DynSection(const DynSection&) = delete;

    int mode() const;
    int planeCount() const;
    bool plane2IsOn(int i) const;
    // Nonzero while the section clips the drawing.
    bool isEnabled() const;
};

// Nonzero while a profile section is displayed.
DISP_API i32 diProfSectActive();
