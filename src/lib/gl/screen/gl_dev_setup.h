// Caches of the screen device's attribute and light entries, for a new library state.
#pragma once

// Style, width and colour caches as at load.
void dspGLAttribCacheReset();
// Light kinds and ambient colours as at load.
void dspGLLightStateReset();
