// The uniform names the library's own shaders and setters send, as keys: each program finds
// their slots once, so switching a shader on hashes and compares no text.
#pragma once
#include "PkDi/GLSLProgram.h"

namespace PkDi::uk {
// Defines one shared key object per uniform name, which setters pass to a program in place of
// text. Being inline, each key is a single object across all sources that include the header. The
// text must match the GLSL declaration letter for letter, as GLSL names are case-sensitive. In the
// arrays the index selects the member, and its relation to the number in the name differs from
// family to family.
inline const UniformKey AlignColor{"qmuAlignColor"};
// Opacity, sent as 1 minus the face transparency, so an opaque face gets 1.
inline const UniformKey Alpha{"qmuAlpha"};
inline const UniformKey AnalysisType{"qmuAnalysisType"};
// A different uniform from AnalysisType, despite the near-identical name; the two cannot stand in
// for each other.
inline const UniformKey AnalzType{"qmuAnalzType"};
inline const UniformKey Angle{"qmuAngle"};
inline const UniformKey AngleDown{"qmuAngleDown"};
inline const UniformKey AngleUp{"qmuAngleUp"};
inline const UniformKey Back{"qmuBack"};
inline const UniformKey BackColor{"qmuBackColor"};
inline const UniformKey Bands{"qmuBands"};
// Sent first of the clip values; after a 0 no other clip value follows.
inline const UniformKey ClipIsOn{"qmuClipIsOn"};
inline const UniformKey ClipMode{"qmuClipMode"};
// Carries a colour set directly or, for faces, the front colour already multiplied by the diffuse
// factor.
inline const UniformKey Color{"qmuColor"};
inline const UniformKey ColorBottomLeft{"qmuColorBottomLeft"};
inline const UniformKey ColorBottomRight{"qmuColorBottomRight"};
inline const UniformKey ColorMap{"qmuColorMap"};
inline const UniformKey ColorTopLeft{"qmuColorTopLeft"};
inline const UniformKey ColorTopRight{"qmuColorTopRight"};
// When this is sent as 1, the plane switches and equations are not sent.
inline const UniformKey CompIsExclude{"qmuCompIsExclude"};
inline const UniformKey Contour{"qmuContour"};
inline const UniformKey CutColorFlag{"qmuCutColorFlag"};
// Written with a capital L, unlike the Hilight keys further down.
inline const UniformKey CutHiLight{"qmuCutHiLight"};
inline const UniformKey CutHiLightColor{"qmuCutHiLightColor"};
inline const UniformKey DepthMap{"qmuDepthMap"};
inline const UniformKey Direction{"qmuDirection"};
inline const UniformKey DspSectClpdMode{"qmuDspSectClpdMode"};
// Not the same uniform as DspSectClpdMode. The echo setter sends this one: the screen's section
// clip mode for a profile section, 0 for a plain echo.
inline const UniformKey DynSectClpdMode{"qmuDynSectClpdMode"};
inline const UniformKey Emission{"qmuEmission"};
inline const UniformKey EnvMap{"qmuEnvMap"};
inline const UniformKey EnvRatio{"qmuEnvRatio"};
inline const UniformKey Extents{"qmuExtents"};
inline const UniformKey Front{"qmuFront"};
// Window height as a float, sent together with Width when echo values go out; both are 0 without a
// window.
inline const UniformKey Height{"qmuHeight"};
inline const UniformKey HilightColor{"qmuHilightColor"};
inline const UniformKey HilightMode{"qmuHilightMode"};
inline const UniformKey LightOn{"qmuLightOn"};
inline const UniformKey Limits{"qmuLimits"};
inline const UniformKey Map{"qmuMap"};
inline const UniformKey Mat{"qmuMat"};
inline const UniformKey MaxCurvature{"qmuMaxCurvature"};
inline const UniformKey MaxDistance{"qmuMaxDistance"};
inline const UniformKey MaxThickness{"qmuMaxThickness"};
inline const UniformKey MinCurvature{"qmuMinCurvature"};
inline const UniformKey MinThickness{"qmuMinThickness"};
inline const UniformKey Mode{"qmuMode"};
// Receives either a plain model matrix or one that also maps window pixels to the range -1 to 1:
// in a window 800 wide, x = 400 becomes 0.
inline const UniformKey ModelMat{"qmuModelMat"};
// Whether the eye distance is taken off the z translation depends on the setter:
// diShdrSetMat_ModelView does so, while diShdrSetMat_ModelView2 and diShdrSetMat_Model2ModelView
// do not.
inline const UniformKey ModelViewMat{"qmuModelViewMat"};
inline const UniformKey NoiseMap{"qmuNoiseMap"};
inline const UniformKey NoiseScale{"qmuNoiseScale"};
inline const UniformKey Origin{"qmuOrigin"};
// Left at its previous value when the projection and model-view matrices cannot be multiplied.
inline const UniformKey ProjModelViewMat{"qmuProjModelViewMat"};
inline const UniformKey RTEModelMat{"qmuRTEModelMat"};
inline const UniformKey RTEModelViewMat{"qmuRTEModelViewMat"};
// 0 switches the echo off, and is then the one echo uniform sent.
inline const UniformKey RTEcho{"qmuRTEcho"};
inline const UniformKey RTEchoCombine{"qmuRTEchoCombine"};
inline const UniformKey Rainbow{"qmuRainbow"};
inline const UniformKey Scale{"qmuScale"};
inline const UniformKey Shininess{"qmuShininess"};
// When this is 0, the highlight setter leaves ColorMap and its texture unit alone.
inline const UniformKey ShowTexture{"qmuShowTexture"};
inline const UniformKey SpecularColor{"qmuSpecularColor"};
// Two floats, the u and v scale, sent as a pair.
inline const UniformKey TextureScale{"qmuTextureScale"};
inline const UniformKey TextureType{"qmuTextureType"};
inline const UniformKey ThicknessState{"qmuThicknessState"};
inline const UniformKey UndercutColor{"qmuUndercutColor"};
inline const UniformKey UndercutColorBottom{"qmuUndercutColorBottom"};
inline const UniformKey UndercutColorTop{"qmuUndercutColorTop"};
inline const UniformKey UndercutColorVertical{"qmuUndercutColorVertical"};
inline const UniformKey UndercutDepthBottom{"qmuUndercutDepthBottom"};
inline const UniformKey UndercutDepthTop{"qmuUndercutDepthTop"};
inline const UniformKey UndercutDir{"qmuUndercutDir"};
inline const UniformKey UndercutMatBottom{"qmuUndercutMatBottom"};
inline const UniformKey UndercutMatTop{"qmuUndercutMatTop"};
inline const UniformKey UndercutUseColor{"qmuUndercutUseColor"};
inline const UniformKey UndercutUseColorBottom{"qmuUndercutUseColorBottom"};
inline const UniformKey UndercutUseColorTop{"qmuUndercutUseColorTop"};
inline const UniformKey UndercutUseColorVertical{"qmuUndercutUseColorVertical"};
inline const UniformKey UndercutUseNegDir{"qmuUndercutUseNegDir"};
inline const UniformKey Width{"qmuWidth"};
inline const UniformKey ZHeightMap{"qmuZHeightMap"};
inline const UniformKey ZebraColor{"qmuZebraColor"};

// Numbered families, by their number: colours 1 to 7 at [1] to [7] ([0] is "qmuColor0", unused).
inline const UniformKey ColorN[8] = {
    UniformKey{"qmuColor0"}, UniformKey{"qmuColor1"}, UniformKey{"qmuColor2"}, UniformKey{"qmuColor3"},
    UniformKey{"qmuColor4"}, UniformKey{"qmuColor5"}, UniformKey{"qmuColor6"}, UniformKey{"qmuColor7"}
};
// The index equals the number in the name, as in ColorN, so one index picks a colour and its show
// switch.
inline const UniformKey ColorShow[8] = {
    UniformKey{"qmuColorShow0"}, UniformKey{"qmuColorShow1"}, UniformKey{"qmuColorShow2"},
    UniformKey{"qmuColorShow3"}, UniformKey{"qmuColorShow4"}, UniformKey{"qmuColorShow5"},
    UniformKey{"qmuColorShow6"}, UniformKey{"qmuColorShow7"}
};
// Section planes 0 to 5.
inline const UniformKey ClipPlane[6] = {
    UniformKey{"qmuClipPlane0"}, UniformKey{"qmuClipPlane1"}, UniformKey{"qmuClipPlane2"},
    UniformKey{"qmuClipPlane3"}, UniformKey{"qmuClipPlane4"}, UniformKey{"qmuClipPlane5"}
};
// The number sits inside the name, before IsOn. Index i belongs with ClipPlane[i], whose equation
// is sent just after a nonzero switch.
inline const UniformKey ClipPlaneIsOn[6] = {
    UniformKey{"qmuClipPlane0IsOn"}, UniformKey{"qmuClipPlane1IsOn"}, UniformKey{"qmuClipPlane2IsOn"},
    UniformKey{"qmuClipPlane3IsOn"}, UniformKey{"qmuClipPlane4IsOn"}, UniformKey{"qmuClipPlane5IsOn"}
};
// Echo depth maps 1 to 6 at [0] to [5].
inline const UniformKey DepthBaseMap[6] = {
    UniformKey{"qmuDepthBase1Map"}, UniformKey{"qmuDepthBase2Map"}, UniformKey{"qmuDepthBase3Map"},
    UniformKey{"qmuDepthBase4Map"}, UniformKey{"qmuDepthBase5Map"}, UniformKey{"qmuDepthBase6Map"}
};
// The GLSL names lack the word Echo: index 0 is "qmuDepth1Map", the partner of "qmuDepthBase1Map".
// The index is also the texture unit, while a base map sits six units higher.
inline const UniformKey DepthEchoMap[6] = {
    UniformKey{"qmuDepth1Map"}, UniformKey{"qmuDepth2Map"}, UniformKey{"qmuDepth3Map"}, UniformKey{"qmuDepth4Map"},
    UniformKey{"qmuDepth5Map"}, UniformKey{"qmuDepth6Map"}
};

}  // namespace PkDi::uk
