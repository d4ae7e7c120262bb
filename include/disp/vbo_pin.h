// Pin buffers: sets of pins under a document name and an id, highlighted pins under a name,
// a pre-highlight drawn at once, and pick geometry under an integer key.
#pragma once
#include "disp/api.h"
#include "disp/pin.h"

// Registers a pin set made from the record, which is emptied once uploaded. 1 when buffers
// are off or the set could not be made or registered.
DISP_API i32 diVBOPinList_Create(const char* name, i32 id, _Dpin& pins);
DISP_API i32 diVBOPinList_Draw(const char* name, i32 id);
DISP_API void diVBOPinList_Delete(const char* name, i32 id);

// Highlighted pins under (name, 1): lines as float triples, triangles as 6 floats a vertex.
DISP_API i32 diVBOPinHili_Create(const char* name, i32 lineFloats, const float* lines, i32 triFloats,
                                 const float* tris);
DISP_API i32 diVBOPinHili_Draw(const char* name);
DISP_API void diVBOPinHili_Delete(const char* name);
// Draws the triangles once from a buffer of their own; name is not used.
DISP_API i32 diVBOPinPreHili_Draw(const char* name, i32 triFloats, const float* tris);

// Pick geometry of a key: triangles as float triples (faces, edges) or points. 1 when
// buffers are off, else 0.
DISP_API i32 diVBOPinPickList_LoadFrontFaceData(i32 key, i32 floatCount, const float* data, float firstId);
DISP_API i32 diVBOPinPickList_LoadFrontEdgeData(i32 key, i32 floatCount, const float* data, float firstId);
DISP_API i32 diVBOPinPickList_LoadFrontPntData(i32 key, i32 floatCount, const float* data, float firstId);
// 0 after drawing; 1 when skipped or the key has nothing.
DISP_API i32 diVBOPinPickList_Draw(i32 key);
DISP_API void diVBOPinPickList_Clear();
