// Mesh buffers of large triangle meshes with levels of detail, registered under a document
// name and an entity id. The host builds a mesh in this order: create; one AddVertex per
// piece; then for each level, finest first, AddTolerance and for each piece, in the order of
// the vertices, its AddTriangle calls and one AddElements.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

// Registers an empty mesh when the record has at least 3 vertices; 1 when it could not be
// registered.
DISP_API i32 diVBOSTL_Create(const char* name, i32 id, const DtriSet* rec);
// Adds one piece of the record's positions and the box to the key's mesh.
DISP_API i32 diVBOSTL_AddVertex(const char* name, i32 id, const LsLim3* box, const DtriSet* rec);
// Appends a triangle to the pending index list (shared by all meshes); the first argument
// is not read.
DISP_API i32 diVBOSTL_AddTriangle(i32 unused, u32 a, u32 b, u32 c);
// Turns the pending index list into the next piece's index buffer of the current level.
DISP_API i32 diVBOSTL_AddElements(const char* name, i32 id, const DtriSet* rec);
// Starts the next level with its tolerance.
DISP_API i32 diVBOSTL_AddTolerance(const char* name, i32 id, double tol);
DISP_API i32 diVBOSTL_Draw(const char* name, i32 id);
DISP_API void diVBOSTL_Delete(const char* name, i32 id);
