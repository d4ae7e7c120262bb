// What the display core uses of the vertex buffers: start and clearing, the standard mesh
// ids, the vertex set-up variants and the multi-range draws.
#pragma once
#include <cstddef>
#include "disp/api.h"
#include "disp/records.h"

DISP_API void diVBOInit();
DISP_API void diVBOClearAll();
DISP_API void diVBOUIInit();
// The document reset: every buffer of the current context group.
DISP_API void diVBOClear();
// The buffers of one document name, and the display limits box.
DISP_API void diVBOClearFile(const char* name);
DISP_API void diVBOClearEcho();
// The marker shape buffers and the part-face groups.
DISP_API void diPointBuffersCreate();
DISP_API void diPointBuffersDelete();
DISP_API void diVBOBrepFace_Clear();
DISP_API void diVBOBrepFace_ClearActive();
DISP_API i32 diVBOPrint();

// Nonzero when part-face buffers are used.
DISP_API extern i32 LgVBOPartDisp;
// 1 when buffers must not draw: they are off, or the extents device measures the drawing.
DISP_API i32 diVBOSkipDraw();
// 1 when an accumulating group of this many floats is full.
DISP_API i32 diVBOGroupFull(size_t floats);
// 1 when the identity flags are equal and the twelve values differ by less than 1e-12.
DISP_API i32 diMatrixEqual(const _Dmatrix3* a, const _Dmatrix3* b);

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
DISP_API i32 diVBOPline_Create(const char* name, i32 id, const Dpline3Rec* rec);
// Face buffers by negative handle, in the current context group; create draws the stored
// buffer or builds, stores and draws one, and answers 1 when the GL buffers could not be made.
DISP_API i32 diVBOFace_Draw(i32 handle);
DISP_API i32 diVBOFace_Create(i32 handle, const DtriSet* rec);
DISP_API void diVBOFace_Delete(i32 handle);
DISP_API i32 diVBOFace_Limits(i32 handle, _Dlimit3* out);
// Face buffers of a document's entities in the current registry; create builds, draws once
// and replaces, answering 1 when the buffer could not be made or registered.
DISP_API i32 diVBOFaceDB_Create(const char* name, i32 id, const DtriSet* rec);
DISP_API bool diVBOFaceDB_Delete(const char* name, i32 id);
DISP_API i32 diVBOFaceDB_Draw(const char* name, i32 id);
DISP_API void diVBOFaceDB_Add_VtxAtThk(const char* name, i32 id, i32 n, const float* thickness);
DISP_API void diVBOFaceDB_Remove_VtxAtThk(const char* name, i32 id);
DISP_API i32 diVBOShEdge_Create(const char* name, i32 id, const DtriEdgeRec* rec);
