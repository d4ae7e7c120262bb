// What the display core uses of the shader layer: the rendering module's start and stop,
// the program in use, the noise texture and the shader teardown.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

#include <string>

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

// Teardown of the whole shader layer (at GL level 20 and above): the shader in use off, every
// entity, material and analysis shader object, the utility and lighting modules and every
// cached program.
DISP_API void diShdrDelAllShaders();
// Empty one cache of shader objects (their programs stay cached).
DISP_API void diShdrDelAll();
DISP_API void diShdrDelAllMaterial();
DISP_API void diShdrDelAllAnalysis();

// The source path of a stage without its suffix: the shaders folder, the folder of the GL
// level at the first call ("GL20", "GL21", "GL32"), the group and the file stem.
DISP_API std::string diShdrSourcePath(const std::string& group, const std::string& stem);

// Utility modules shared by many programs (ids 0 to 14), built on first request.
DISP_API void diShdrUtilAttach(PkDi::GLSLProgram& program, int id);
DISP_API void diShdrDelAllUtil();
// When 0 the clipping module is always the variant without short-circuit tests.
DISP_API extern i32 LgShdrClipEnable;

// Lighting models (0 diffuse, 1 eye, 2 standard, 3 standard in the geometry stage, 4 and 5
// standard with the Cook-Torrance and Ward models; -1 none): their stages, with the light
// function generated from the display state's lights when the model is first built.
DISP_API void diShdrAddLightModel(PkDi::GLSLProgram& program, int model);
// Drops the lighting modules, so that the next build takes the lights as they are then.
DISP_API void diShdrDelAllLight();
// The light function QmAddLights for the lights of the display state.
DISP_API std::string diShdrLightText();

// diTxtrDecalEnable with the two-dimensional target forced for the call.
DISP_API i32 diShdrTxtrDecalEnable(i32 type, i32 mode, i32 linear, i32 target, float opacity,
                                   const u8* transparent, const char* image, struct DimageRec** decal);
// The built-in metal appearances: "Gold", "Gold Brushed", "Gold Cast", "Gold Matte",
// "Gold Polished" and the same for Aluminum, Bronze, Copper, Nickel, Platinum, Silver, Steel
// and Titanium. Names are exact; any other throws LU::LuException "Unknown material".
DISP_API const _DfaceAt& ShdrMetalData(const std::string& name);

// Loads the default environment texture ("textures/default.jpg" in the shaders folder).
DISP_API void diShdrAddEnv();
// Renders the scene graph from the node with that id (0: the root).
DISP_API i32 diRenderNode(i32 node);

namespace PkDi {
// The entity shader kinds, numbered 0 to 33 as drawing code and vertex buffers name them.
enum class LeShaderType : i32 {
    Arrow, Cut, Depth, DepthPeel, DepthPeelInit, Edge, Face, FaceHilight, FacePreHilight, Marker,
    ShadowSave, ShadowDrop, Silhouette, FacetEdges, FacetNormals, FacetColorNormal, Points, Quad3,
    Quad3Texture, Quad2, Quad2Gradient, Quad2HLMod, Quad2Texture, WireScreen, STL, ZHeight,
    CmVerQuadPatch, CmSurfOffset, CmVerStock, CmVerZHeight, RTEchoOpen, PinPick, Undercut, UndercutDepth,
};
constexpr i32 kShaderKinds = 34;
}  // namespace PkDi

// Switching an entity shader kind on (GL level 20 and above; nothing below): the kind's object
// is made and cached on first use, switched on, and given the view matrices and the echo
// values. An unknown kind changes nothing. The matrix form then sets the matrices by mode
// (diShdrSetMat).
DISP_API void diShaderOn(i32 kind);
DISP_API void diShdrOn(PkDi::LeShaderType kind);
DISP_API void diShdrOn(PkDi::LeShaderType kind, const _Dmatrix3& m, i32 mode);
// Switch the shader off: diShaderOff also selects texture unit 0 and turns texturing off;
// diShdrOff clears the shader-on record at any level.
DISP_API void diShaderOff();
DISP_API void diShdrOff();

// Setters of the shader in use (GL level 20 and above, a shader on; otherwise nothing).
DISP_API void diShdrSetColor(const _Dcolor& color);
DISP_API void diShdrSetColor(const _Dcolorf& color);
DISP_API void diShdrSetColorCorners(const _Dcolor* topLeft, const _Dcolor* topRight, const _Dcolor* bottomLeft,
                                    const _Dcolor* bottomRight);
// The face material of the display state.
DISP_API i32 diShdrSetAt_Face();
// These store into the display state first, with or without a shader on.
DISP_API void diShdrSetAt_FaceColorFront(int percent, const _Dcolor& color);
DISP_API void diShdrSetAt_FaceColorSpecular(int percent, const _Dcolor& color);
DISP_API void diShdrSetAt_FaceColorBack(const _Dcolor& color);
DISP_API void diShdrSetAt_FaceEmission(int percent);
DISP_API void diShdrSetAt_FaceShininess(int shininess);
DISP_API void diShdrSetAt_FaceTransparency(int percent);
DISP_API void diShdrSetHilite(int showTexture);
DISP_API void diShdrSetAlign();
DISP_API void diShdrSetCutColorFlag(int flag);
DISP_API void diShdrSetTextureScale(float su, float sv);
DISP_API void diShdrSetClipPlanes();
DISP_API void diShdrSetRTEcho();
DISP_API void diShdrSetUniform(const char* name, int value);
DISP_API void diShdrSetUniform(const char* name, float value);
DISP_API void diShdrSetUniform(const char* name, const _Dmatrix3& m);
DISP_API void diShdrMat(float* m16, char* name);

// Matrix uniforms: "qmuModelMat", "qmuModelViewMat" (eye at the origin), "qmuProjModelViewMat".
DISP_API void diShdrSetMat_Model(const _Dmatrix3& m);
DISP_API void diShdrSetActMat();
DISP_API void diShdrSetMat_ModelScreen(const _Dmatrix3& m);
DISP_API void diShdrSetMat_ModelView();
DISP_API void diShdrSetMat_ModelView(const _Dmatrix3& m);
DISP_API void diShdrSetMat_ModelView2();
DISP_API void diShdrSetMat_Model2ModelView(const _Dmatrix3& m);
DISP_API void diShdrSetMat_ProjModelView();
DISP_API void diShdrSetMat_ProjModelView(const _Dmatrix3& m);
// The projection-model-view matrix of the current view, columns first; out is left alone
// when no shader is on.
DISP_API void diShdrMat_ProjModelView(float* out);
// Mode 0 the model-view composition of m, 1 the object matrix times m as the
// projection-model-view, 2 m as the model-to-screen matrix; other modes nothing.
DISP_API void diShdrSetMat(const _Dmatrix3& m, i32 mode);

// Set by the host: cut lines drawn highlighted, and their colour.
DISP_API extern i32 LgCutHighLight;
DISP_API extern _Dcolor LgCutHiLightColor;

