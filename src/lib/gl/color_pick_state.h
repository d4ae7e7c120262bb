// Whether a colour-ID pick pass is drawing (from diColorPickStart to diColorPickEnd).
#pragma once

// Faces then show their id colour unlit and immediately: no entity shader is switched on for
// them, since the shaders' lighting cannot show the emission-only id material exactly.
bool diColorPickRunning();
