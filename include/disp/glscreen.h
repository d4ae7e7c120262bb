// The OpenGL screen device (device 0): its drawing entries; its matrix, view, attribute and
// light entries; its line-stipple table and the draw-mode, depth-range and letterbox
// switches. Its installer, diGLDevInstall, is declared with the other installers in
// devices.h: it writes device kind 0 and the screen's entry into every one of the 41 slots.
#pragma once
#include <cstdint>

#include "disp/api.h"
#include "disp/devices.h"
#include "disp/records.h"

// Matrix, view, attribute and light entries.
DISP_API i32 diGLDevLoadViewMatrix();
DISP_API i32 diDevNoop();
DISP_API i32 diGLDevReloadViewMatrix();
DISP_API i32 diGLDevPopMatrices();
DISP_API i32 diGLDevViewSetup();
DISP_API i32 diGLDevSetAttrib(const DwireAt* a);
DISP_API i32 diGLDevSetLight(i32 i, const DlightRec* L);

// The line-stipple table and the registration of line styles into it.
DISP_API extern uint16_t LnStipplePtrn[16];
DISP_API i32 diRegLstyleDef(u32 index, const char* text);

// Switches.
DISP_API void diDrawModeSet(i32 mode);
DISP_API void diLightingSet(i32 on);
DISP_API void diClipPlaneMode(i32 flag);
// Shows the output image's aspect inside the window.
DISP_API void diImageFrameDisp();

// Clearing.
DISP_API i32 diGLDevClearView(i32 whole, i32 imageAllowed, i32 gradient, const u8* color, const void* gradData);
DISP_API i32 diGLDevClearScreen(i32 gradient, const u8* color, const void* gradData, i32 imageAllowed);

// Device-space primitives: points as object x, y; everything else in window pixels.
DISP_API i32 diGLDevPoints2(i32 count, const float* pairs);
DISP_API i32 diGLDevLine2(const float* a, const float* b);
DISP_API i32 diGLDevPolyline2(i32 count, const float* pairs);
DISP_API i32 diGLDevPrimitive2(i32 prim, i32 count, const float* pairs);
DISP_API i32 diGLDevPolygon2(i32 contours, const i32* counts, i32 total, const float* pairs);
DISP_API i32 diGLDevText2(const float* pos, const char* text);
DISP_API i32 diGLDevLineDev(const i32* a, const i32* b);
DISP_API i32 diGLDevPolylineDev(i32 count, const i32* pairs);

// Object-space primitives.
DISP_API i32 diGLDevPoints3(i32 count, const float* triples, const float* colors);
DISP_API i32 diGLDevObjLine2(i32 id, const float* a, const float* b);
DISP_API i32 diGLDevObjLine3(i32 id, const float* a, const float* b);
DISP_API i32 diGLDevObjPolyline2(i32 kind, i32 count, const void* pts, const float* lo, const float* hi);
DISP_API i32 diGLDevObjPolyline3(i32 id, const Dpline3Rec* rec);
DISP_API i32 diGLDevObjPrimitive2(i32 prim, i32 count, const float* pairs);
DISP_API i32 diGLDevObjPolygon2(i32 contours, const i32* counts, i32 total, const float* pairs);
DISP_API i32 diGLDevObjText3(const float* pos, i32 centre, const char* text);
DISP_API i32 diGLDevHierPline3(double tol, i32 children, const float* lo, const float* hi, const DhierNode* nodes,
                               const float* verts);

// Quads and the spare slot.
DISP_API i32 diGLDevTextureQuad2(const char* image, i32 word2, float texParam, i32 word4, const float* corner,
                                 double width, double height);
// The colour record of a gradient rectangle.
struct DgradRectColors {
    u8 corners;          // 1: the four corner colours below, else the single colour for all
    u8 color[3];
    u8 corner[4][3];     // bottom left, bottom right, top right, top left
};
// colorRec: a DgradRectColors; rect: world x0, x1, y0, y1.
DISP_API i32 diGLDevGradientRect(const void* colorRec, const double* rect, i32 shadow);
DISP_API i32 diGLDevSpare();

// Face entries.
DISP_API i32 diGLDevFacetSet3(i32 count, const Dfacet* facets);
DISP_API i32 diGLDevTriSet3(i32 parent, i32 id, const DtriSet* rec);
DISP_API i32 diGLDevTriStrip3(i32 parent, i32 id, const DtriStrip* rec);
DISP_API i32 diGLDevTriStripWire3(u8 kind, i32 count, const u32* index, const void* verts);
DISP_API i32 diGLDevFaceMode3(i32 id, i32 strip, const DtriSet* rec);
DISP_API i32 diGLDevTriEdge3(i32 id, const DtriEdgeRec* rec);

// Frame marker, circles and arcs of the screen.
DISP_API i32 diGLDevFrameMarker(const DframeRec* frame);
DISP_API i32 diGLDevCircle2(i32 id, u8 fill, double cx, double cy, double radius);
DISP_API i32 diGLDevCircle3(i32 id, u8 fill, const _Dmatrix3* plane, double radius);
DISP_API i32 diGLDevArc2(i32 id, double cx, double cy, double radius, double start, double end);
DISP_API i32 diGLDevArc3(i32 id, const _Dmatrix3* plane, double radius, double start, double end);
// The circle and arc of radius r in the plane frame (its xy plane, centred at its origin);
// angles in radians. 1 when no step can be had or memory runs out.
DISP_API i32 diGLCircle3(u8 fill, const _Dmatrix3* plane, double radius);
DISP_API i32 diGLArc3(const _Dmatrix3* plane, double radius, double start, double end);
