// Utility modules: small GLSL stages that many programs link, compiled once each.
#include <strings.h>

#include <array>
#include <memory>

#include "PkDi/GLSLShader.h"
#include "disp/glcontext.h"
#include "disp/gllevel.h"
#include "disp/output.h"
#include "disp/shaders.h"
#include "shaders/shader_layer.h"

// Builds small GLSL modules on first request and attaches the same compiled stage to each program
// that asks for it by id. The id picks a row of the module table and the matching slot of the
// cache, which diShdrDelAllUtil empties so that later requests build again.
i32 LgShdrClipEnable = 1;

namespace {
constexpr int kModules = 15;

// A row's position in the table is the id callers pass, so reordering rows changes which module
// they get.
struct Module {
    const char* stem;
    int stage;
};
// Ids 10 and 11 choose their file when first built.
const Module kModules_[kModules] = {
    {"QmHSL2RGB", 1},     {"QmAnalysisColor", 1}, {"QmEnvSTSph", 0},     {"QmNormalFrame", 0},
    {"QmBumpNormXY", 1},  {"QmBumpNormXYZ", 1},   {"QmSilhouette", 2},   {"QmFacetEdges", 2},
    {"QmFacetNormals", 2}, {"QmSTLNormals", 2},   {"QmClip", 1},         {"QmRTEcho", 1},
    {"QmCmVerQuadTC", 3}, {"QmCmVerQuadTE", 4},   {"QmCmVerNormals", 2},
};

// Never destroyed at exit: its GL shaders are deleted by the teardown, on a current context.
std::array<std::unique_ptr<PkDi::GLSLShader>, kModules>& table() {
    static auto* t = new std::array<std::unique_ptr<PkDi::GLSLShader>, kModules>();
    return *t;
}

// n must be the length of prefix; case is ignored, and an unset vendor matches nothing.
bool vendorIs(const char* prefix, size_t n) { return LgGLVendor && strncasecmp(LgGLVendor, prefix, n) == 0; }

const char* clipStem() {
    // Tested before the Intel case, so a clip switch of 0 picks QmClipAti on any vendor.
    if ((vendorIs("ati", 3) && LgDisplayLevel < 32) || LgShdrClipEnable == 0) return "QmClipAti";
    if (vendorIs("intel", 5)) return "QmClipIntel";
    return "QmClip";
}
}  // namespace

namespace PkDi {

StageSource shdrUtilSource(int id, int level) {
    // Stage -1 with an empty path marks an id outside the table.
    if (id < 0 || id >= kModules) return StageSource{-1, {}, {}};
    const char* stem = kModules_[id].stem;
    if (id == 10) stem = clipStem();
    if (id == 11) stem = diRTEchoAvail() ? "QmRTEcho" : "QmRTEchoNull";
    return StageSource{kModules_[id].stage, shdrSourcePathAt(level, "utilities", stem), {}};
}

}  // namespace PkDi

void diShdrUtilAttach(PkDi::GLSLProgram& program, int id) {
    if (id < 0 || id >= kModules) return;
    auto& slot = table()[static_cast<size_t>(id)];
    // Vendor, clip switch and echo support are looked at just while the slot is empty; a later
    // change waits for diShdrDelAllUtil.
    if (!slot) {
        const PkDi::StageSource s = PkDi::shdrUtilSource(id, PkDi::shdrSourceLevel());
        slot = std::make_unique<PkDi::GLSLShader>(s.path, s.stage);
    }
    program.addShader(*slot);
}

void diShdrDelAllUtil() {
    for (auto& slot : table()) slot.reset();
}
