// Events and screen miscellany: string and key events for the host's event callback, the
// traversal exit, the blanked-entity toggle, clearing the window, the screen's resolution and
// text widths, and the edges and bounding boxes of boxes, point lists and facet lists.
#pragma once
#include <cstdint>

#include "disp/api.h"
#include "disp/types.h"

// Events; the three words are those of appEventFunc, wide enough for a pointer.
DISP_API i32 diStrEvt(intptr_t a, intptr_t b, intptr_t c);
// Only the Shift key (16) is handled: "PntShiftPress" (clicked 0) or "PntShiftClicked" go to
// appEventFunc unless LgDspPtrs entry 11 answers 0, which gives 1.
DISP_API i32 diKeyEvt(intptr_t a, intptr_t clicked, intptr_t key);
// Raises the escape flags when code is the display state's traversal-exit code.
DISP_API i32 diTravExit(intptr_t a, intptr_t b, intptr_t code);
DISP_API i32 diDummyFunc();
DISP_API i32 diDummyStrFunc();

// Clears the window with its background (the sheet background when the display state asks),
// echoes taken off before and put back after.
DISP_API i32 diClearScreen(i32 imageAllowed);
// Toggles between showing the blanked and the unblanked entities and says so in the window.
DISP_API i32 diRevVis();
// The smaller of the screen's horizontal and vertical dots per inch; 96 when the screen
// cannot be measured.
DISP_API i32 diDeviceScreenDPI();
DISP_API double diDeviceScreenPixelRatio();
// The width in pixels of the text's first line in the font and size; 0 for an empty text.
DISP_API float diGetScreenSymbTextWidth(const char* text, const char* font, i32 size);

// The twelve edges of the box lo..hi through entLine3, with the current attributes; only
// while the screen is the device installed last.
DISP_API i32 diBoxDraw(const float lo[3], const float hi[3]);
// Bounds of n float triples (diGetBbox2: their x and y only); they stay at 1e12 and -1e12
// when n is below 1.
DISP_API i32 diGetBbox(i32 n, const float* points, float lo[3], float hi[3]);
DISP_API i32 diGetBbox2(i32 n, const float* points, float lo[2], float hi[2]);
// Bounds of the vertex positions of n facets (three vertices of position and normal each).
DISP_API i32 diGetFctBbox(i32 n, const float* facets, float lo[3], float hi[3]);
