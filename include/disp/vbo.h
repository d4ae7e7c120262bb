// What the display core uses of the vertex buffers: start and clearing, the standard mesh
// ids, the vertex set-up variants and the multi-range draws.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

DISP_API void diVBOInit();
DISP_API void diVBOClearAll();
DISP_API void diVBOUIInit();

// Ids of the shared user-interface meshes; 0 until diVBOInit runs with buffers on.
DISP_API extern i32 LgVBOID_Arrow_Standard;
DISP_API extern i32 LgVBOID_Arrow_DE;
DISP_API extern i32 LgVBOID_ArcArrow_DE;
DISP_API extern i32 LgVBOID_ArcArrow_DE_NoArrowHead;
DISP_API extern i32 LgVBOID_ArcArrow_Standard;
DISP_API extern i32 LgVBOID_ArrowHead_Standard;
DISP_API extern i32 LgVBOID_ArcArea_DE;
DISP_API extern i32 LgVBOID_CAMTool;
DISP_API extern i32 LgVBOID_Block_Standard;
DISP_API extern i32 LgVBOID_Cube_Standard;
DISP_API extern i32 LgVBOID_Line_Standard;
DISP_API extern i32 LgVBOID_Pyramid_Standard;
DISP_API extern i32 LgVBOID_Quad_Standard;
DISP_API extern i32 LgVBOID_Sphere_Standard;

DISP_API i32 diVertexSetupFace_NULL();
DISP_API i32 diVertexSetupFacets_NULL();
DISP_API i32 diVertexSetupWire_NULL();
DISP_API i32 diVertexAtVert_NULL(i32 stride);
DISP_API i32 diVertexAtNorm_NULL(i32 stride);
DISP_API i32 diVertexAtCurv_NULL(i32 stride);
DISP_API i32 diVertexAtText_NULL(i32 stride, i32 n);
DISP_API i32 diVertexAtOff_NULL();

DISP_API i32 diVertexSetupFace_GL_30();
DISP_API i32 diVertexSetupFacets_GL_30();
DISP_API i32 diVertexSetupWire_GL_30();
DISP_API i32 diVertexAtVert_GL_30(i32 stride);
DISP_API i32 diVertexAtNorm_GL_30(i32 stride);
DISP_API i32 diVertexAtCurv_GL_30(i32 stride);
DISP_API i32 diVertexAtText_GL_30(i32 stride, i32 n);
DISP_API i32 diVertexAtOff_GL_30();

// Fixed-function material from the face attributes of the display state.
DISP_API i32 ddSetAt_Face();

DISP_API i32 diMultiDrawArrays_ATI(u32 mode, const i32* firsts, const i32* counts, i32 n);
DISP_API i32 diMultiDrawArrays_GL(u32 mode, const i32* firsts, const i32* counts, i32 n);

// Retained buffers of single entities; the results are not used by the screen.
DISP_API i32 diVBOPline_Create(i32 parent, i32 id, const Dpline3Rec* rec);
DISP_API i32 diVBOFace_Draw(i32 id);
DISP_API i32 diVBOFace_Create(i32 id, const DtriSet* rec);
DISP_API i32 diVBOFaceDB_Create(i32 parent, i32 id, const DtriSet* rec);
DISP_API i32 diVBOShEdge_Create(const char* name, i32 id, const DtriEdgeRec* rec);
