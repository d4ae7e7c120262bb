// Drawing-pass presets: the GL state and the drawing-pass markers of each pass, and the
// stencil, clip-plane and mode toggles used around them.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Selects drawing state ahead of the draws that use it: the face, facet and wire presets take no
// arguments and return nothing, so a caller chooses a pass by choosing the function and gets no
// failure result back. OpenGL state belongs to the context current on the calling thread and stays
// in force until changed, so the order of these calls relative to the draws matters.
DISP_API void diDrawSetupCullBack();
DISP_API void diDrawSetupCullFront();
DISP_API void diDrawSetupCullNone();
DISP_API void diDrawSetupCullFace(i32 on);
DISP_API void diDrawSetupEdgeLight();

DISP_API void diDrawSetupFaceOpaque();
DISP_API void diDrawSetupFaceAll();
DISP_API void diDrawSetupFaceFrontAll();
DISP_API void diDrawSetupFaceBackAll();
DISP_API void diDrawSetupFaceTransFront();
DISP_API void diDrawSetupFaceTransBack();
DISP_API void diDrawSetupFacetsOpaque();
DISP_API void diDrawSetupFacetsThruFace();
DISP_API void diDrawSetupFacetsTransFront();
DISP_API void diDrawSetupFacetsTransBack();
DISP_API void diDrawSetupGUIFacets();
DISP_API void diDrawSetupGUIFacetsThruFace();
DISP_API void diDrawSetupHiddenSetup();
DISP_API void diDrawSetupColorPickFace();

DISP_API void diDrawSetupFaceFacetEdges();
DISP_API void diDrawSetupFaceSilhouettes();
DISP_API void diDrawSetupFaceSilhouettesHidden();
DISP_API void diDrawSetupWire();
DISP_API void diDrawSetupGUIWire();
DISP_API void diDrawSetupWireHidden();
DISP_API void diDrawSetupWireThruFace();
DISP_API void diDrawSetupGUIWireThruFace();

// The centre is read as doubles, unlike the float points of the pick functions, so a float array
// has to be converted before it is passed.
DISP_API void diStencilDrawCir(double radius, const double* centre);
DISP_API void diStencilMode(i32 mode);
DISP_API void diStencilEnd();
DISP_API void diClipSetBuff(i32 mode);
DISP_API void diClipSetBuff2(i32 mode);
DISP_API void diClipSetBuff3(i32 mode);
DISP_API i32 diStencilCheck();
DISP_API void diClipPln(i32 on);
// Takes doubles as well; float plane values need converting first.
DISP_API i32 diAltClipPlaneSet(i32 i, const double* plane);
DISP_API void diAltClipPlaneTmp(i32 on);

DISP_API i32 diHiddenModeSet(i32 on);
DISP_API i32 diTransModeSet(i32 on);
DISP_API void diMultiSample(i32 on);
DISP_API void diNormalize(i32 on);
DISP_API void diShadeModel(i32 m);
DISP_API void diInitHLHS();
DISP_API void diExitHLHS();
DISP_API i32 diBackFacesSet(i32 b);
DISP_API i32 diBackFacesGet();
