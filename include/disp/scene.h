// The retained scene the host builds: ids are 1-based, the root is 1; a parent id that names
// no node (0, below 1, beyond the table) means the root.
#pragma once
#include "disp/api.h"
#include "disp/records.h"
#include "disp/types.h"

// Each adds a copy of the record as the last child of parent and returns the new id.
DISP_API int diAddTransform(int parent, const _Dmatrix3* m);
DISP_API int diAddWireAt(int parent, const DwireAt* at);
DISP_API int diAddLine3(int parent, const void* line);        // a Dline3Rec
DISP_API int diAddTriSet(int parent, const void* faceRecord); // a DtriSet, kept in a face buffer
// Removes the node and its subtree; 0 or the root's id empties the scene; an id naming no
// node removes nothing. Returns 1.
DISP_API int diRemoveNode(int id);
