// For tests of the composite sets: failures that the drivers and the quads give rarely.
#pragma once
#include "disp/records.h"

// The quad draw of the image sets (doTextureQuad3 unless replaced); answers the one it replaces.
using DvboQuadDraw = i32 (*)(const DtexQuad3Rec*);
DvboQuadDraw diVBOSetQuadDraw(DvboQuadDraw f);
DvboQuadDraw diVBOSetQuadDrawFn();

// The next diVBOSet_New fails at making its k-th member (1 to 9 in making order); 0 none.
void diVBOSetFailMemberNext(int k);
// Counts a member made by diVBOSet_New; throws as an allocation failure at the one asked.
void diVBOSetMemberMade();
// Deletes every set and forgets every handle: the next diVBOSet_New answers 1.
void diVBOSetHandlesReset();
// The library's stop: deletes every set (its buffers only while a context is current) and
// hands none of the handles given out so far out again, so that a handle kept over a stop
// and a new start names no set.
void diVBOSetReleaseAll();
