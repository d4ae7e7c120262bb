// Lighting models: their GLSL stages, and the light function generated from the display
// state's eight lights.
#include <array>
#include <charconv>
#include <cmath>
#include <memory>

#include "PkDi/GLSLShader.h"
#include "disp/QmDispVars.h"
#include "disp/globals.h"
#include "disp/shaders.h"
#include "shaders/shader_layer.h"

namespace {
// Turns a light model number into GLSL stages and attaches them to a program. A model's stage list
// names source files and, for models 2 to 5, adds text generated from the lights that are on, with
// their values written in as literals. Built stages are kept per model and shared between
// programs, so a changed light or pixel-lighting switch reaches them after diShdrDelAllLight has
// emptied the lists and diShdrAddLightModel has built them again.
constexpr int kModels = 6;
// Indexed by model number; entry 0 just holds its place, since model 0 links no model file.
const char* const kModelFile[kModels] = {"QmLtMdlBlinnPhong.glsl", "QmLtMdlBlinnPhong.glsl",
                                         "QmLtMdlBlinnPhong.glsl", "QmLtMdlBlinnPhong.glsl",
                                         "QmLtMdlCookTorrance.glsl", "QmLtMdlWardAnisotropic.glsl"};
// By light type; 5 and 6 share the screen-fixed direction.
const char* const kTypeName[8] = {"", "QmLtAmbient", "QmLtDirection", "QmLtPoint",
                                  "QmLtSpot", "QmLtDirScrn", "QmLtDirScrn", "QmLtSpotScrn"};

// These pieces are joined into one parameter list, so each ends in a comma and a space except
// kSums, which has to come last.
const char* const kHead = "in vec3 ecVertex, in vec3 ecNormal, ";
const char* const kSums = "inout vec3 diffuse, inout vec3 specular";
const char* const kDirColor = "in vec3 ltDirection, in vec3 ltColor, ";
const char* const kAttn = "in float ltAttnConst, in float ltAttnLine, in float ltAttnQuad, ";
const char* const kSpot = "in vec3 ltSpotDirection, in float ltSpotCosCutoff, in float ltSpotExponent, ";

using StageList = std::vector<std::unique_ptr<PkDi::GLSLShader>>;
// Never destroyed at exit: its GL shaders are deleted by the teardown, on a current context.
std::array<StageList, kModels>& lists() {
    static auto* l = new std::array<StageList, kModels>();
    return *l;
}

// The switch is read as a signed byte: 1 turns pixel lighting on, while 0 and 255, which becomes
// -1, leave it off.
bool pixelLighting() { return static_cast<int8_t>(LgVisualEnv.sw[kVisPixelLighting]) > 0; }

// The parameter order must stay the order in which args() writes its values, or the generated
// calls no longer match their declarations. Types 4 and 7 take the default branch in both.
std::string params(int type) {
    std::string p = kHead;
    switch (type) {
    case 1: p += "in vec3 ltColor, "; break;
    case 2: case 5: case 6: p += kDirColor; break;
    case 3: p += kDirColor; p += kAttn; break;
    default: p += kDirColor; p += kAttn; p += kSpot; break;
    }
    return p + kSums;
}

// Fixed notation with six decimals, whatever the locale.
std::string num(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    return std::string(buf, r.ptr);
}

std::string vec3(double x, double y, double z) { return "vec3(" + num(x) + ", " + num(y) + ", " + num(z) + ")"; }

std::string args(const DlightRec& L) {
    // One factor carries both the intensity and the byte scale: a component of 255 at intensity
    // 0.5 becomes 0.5.
    const double k = static_cast<double>(L.intensity) / 255.0;
    const std::string color = vec3(L.color[0] * k, L.color[1] * k, L.color[2] * k);
    const std::string pos = vec3(L.pos[0], L.pos[1], L.pos[2]);
    const std::string attn = num(L.attConst) + ", " + num(L.attLinear) + ", " + num(L.attQuad);
    switch (L.kind) {
    case 1: return color;
    // The direction is negated here, while the spot branch passes dir unchanged.
    case 2: case 6: return vec3(-L.dir[0], -L.dir[1], -L.dir[2]) + ", " + color;
    case 5:
        // A constant unit vector replaces the light's own dir, and intensity is left out: a
        // component of 255 gives 1.0 whatever the intensity.
        return "vec3(-0.19245, 0.19245, 0.96225), " + vec3(L.color[0] / 255.0, L.color[1] / 255.0, L.color[2] / 255.0);
    case 3: return pos + ", " + color + ", " + attn;
    default: {
        // spotAngle is the full cone in degrees, halved before the cosine: 90 gives cos 45, or
        // 0.707107.
        const double cosCut = std::cos(static_cast<double>(L.spotAngle) * M_PI / 180.0 * 0.5);
        return pos + ", " + color + ", " + attn + ", " + vec3(L.dir[0], L.dir[1], L.dir[2]) + ", " + num(cosCut) +
               ", " + num(L.spotExponent);
    }
    }
}
}  // namespace

