// Caches of the screen device's attribute and light entries, for a new library state.
#pragma once

// Style, width and colour caches as at load.
void dspGLAttribCacheReset();
// Light kinds and ambient colours as at load.
void dspGLLightStateReset();

struct DviewRec;
// The screen's projection of a view, columns first: parallel (depth +-1e6 from the view
// frame, or the clip planes in clip mode, from the eye) or perspective (the extent measured
// at the view centre). Its model-view matrix moves the eye to the origin in clip mode and in
// perspective only.
void diGLDevProjection(const DviewRec& v, float pixelAspect, double m[16]);
