// The entity shader kinds: one class per kind, named as the kind, in the group "general".
#pragma once
#include "PkDi/Shader.h"
#include "shaders/shader_kind_class.h"
#include "disp/shaders.h"

namespace PkDi {

#define DISP_SHADER_KIND(Name, model, ...) DISP_SHADER_CLASS(Name, "general", model, __VA_ARGS__)

DISP_SHADER_KIND(Arrow, 1);
DISP_SHADER_KIND(Cut, -1, 10);
DISP_SHADER_KIND(Depth, -1);
DISP_SHADER_KIND(DepthPeel, -1);
DISP_SHADER_KIND(DepthPeelInit, -1);
DISP_SHADER_KIND(Edge, -1, 10);
DISP_SHADER_KIND(Face, 2, 10, 11);
DISP_SHADER_KIND(FaceHilight, 0, 10, 11);
DISP_SHADER_KIND(FacePreHilight, 0, 10, 11);
DISP_SHADER_KIND(Marker, 1, 10);
DISP_SHADER_KIND(ShadowSave, -1, 10);
DISP_SHADER_KIND(ShadowDrop, -1, 10);
DISP_SHADER_KIND(Silhouette, -1, 6, 10);
DISP_SHADER_KIND(FacetEdges, -1, 10, 7);
DISP_SHADER_KIND(FacetNormals, -1, 10, 8);
DISP_SHADER_KIND(FacetColorNormal, 1, 10);
DISP_SHADER_KIND(Points, -1);
DISP_SHADER_KIND(Quad3, 2, 10);
DISP_SHADER_KIND(Quad3Texture, 2, 10);
DISP_SHADER_KIND(Quad2, -1);
DISP_SHADER_KIND(Quad2Gradient, -1);
DISP_SHADER_KIND(Quad2HLMod, -1);
DISP_SHADER_KIND(Quad2Texture, -1);
DISP_SHADER_KIND(WireScreen, -1);
DISP_SHADER_KIND(STL, 3, 9, 10);
DISP_SHADER_KIND(ZHeight, -1);
DISP_SHADER_KIND(CmVerQuadPatch, 3, 14, 12, 13);
DISP_SHADER_KIND(CmSurfOffset, -1);
DISP_SHADER_KIND(CmVerStock, 2);
DISP_SHADER_KIND(CmVerZHeight, -1);
DISP_SHADER_KIND(RTEchoOpen, 2, 10, 11);
DISP_SHADER_KIND(PinPick, -1);
DISP_SHADER_KIND(Undercut, 2);
DISP_SHADER_KIND(UndercutDepth, -1);

#undef DISP_SHADER_KIND

// A new object of the kind's class; null for a number that names no kind.
Shader* shdrMakeEntityShader(int kind);

// The column form of a transformation: column j holds the three rows' element j, the fourth
// row is 0, 0, 0, 1.
void shdrColumnForm(const _Dmatrix3& m, double out[16]);

}  // namespace PkDi
