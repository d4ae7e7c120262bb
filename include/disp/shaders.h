// What the display core uses of the shader layer: the rendering module's start and stop,
// the program in use, the noise texture and the shader teardown.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

namespace PkDi {
class GLSLProgram;
}

// Starts the rendering module; nonzero on success.
DISP_API i32 diModInit();
DISP_API void diModExit();

// The program in use: its GL name (0 for none) and its object.
DISP_API extern u32 LgDspShdrActiveId;
DISP_API extern PkDi::GLSLProgram* DspShdrActive;

// GL name of the shared 3D noise texture, 0 while there is none.
DISP_API extern u32 LgNoiseId;
DISP_API void diShdrNoise3DCreate();
DISP_API void diShdrNoise3DDel();

DISP_API void diShdrDelAllShaders();
// Face attributes of the display state into the current shader's uniforms.
DISP_API i32 diShdrSetAt_Face();

// Matrix and colour uniforms kept in step with the display state.
DISP_API void diShdrSetActMat();
DISP_API void diShdrSetMat_ModelView();
DISP_API void diShdrSetMat_ProjModelView();
DISP_API void diShdrSetColor(_Dcolor color);
// Switch the entity shader off.
DISP_API void diShaderOff();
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
// Switches the kind on with its matrix: mode 0 model-view composition, 1 object matrix times
// m, 2 screen mapping.
DISP_API void diShdrOn(PkDi::LeShaderType kind, const _Dmatrix3& m, i32 mode);
DISP_API void diShdrSetMat(const _Dmatrix3& m, i32 mode);
DISP_API void diShdrSetTextureScale(float u, float v);
DISP_API void diShdrSetUniform(const char* name, i32 value);
DISP_API void diShdrSetUniform(const char* name, const _Dmatrix3& m);
// The section clip-plane table of the display state into the current shader.
DISP_API void diShdrSetClipPlanes();
DISP_API void diShdrSetColorCorners(const u8* topLeft, const u8* topRight, const u8* bottomLeft,
                                    const u8* bottomRight);
