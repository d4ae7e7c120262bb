// Pieces shared by the drawing-pass presets and the toggles around them.
#pragma once
#include <epoxy/gl.h>

#include "disp/types.h"

// Slot 1 of the lighting and face-attribute table.
void dspPassLight(i32 on);
// Face and wire vertex set-up entries.
void dspPassSetupFace();
void dspPassSetupWire();
// Culling on with the face to cull, or off; the culling word follows.
void dspPassCullOn(GLenum face);
void dspPassCullOff();
