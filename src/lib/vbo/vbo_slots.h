// Slot lists: owned buffers handed out by negative handles (the entry at index i has the
// handle -1 - i).
#pragma once
#include <vector>

#include "PkDi/VertexBuffer.h"

typedef std::vector<PkDi::VertexBuffer*> DvboList;

// Appends an empty entry and returns its handle, -(new length); 0 when it cannot be added.
int diVBOListIdx(DvboList& list);
// Deletes the buffer at index (the complement of its handle); the list keeps its length.
void diVBOListDel(int index, DvboList& list);
// The draw result of the buffer at index; 0 for a bad index, an empty entry, buffers off or
// skipped, or a draw that throws.
int diVBOListDraw(int index, DvboList& list);
// Deletes every buffer and empties the list.
void diVBOListClear(DvboList& list);

// The line and mesh-tool slot lists.
DvboList& diVBOLineList();
DvboList& diVBOSTLCAMList();
void diVBOLine_Clear();
void diVBOSTLCAM_Clear();
