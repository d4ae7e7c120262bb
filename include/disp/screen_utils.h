// Screen-space drawing utilities: marks whose size, position or look is given in screen
// terms (labels, arrowheads, lines, points, solid markers, icons, text boxes). Each builds the
// record of an entity kind and hands it to the entity table, so that the same call works on
// the screen, the pick devices and the extents device. 0, or the first nonzero slot result.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// A text at an anchor, shifted by its alignment (0 none, 1 centred, 2 right-aligned).
DISP_API i32 diDrawScreenSymbText(const _Dpt3f* anchor, i32 align, const char* text, const char* font, i32 size,
                                  i32 screenStr);
// A PMI text beside its anchor on the side away from the leader start, in a filled framed box.
DISP_API i32 diDrawScreenPMILeaderText(const _Dpt3f* start, const _Dpt3f* anchor, const char* text, const char* font,
                                       i32 size);
// The filled framed box a text would take, centred on a point.
DISP_API i32 diDrawScreenTextBackground(const _Dpt3f* centre, const char* text, const char* font, i32 size);
DISP_API i32 diDrawText(const _Dpt3f* anchor, const char* text, const char* font, i32 size, i32 align);
DISP_API i32 diDrawCns2Text(const _Dpt3f* pixel, const char* text, const char* font, i32 size, u8 palette);
DISP_API i32 diDrawTextBox(const _Dpt3f* anchor, const char* text, _Dcolor textColor, _Dcolor boxColor);

// Arrowhead with its apex at the tip, pointing away from tip + direction.
DISP_API i32 diDrawArrowHead(float size, const _Dpt3d* tip, const _Dpt3d* dir);
DISP_API i32 diDrawArrowHead(_Dcolor color, float size, const _Dpt3d* tip, const _Dpt3d* dir);
DISP_API i32 diDrawArrowHead(const DwireAt* at, float size, const _Dpt3d* tip, const _Dpt3d* dir);

DISP_API i32 diDrawLine(i32 width, i32 style, const _Dpt3d* p0, const _Dpt3d* p1);
DISP_API i32 diDrawLine(_Dcolor color, i32 width, i32 style, const _Dpt3d* p0, const _Dpt3d* p1);
DISP_API i32 diDrawLine(const DwireAt* at, i32 width, i32 style, const _Dpt3d* p0, const _Dpt3d* p1);
DISP_API i32 diDrawPoint(_Dcolor color, i32 width, i32 style, const _Dpt3d* pos);

// Solid markers (3 sphere, 5 cube, 6 pyramid on the screen) facing the normal, with their x
// axis along xDir; either may be null.
DISP_API i32 diDrawMarker(float size, i32 kind, const _Dpt3d* pos, const _Dpt3d* normal, const _Dpt3d* xDir);
DISP_API i32 diDrawMarker(_Dcolor color, float size, i32 kind, const _Dpt3d* pos, const _Dpt3d* normal,
                          const _Dpt3d* xDir);
DISP_API i32 diDrawMarker(const DwireAt* at, float size, i32 kind, const _Dpt3d* pos, const _Dpt3d* normal,
                          const _Dpt3d* xDir);
DISP_API i32 diDrawMarkerCube(float size, const _Dpt3d* pos);
DISP_API i32 diDrawMarkerCube(_Dcolor color, float size, const _Dpt3d* pos);
DISP_API i32 diDrawMarkerSphere(_Dcolor color, float size, const _Dpt3d* pos);

// The icon image "ICON<number>.png" (three digits at least) as a 36 x 36 pixel balloon.
DISP_API i32 diDrawIcon(i32 number, const _Dpt3d* pos);
