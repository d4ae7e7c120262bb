// Vertex buffers and the fixed-function face material.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

DISP_API void ddSetAt_Face();

DISP_API extern i32 LgVBODisp;
DISP_API extern i32 LgVBOID_Cube_Standard;
DISP_API extern i32 LgVBOID_Pyramid_Standard;
DISP_API extern i32 LgVBOID_Sphere_Standard;

DISP_API i32 diVBOPline_Create(i32 parent, i32 id, const Dpline3Rec* rec);
DISP_API i32 diVBOFace_Draw(i32 id);
DISP_API i32 diVBOFace_Create(i32 id, const DtriSet* rec);
DISP_API i32 diVBOFaceDB_Create(i32 parent, i32 id, const DtriSet* rec);
DISP_API i32 diVBOShEdge_Create(const char* name, i32 id, const DtriEdgeRec* rec);
