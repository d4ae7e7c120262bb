// Internal pieces of off-screen rendering shared by its files.
#pragma once
#include <functional>

#include "disp/records.h"
#include "disp/types.h"

namespace QM::OSR {
class RTCapture;
}

// What an off-screen render saves of the display state and puts back.
struct OsrSlot {
    DwinRec win;          // the window record with every view
    i32 curVu;            // index of the current view record
    DviewRec cur;         // the current view record
    i32 escapeDisable;
    i32 drawNoEscape;
    bool saved = false;
};

// Slot 1 (inner bracket) and slot 2 (outer bracket).
OsrSlot& diOSRSlot(int n);

// The window's view count and size in slot 1, and its copy of view i.
const DviewRec& diOSRSavedView(i32 i);

// The tiling limits for a maximum texture size and an adapter memory (MB, 0 or less: none
// known): both shrink so that one RGBA tile takes at most a quarter of the memory, never below
// 256 pixels.
void diOSRTilingLimits(i32 maxTex, i32 memMB, i32* limitW, i32* limitH);
// Tile counts and size for w x h under the limits; false when one tile holds it.
bool diOSRTileSplit(i32 w, i32 h, i32 limitW, i32 limitH, i32* tileW, i32* tileH, i32* nx, i32* ny);
// Makes the next diOSRTilingSize compute the limits again (after the adapter changed).
void diOSRTilingLimitsForget();
// The smallest positive adapter memory in MB among the video controllers, 0 when none.
i32 diOSRAdapterMemoryMB();

// Renders view `view` of slot 1's window at W x H in tiles into pixels (W x H x 4 bytes).
i32 diOSRTiledRender(i32 view, i32 W, i32 H, unsigned char* pixels);
// Sets every view of the window's list up for a w x h target.
void diOSRViewSetupAll(i32 w, i32 h);
// The tiled drawing's scale words follow the whole image (arrows and markers keep their size).
void diOSRScaleWords(bool on);
// Fixes the reference side of the view set-up (1 width, 0 height; -1 decides again): a view
// rendered alone keeps the choice the whole image made.
void diOSRViewSetupWidthCase(i32 widthCase);
// Deletes the depth-view target.
void diOSRViewDepthDel();
// Deletes the cached top-depth target and the hidden-line captures.
void diOSRCachesDel();
// The hidden-line captures: 0 view faces, 1 model faces, 2 the test; null while not made.
QM::OSR::RTCapture* diOSRHLCapture(i32 which);
// One off-screen render inside the outer and inner brackets, the background drawn or left
// white: before() (when given), diOSRInit, render() and diOSRReset. A LuException from either
// step binds frame buffer 0 and resets the inner bracket, and the result is 1; else it is
// render()'s. The print-background switch is put back and the outer bracket closed after.
i32 diOSRRenderBracketed(bool withBackground, const std::function<void()>& before,
                         const std::function<i32()>& render);
// Reads w x h RGBA pixels of the bound frame buffer, rows without gaps.
void diOSRReadRgba(unsigned char* out, i32 w, i32 h);