// With no light on, the result is still a complete QmAddLights with an empty body, so a stage that
// calls it finds a definition.
std::string diShdrLightText() {
    bool declared[8] = {};
    std::string decl;
    std::string body = "void QmAddLights(in vec3 ecVertex, in vec3 ecNormal, inout vec3 diffuse, inout vec3 specular)\n";
    body += "\t{\n";
    for (const DlightRec& L : QmDispPubVars::get()->lights) {
        // The range test also keeps kind a valid index into declared and kTypeName, which have
        // eight entries each.
        if (!L.on || L.kind < 1 || L.kind > 7) continue;
        const int t = L.kind;
        const int slot = t == 6 ? 5 : t;   // one declaration for the two screen-fixed directions
        if (!declared[slot]) {
            decl += std::string("void ") + kTypeName[t] + "(" + params(t) + ");\n";
            declared[slot] = true;
        }
        body += std::string(kTypeName[t]) + "(ecVertex, ecNormal, " + args(L) + ", diffuse, specular);\n";
    }
    body += "\t}\n";
    return decl + body;
}

namespace PkDi {

std::vector<StageSource> shdrLightStages(int model, int level) {
    if (model < 0 || model >= kModels) return {};
    auto file = [level](const std::string& name, int stage) {
        return StageSource{stage, shdrSourcePathAt(level, "lighting", name), {}};
    };
    const bool pixel = pixelLighting();
    const int late = pixel ? 1 : 0;   // the stage of the model, light text and light types
    std::vector<StageSource> s;
    // Model 0 ignores the pixel switch and model 3 puts its lighting in the geometry stage
    // regardless of it; models 0 and 1 take no light text.
    switch (model) {
    case 0:
        s = {file("QmLtDiffuse", 0), file("QmLtDiffuse", 1)};
        break;
    case 1: {
        const std::string eye = pixel ? "QmLtEyeF" : "QmLtEye";
        s = {file(eye, 0), file(eye, 1), file(kModelFile[1], late)};
        break;
    }
    case 3:
        // A stage without a version line is GLSL 1.10, which has no geometry stage.
        s = {file("QmLtStandard", 1), file(kModelFile[3], 2),
             StageSource{2, {}, "#version 150 compatibility\n" + diShdrLightText()}, file("QmLtTypes.glsl", 2)};
        break;
    default: {
        const std::string std_ = pixel ? "QmLtStandardF" : "QmLtStandard";
        s = {file(std_, 0), file(std_, 1), file(kModelFile[model], late), StageSource{late, {}, diShdrLightText()},
             file("QmLtTypes.glsl", late)};
        break;
    }
    }
    return s;
}

}  // namespace PkDi

void diShdrAddLightModel(PkDi::GLSLProgram& program, int model) {
    if (model < 0 || model >= kModels) return;
    StageList& list = lists()[static_cast<size_t>(model)];
    if (list.empty()) {
        StageList built;
        for (const PkDi::StageSource& s : PkDi::shdrLightStages(model, PkDi::shdrSourceLevel())) {
            if (s.fromText())
                built.push_back(std::make_unique<PkDi::GLSLShader>(PkDi::GLSLShader::Text{s.text}, s.stage));
            else
                built.push_back(std::make_unique<PkDi::GLSLShader>(s.path, s.stage));
        }
        // Stored after the whole loop, so an exception while a stage is built leaves the list
        // empty and the next call starts afresh.
        list = std::move(built);
    }
    for (const auto& stage : list) program.addShader(*stage);
}

void diShdrDelAllLight() {
    diShdrOff();
    for (StageList& l : lists()) l.clear();
}
