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
// The marker shape buffers (0), and the part-face groups.
DISP_API i32 diPointBuffersCreate();
DISP_API i32 diPointBuffersDelete();
DISP_API i32 diVBOBrepFace_Clear();
DISP_API i32 diVBOBrepFace_ClearActive();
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

// Keyed wire buffers of a document's entities: create builds, draws once and registers (1
// when the buffer could not be made or registered; unusable input makes nothing and gives 0),
// delete erases every buffer of the key, draw gives the first buffer's result.
DISP_API extern double LgVBOPartEdgeTolFac;
DISP_API i32 diVBOEdge_Create(const char* name, i32 id, i32 n, const float* xyz);
DISP_API i32 diVBOCurve_Create(const char* name, i32 id, i32 n, const float* xyz);
// xyzst: five doubles a vertex; the caller's array is left as it is.
DISP_API i32 diVBOCut_Create(const char* name, i32 id, DwireAt at, i32 n, const double* xyzst);
DISP_API i32 diVBOPline_Create(const char* name, i32 id, const Dpline3Rec* rec);
DISP_API i32 diVBOShEdge_Create(const char* name, i32 id, const DtriEdgeRec* rec);
DISP_API i32 diVBOLineDB_Create(const char* name, i32 id, const float* p1, const float* p2);
DISP_API void diVBOEdge_Delete(const char* name, i32 id);
DISP_API void diVBOCurve_Delete(const char* name, i32 id);
DISP_API void diVBOCut_Delete(const char* name, i32 id);
DISP_API void diVBOPline_Delete(const char* name, i32 id);
DISP_API void diVBOShEdge_Delete(const char* name, i32 id);
DISP_API void diVBOLineDB_Delete(const char* name, i32 id);
DISP_API i32 diVBOEdge_Draw(const char* name, i32 id);
DISP_API i32 diVBOCurve_Draw(const char* name, i32 id);
DISP_API i32 diVBOCut_Draw(const char* name, i32 id);
DISP_API i32 diVBOPline_Draw(const char* name, i32 id);
DISP_API i32 diVBOShEdge_Draw(const char* name, i32 id);
DISP_API i32 diVBOLineDB_Draw(const char* name, i32 id);

// Edge and shaded-edge sets of a document's parts: create an empty set, add polylines or
// records, load them into GL buffers, draw. Add and load answer 1 when there is no set.
DISP_API i32 diVBOBrepEdge_Create(const char* name, i32 id);
DISP_API i32 diVBOBrepEdge_Add(const char* name, i32 id, const DwireAt* at, i32 n, const float* xyz);
DISP_API i32 diVBOBrepEdge_LoadData(const char* name, i32 id);
// 1 when the set is too fine for the present zoom and the tolerance check is on.
DISP_API i32 diVBOBrepEdge_OutOfTolerance(const char* name, i32 id);
DISP_API i32 diVBOBrepEdge_Draw(const char* name, i32 id);
DISP_API i32 diVBOBrepEdge_Check(const char* name, i32 id);
DISP_API void diVBOBrepEdge_Delete(const char* name, i32 id);
DISP_API i32 diVBOBrepShEdge_Create(const char* name, i32 id);
DISP_API i32 diVBOBrepShEdge_Add(const char* name, i32 id, i32 key, const DtriEdgeRec* rec);
DISP_API i32 diVBOBrepShEdge_LoadData(const char* name, i32 id);
DISP_API i32 diVBOBrepShEdge_Draw(const char* name, i32 id);
DISP_API i32 diVBOBrepShEdge_Check(const char* name, i32 id);
DISP_API void diVBOBrepShEdge_Delete(const char* name, i32 id);

// Circles and arcs under a placement, tessellated at the view's step; not drawn at creation.
DISP_API i32 diVBOCircle_Create(const char* name, i32 id, const _Dmatrix3* placement, double radius);
DISP_API i32 diVBOArc_Create(const char* name, i32 id, const _Dmatrix3* placement, double radius, double start,
                             double end);
DISP_API void diVBOCircle_Delete(const char* name, i32 id);
DISP_API void diVBOArc_Delete(const char* name, i32 id);
DISP_API i32 diVBOCircle_Draw(const char* name, i32 id);
DISP_API i32 diVBOArc_Draw(const char* name, i32 id);

// Single lines, quad patches and the CAM stock mesh by negative handle (handles >= 0 are
// refused).
DISP_API i32 diVBOLine_Idx();
DISP_API i32 diVBOLine_Create(i32 h, const float* p1, const float* p2);
DISP_API i32 diVBOLine_CreateEmpty(i32 h);
DISP_API void diVBOLine_Delete(i32 h);
DISP_API i32 diVBOLine_Draw(i32 h);
DISP_API void diVBOLine_Clear();
DISP_API i32 diVBOQuadPatch_Idx();
DISP_API i32 diVBOQuadPatch_Create(i32 h, i32 n, const _Dmatrix3* m, float width, float height);
DISP_API void diVBOQuadPatch_Delete(i32 h);
DISP_API i32 diVBOQuadPatch_Draw(i32 h);
DISP_API void diVBOQuadPatch_Clear();
struct LuList;
DISP_API i32 diVBOSTLCAM_Idx();
// list: items of 96 bytes, three vertices of three doubles then the facet normal.
DISP_API i32 diVBOSTLCAM_Create(i32 h, const LuList* list);
DISP_API void diVBOSTLCAM_Delete(i32 h);
DISP_API i32 diVBOSTLCAM_Draw(i32 h);
DISP_API void diVBOSTLCAM_Clear();
DISP_API i32 diVBOSTLCAM_Limits(i32 h, _Dlimit3* out);
