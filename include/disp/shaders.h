// Shaders and the scene graph: what the display core and the OpenGL layer switch and set.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API void diShdrSetActMat();
DISP_API void diShdrSetMat_ModelView();
DISP_API void diShdrSetMat_ProjModelView();
DISP_API void diShaderOff();
DISP_API void diShdrSetColor(_Dcolor color);
DISP_API void diShdrSetAt_Face();
DISP_API void diShdrOff();
// Renders the scene graph from the node with that id (0: the root).
DISP_API i32 diRenderNode(i32 node);

namespace PkDi {
// The entity shader kinds.
enum LeShaderType : i32 {
    Arrow, Cut, Depth, DepthPeel, DepthPeelInit, Edge, Face, FaceHilight, FacePreHilight, Marker,
    ShadowSave, ShadowDrop, Silhouette, FacetEdges, FacetNormals, FacetColorNormal, Points, Quad3,
    Quad3Texture, Quad2, Quad2Gradient, Quad2HLMod, Quad2Texture, WireScreen, STL, ZHeight,
    CmVerQuadPatch, CmSurfOffset, CmVerStock, CmVerZHeight, RTEchoOpen, PinPick, Undercut, UndercutDepth,
};
}  // namespace PkDi

DISP_API void diShdrOn(PkDi::LeShaderType kind);
DISP_API void diShaderOn(PkDi::LeShaderType kind);
DISP_API void diShdrSetUniform(const char* name, i32 value);
DISP_API void diShdrSetColorCorners(const u8* topLeft, const u8* topRight, const u8* bottomLeft,
                                    const u8* bottomRight);
