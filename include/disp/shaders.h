// Shader matrix uniforms kept in step with the display state.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API void diShdrSetActMat();
DISP_API void diShdrSetMat_ModelView();
DISP_API void diShdrSetMat_ProjModelView();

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
DISP_API void diShaderOff();
DISP_API void diShdrSetUniform(const char* name, i32 value);
DISP_API void diShdrSetColorCorners(const u8* topLeft, const u8* topRight, const u8* bottomLeft,
                                    const u8* bottomRight);
