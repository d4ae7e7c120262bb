// Vertex buffers of entities.
#include "disp/vbo.h"

// Not built yet: entity vertex buffers; creation makes nothing, and a draw answers 0 so that
// the caller draws in immediate mode.
i32 diVBOPline_Create(i32, i32, const Dpline3Rec*) { return 0; }
i32 diVBOFace_Draw(i32) { return 0; }
i32 diVBOFace_Create(i32, const DtriSet*) { return 0; }
i32 diVBOFaceDB_Create(i32, i32, const DtriSet*) { return 0; }
i32 diVBOShEdge_Create(const char*, i32, const DtriEdgeRec*) { return 0; }
