// Composite sets by handle: a host builds a mixed collection once under a handle, uploads it
// once and draws it in every pass with one call; each pass draws only its own members.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

// A new empty set's handle (1 and up, freed handles first); 0 when buffers are off, the set
// could not be made, or the library is not started or has no current context. LuDispExit
// deletes every set; handles given out before it are never handed out again and name nothing.
// Calls that reach GL (new, draw, load and the arc, circle and triangle adds) log one line
// and give their failure answer without a current context.
DISP_API i32 diVBOSet_New();
DISP_API void diVBOSet_Delete(i32 handle);
// The set's draw in the current pass; 0 for an invalid handle or while buffers are skipped.
DISP_API i32 diVBOSet_Draw(i32 handle);
DISP_API void diVBOSet_LoadData(i32 handle);
// Nonzero draws the wire members in the wire-through-faces pass too.
DISP_API void diVBOSet_WireTruFace(i32 handle, i32 on);

// The adds answer 1 for an invalid handle (or, for the uploading ones, without a context),
// else 0 (a refused element included).
DISP_API i32 diVBOSet_AddFace(i32 handle, i32 a, i32 b, i32 c, const DtriSet* rec);
DISP_API i32 diVBOSet_AddLine3(i32 handle, const Dline3Rec* rec);
DISP_API i32 diVBOSet_AddLine2(i32 handle, const Dline2Rec* rec);
DISP_API i32 diVBOSet_AddShEdge(i32 handle, i32 key, const DtriEdgeRec* rec);
DISP_API i32 diVBOSet_AddEdge(i32 handle, const DwireAt* at, i32 count, const float* xyz);
// v: five doubles a vertex (x, y, z, s, t).
DISP_API i32 diVBOSet_AddCut(i32 handle, const DwireAt* at, i32 count, const double* v);
DISP_API i32 diVBOSet_AddPoint3(i32 handle, const Dpoint3Rec* rec);
DISP_API i32 diVBOSet_AddArc3(i32 handle, const Darc3Rec* rec);
DISP_API i32 diVBOSet_AddCircle(i32 handle, const Dcircle2Rec* rec);
DISP_API i32 diVBOSet_AddTriag(i32 handle, const Dtriag2Rec* rec);
DISP_API i32 diVBOSet_AddImage(i32 handle, const DtexQuad3Rec* rec);
