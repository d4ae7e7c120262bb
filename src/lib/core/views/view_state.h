// Internal helpers of the view, pipe and matrix code.
#pragma once
#include "disp/QmDispVars.h"

constexpr i32 kErrBadView = 102;
constexpr i32 kErrBadPort = 103;

// True (after logging error 102) when i is not a view index 0 to 11.
bool dspBadViewIndex(i32 i);
// View i of the current window, or null: error 102 for a bad index, quietly null without
// a window record.
DviewRec* dspView(i32 i);
// As dspView, with -1 naming the active view.
DviewRec* dspViewOrActive(i32 i);

// Extents stay within 0.001 .. 1e6.
float dspClampExtent(double e);

// Rebuilds the visible list from the visible flags; clearRest sets the entries beyond
// the count to -1, otherwise they stay as they were.
void dspRebuildVisList(DwinRec* w, bool clearRest);

// The host's view-modified notification.
void dspNotifyViewModified();

// Device pixel edges of a viewport from its fractions, before any snapping.
void dspPortEdges(const DwinRec* w, double xmin, double ymin, double xmax, double ymax, float edges[4]);
