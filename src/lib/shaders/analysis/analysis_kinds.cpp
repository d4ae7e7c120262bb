// What each analysis kind sends from the analysis fields of the display state.
#include "shaders/analysis/analysis_kinds.h"

#include <cmath>

#include "disp/QmDispVars.h"
#include "disp/analysis.h"
#include "disp/callbacks.h"
#include "disp/matrix.h"
#include "disp/util.h"
#include "shaders/entity_kinds.h"
#include "shaders/uniform_keys.h"

namespace PkDi {

namespace {

// Fills the uniforms of the analysis shaders from the display state and builds a shader object
// from a kind number. Each AddUniValues hands its values to AddUniValue under keys from uk, and
// the helpers above them hold what several kinds send alike: colours, scale flags, model matrix.
// The state is read again through pub() on each call and nothing is kept here, so a changed
// setting reaches a shader only when its AddUniValues runs again.
QmDispPubVars* pub() { return QmDispPubVars::get(); }
const DspAnalzVars& az() { return pub()->analz; }

// Colour n (1 to 7) as (hue in degrees, saturation, lightness); halved lightness where the
// shader lights the colour up again.
_Dpt3f hsl(int n, bool halved) {
    // n counts from 1 but LgAnalzClr from 0, so colour 1 is LgAnalzClr[0].
    const _Dcolor c = diAnalzColor(az().LgAnalzClr[n - 1]);
    float h = 0, s = 0, l = 0;
    diColorIntRGB2HSL(c.r, c.g, c.b, &h, &s, &l);
    return _Dpt3f{h, s, halved ? l * 0.5f : l};
}

void addColours(Shader& sh, int last, bool halved) {
    // ColorN is indexed by n itself, so ColorN[1] pairs with LgAnalzClr[0].
    for (int n = 1; n <= last; ++n) sh.AddUniValue(uk::ColorN[n], hsl(n, halved));
}

void addScaleFlags(Shader& sh) {
    sh.AddUniValue(uk::LightOn, az().LgAnalzLite);
    sh.AddUniValue(uk::Rainbow, az().LgAnalzRainbow);
    sh.AddUniValue(uk::Contour, az().LgAnalzLines);
    sh.AddUniValue(uk::Bands, az().LgAnalzBands);
}

void addModel(Shader& sh) {
    double c[16];
    shdrColumnForm(pub()->mat.obj, c);
    sh.AddUniValue(uk::ModelMat, c);
}

// 60 degrees gives 0.5; the Isophote angles go out in this form, not in degrees.
float cosDeg(double deg) { return static_cast<float>(std::cos(deg * M_PI / 180.0)); }

}  // namespace

void Align::AddUniValues() {
    _Dcolor c{0, 0, 0};
    // c starts black, so black is sent if the callback writes nothing.
    LgDspPtrs.dspAlignColor(*LgDspPtrs.dspAlignColorIndex, &c);
    AddUniValue(uk::AlignColor, c);
    AddUniValue(uk::Alpha, 1.0f);
    AddClipPlaneUniValue();
}

void Curvature::AddUniValues() {
    double lo = 0, hi = 0;
    // The range already follows the analysis type and scale, so the shader gets final limits.
    diAnalzGetMinMax(&lo, &hi);
    AddUniValue(uk::MinCurvature, lo);
    AddUniValue(uk::MaxCurvature, hi);
    AddUniValue(uk::AnalysisType, az().LgAnalzTyp);
    addColours(*this, 2, true);
    addScaleFlags(*this);
    AddUniValue(uk::Alpha, 1.0f);
    AddClipPlaneUniValue();
}

void Height::AddUniValues() {
    addModel(*this);
    AddUniValue(uk::Direction, az().heightDir);
    AddUniValue(uk::Origin, az().heightOrigin);
    AddUniValue(uk::MaxDistance, az().heightRange);
    addColours(*this, 2, true);
    addScaleFlags(*this);
    // Height follows the face transparency (0.25 gives alpha 0.75), while Align and Curvature stay
    // opaque.
    AddUniValue(uk::Alpha, 1.0f - pub()->face.transparency);
    AddClipPlaneUniValue();
}

void Isophote::AddUniValues() {
    const DspAnalzVars& a = az();
    // With mode 5 on, the kind serves the draft analysis: it borrows the direction that Height
    // uses and takes its angle from LgAnalzDrf.
    const bool draft = LgDspPtrs.dspAnalysisQuery(5) != 0;
    const _Dpt3d& d = draft ? a.heightDir : a.isophoteDir;
    double dir[3] = {d.x, d.y, d.z};
    // The direction goes through the inverse of the view's orientation; with no current view it is
    // sent unturned.
    if (pub()->curVu) {
        _Dmatrix3 inv;
        diInvMat(&pub()->curVu->orient, &inv);
        diXformDir(&inv, dir);
    }
    // Normalised after the transformation, so neither the stored length nor a scale in the matrix
    // reaches the shader.
    diV3Normalize(dir);
    AddUniValue(uk::Direction, _Dpt3d{dir[0], dir[1], dir[2]});
    const double angle = draft ? std::fabs(a.LgAnalzDrf) : 0.0;
    // The sign of the draft angle is dropped: 30 and -30 both give cos 60 = 0.5. Outside draft the
    // angle is 0 and the cosine practically 0.
    AddUniValue(uk::Angle, cosDeg(90.0 - angle));
    // The two limits lie on either side of 90 degrees: 30 up gives cos 60 = 0.5, 30 down gives cos
    // 120 = -0.5.
    AddUniValue(uk::AngleUp, cosDeg(90.0 - a.LgAnalzAngle6));
    AddUniValue(uk::AngleDown, cosDeg(a.LgAnalzAngle7 + 90.0));
    addColours(*this, 7, false);
    for (int n = 1; n <= 7; ++n) AddUniValue(uk::ColorShow[n], a.LgAnalzClrShow[n - 1]);
    addScaleFlags(*this);
    AddUniValue(uk::AnalzType, a.LgAnalzTyp);
    AddClipPlaneUniValue();
}

void Legend::AddUniValues() {
    const DspAnalzVars& a = az();
    addColours(*this, 2, false);
    addScaleFlags(*this);
    AddUniValue(uk::AnalzType, a.LgAnalzTyp);
    // Only type 5 needs colours 3 to 7 and the angles. Other types leave here, so they send no
    // clip plane values either.
    if (a.LgAnalzTyp != 5) return;
    for (int n = 3; n <= 7; ++n) AddUniValue(uk::ColorN[n], hsl(n, false));
    // The legend gets its angles in degrees, unlike Isophote, which sends cosines.
    AddUniValue(uk::Angle, static_cast<float>(a.LgAnalzDrf));
    AddUniValue(uk::AngleUp, static_cast<float>(a.LgAnalzAngle6));
    AddUniValue(uk::AngleDown, static_cast<float>(a.LgAnalzAngle7));
    AddClipPlaneUniValue();
}

void Thickness::AddUniValues() {
    double lo = 0, hi = 0;
    diAnalzGetMinMax(&lo, &hi);
    AddUniValue(uk::MinThickness, lo);
    AddUniValue(uk::MaxThickness, hi);
    AddUniValue(uk::ThicknessState, az().thicknessState);
    addColours(*this, 2, true);
    addScaleFlags(*this);
    AddClipPlaneUniValue();
}

void Zebra::AddUniValues() {
    const DspAnalzVars& a = az();
    const DspFaceVars& f = pub()->face;
    AddUniValue(uk::ZebraColor, diAnalzColor(a.LgAnalzZClr));
    // The reflection is a percentage: 40 is sent as 0.4.
    AddUniValue(uk::EnvRatio, a.LgAnalZRefl / 100.0f);
    AddUniValue(uk::EnvMap, static_cast<int>(a.envMapTex));
    // The front colour is scaled by the diffuse share, but the back colour below goes out as
    // stored.
    AddUniValue(uk::Color, _Dcolorf{f.front.r * f.diffuse, f.front.g * f.diffuse, f.front.b * f.diffuse});
    AddUniValue(uk::BackColor, f.back);
    AddUniValue(uk::SpecularColor,
                _Dcolorf{f.specColor.r * f.specular, f.specColor.g * f.specular, f.specColor.b * f.specular});
    AddUniValue(uk::Shininess, f.shininess);
    AddUniValue(uk::Alpha, 1.0f - f.transparency);
    AddUniValue(uk::Emission, f.emission);
    addModel(*this);
    AddClipPlaneUniValue();
}

// The numbers must agree with those diShdrAnalysisOn passes, such as 3 for modes 2 and 5.
Shader* shdrMakeAnalysisShader(int kind) {
    switch (kind) {
    case 0: return new Align;
    case 1: return new Curvature;
    case 2: return new Height;
    case 3: return new Isophote;
    case 4: return new Legend;
    case 5: return new Zebra;
    case 6: return new Thickness;
    default: return nullptr;
    }
}

}  // namespace PkDi
