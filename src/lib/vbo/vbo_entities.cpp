// Vertex buffers of polylines and shaded edges: until they are built, creation answers 1 so
// that the screen draws the record in immediate mode.
#include "disp/vbo.h"

i32 diVBOPline_Create(const char*, i32, const Dpline3Rec*) {
    // Not built yet: polyline buffers
    return 1;
}

i32 diVBOShEdge_Create(const char*, i32, const DtriEdgeRec*) {
    // Not built yet: shaded-edge buffers
    return 1;
}
