// Small GL state machines and fixed state sequences: the z-buffer state, XOR drawing,
// pixel-operation brackets, the enter/leave presets of the drawing passes, GL selection
// names, the pixel mapping and the text projection.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Z-buffer states (bit 0 in use, bit 1 not suspended by XOR or a pixel operation, bit 2 not
// suspended by the temporary switch). The depth test is on exactly in state 7.
enum : u8 {
    kZbufOff = 0,
    kZbufBoth = 1,
    kZbufTmpOff = 3,
    kZbufPixelOff = 5,
    kZbufOn = 7,
};

DISP_API i32 diZbufferSet(i32 mode);
DISP_API i32 diZbufferClr();
DISP_API void diTmpZbufferOn();
DISP_API void diTmpZbufferOff();
DISP_API i32 diDepthMaskIsOn();
DISP_API void diDepthMask(i32 on);

// XOR drawing through the colour logic operation. Enter happens only with colour logic
// operations (support level 2) and suspends the z-buffer with it; leave undoes both.
// Both answer whether they changed anything.
DISP_API i32 diXorModeEnter();
DISP_API i32 diXorModeLeave();
DISP_API void diXorModeExit(i32 resume);

DISP_API void diPixelOpBegin(i32 noDither);
DISP_API void diPixelOpEnd();

DISP_API i32 diEnterEcho();
DISP_API i32 diLeaveEcho();
DISP_API i32 diEnterShade();
DISP_API i32 diLeaveShade();
DISP_API i32 diEnterDraw();
DISP_API i32 diLeaveDraw();
DISP_API i32 diEnterPaint(i32 x, i32 y, i32 w, i32 h);
DISP_API i32 diLeavePaint(i32 x, i32 y, i32 w, i32 h);
DISP_API i32 diEnterUpdate(i32 x, i32 y, i32 w, i32 h);
DISP_API i32 diLeaveUpdate(i32 x, i32 y, i32 w, i32 h);

DISP_API void diPushPickID(u32 id);
DISP_API void diReplacePickID(u32 id);
DISP_API void diPopPickID();
// Ends selection mode; the number of hit records. When the selection buffer overflowed,
// the number of whole records it holds.
DISP_API i32 diRestoreSelEnv();
// Names of the hit records, nearest first (one per distinct minimum depth). ids must have
// room for `hits` entries. 1 for a null pointer.
DISP_API i32 diGetPickIDs(const u32* buffer, i32 hits, u32* ids, i32 unused, i32* count);

DISP_API void ddSetPixelMapping(i32 push, i32 flip);
DISP_API void ddRestoreMapping();

DISP_API void glFontPushProjection(i32 world, double depth);
DISP_API void glFontPopProjection();
