// The stencil-mask primitive of copious data: what is drawn between begin and end writes 1
// into the stencil and nothing else.
#pragma once

// Begins marking; with clear the stencil is cleared to 0 first (when a context is current).
void glStencilMaskBegin(bool clear);
// Colour writes and the depth test back on, the stencil test off.
void glStencilMaskEnd();
