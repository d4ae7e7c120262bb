// N faces (two lit triangles each) drawn with a shader kind switched on by Use per face, each
// with its own material colour, next to a plain GLSL program written here with the same
// lighting whose uniform locations are looked up once. The program ends by printing the
// ratio of the medians for each N. Curvature analysis and host materials per face id are
// measured the same way.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "PkDi/GLSLProgram.h"
#include "PkDi/GLSLShader.h"
#include "PkDi/Material.h"
#include "PkDi/Module.h"
#include "PkDi/Shader.h"
#include "disp.h"
#include "norx_gl.h"
#include "bench_main.h"
#include "platform/platform.h"

namespace {

// Small square faces are drawn one at a time, and what is measured is the cost of switching shader
// state between them. Four benchmarks go through the library: a shader kind, a built-in kind with
// face setters, curvature analysis and a registered material. Three hand-written loops send their
// uniforms directly and serve as the yardstick, one of them for two of the library paths. They
// share a window, a light and cached faces; the paths that rely on a library view call viewSetUp,
// which builds on setUp. Each timed frame clears, switches and draws face by face, then waits for
// GL.
constexpr int kSize = 256;
const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// Turns z over, because here a larger z is nearer to the eye while GL's default depth is smaller
// when nearer: z = 0.5 becomes -0.5 and lands at depth 0.25. Being diagonal, the matrix reads the
// same by rows or columns.
const float kFlipZ[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};

struct Face {
    // Six corners make two separate triangles, so the diagonal's two corners are stored twice.
    float p[6][3];
    _Dcolorf color;
};

// The benchmark kind: standard lighting, the face material as its uniform values, added by
// key as the library's own kinds add theirs.
class BenchLit : public PkDi::Shader {
public:
    BenchLit() { Init("bench", "BenchLit"); }
    // The colour is read at the moment of the call, so a loop that changes it must do so before
    // Use. The other values are the constants that BM_PlainProgram sends; changing one side alone
    // would make the two draw different things.
    void AddUniValues() override {
        AddUniValue(kColor, color);
        AddUniValue(kBackColor, _Dcolorf{0.8f, 0.1f, 0.1f});
        AddUniValue(kSpecularColor, _Dcolorf{0.3f, 0.3f, 0.3f});
        AddUniValue(kShininess, 20.0f);
        AddUniValue(kAlpha, 1.0f);
        AddUniValue(kEmission, 0.0f);
        AddUniValue(kModelMat, kIdentity);
        AddUniValue(kModelViewMat, kIdentity);
        AddUniValue(kProjModelViewMat, kFlipZ);
    }
    std::vector<int> GetUtilModules() const override { return {}; }
    int GetLightModel() const override { return 2; }
    _Dcolorf color{0.7f, 0.7f, 0.7f};

private:
    // Static, so the keys are built once from their names and shared by every BenchLit object, and
    // no name has to be turned into a key for each face.
    static inline const PkDi::UniformKey kColor{"qmuColor"}, kBackColor{"qmuBackColor"},
        kSpecularColor{"qmuSpecularColor"}, kShininess{"qmuShininess"}, kAlpha{"qmuAlpha"},
        kEmission{"qmuEmission"}, kModelMat{"qmuModelMat"}, kModelViewMat{"qmuModelViewMat"},
        kProjModelViewMat{"qmuProjModelViewMat"};
};

// The same lighting written out: one directional light along -x, Blinn-Phong per vertex.
const char* kPlainVert = R"(#version 150 compatibility
in vec4 qmaPosition;
in vec3 qmaNormal;
uniform vec3 qmuColor, qmuBackColor, qmuSpecularColor;
uniform float qmuShininess, qmuAlpha, qmuEmission;
uniform mat4 qmuModelMat, qmuModelViewMat, qmuProjModelViewMat;
out vec4 qmvFrontColor, qmvBackColor;
vec4 shade(vec3 n, vec3 base) {
    vec3 L = normalize(mat3(qmuModelViewMat) * (inverse(mat3(qmuModelMat)) * vec3(1.0, 0.0, 0.0)));
    float nl = dot(n, L);
    vec3 c = qmuColor * qmuEmission;
    if (nl > 0.0) {
        c += base * nl;
        float nh = max(dot(n, normalize(L + vec3(0.0, 0.0, 1.0))), 0.0);
        if (nh > 0.0) c += qmuSpecularColor * pow(nh, qmuShininess);
    }
    return vec4(clamp(c, 0.0, 1.0), qmuAlpha);
}
void main() {
    vec3 n = normalize(mat3(qmuModelViewMat) * qmaNormal);
    qmvFrontColor = shade(n, qmuColor);
    qmvBackColor = shade(-n, qmuBackColor);
    gl_Position = qmuProjModelViewMat * qmaPosition;
}
)";
// The vertex stage cannot know which way a triangle faces, so it passes on a colour for each side
// and the choice falls here.
const char* kPlainFrag = R"(#version 150 compatibility
in vec4 qmvFrontColor, qmvBackColor;
out vec4 color;
void main() { color = gl_FrontFacing ? qmvFrontColor : qmvBackColor; }
)";

bool setUp() {
    static int state = 0;
    if (state) return state > 0;
    // Recorded as failed until the end is reached, so a machine without a fitting context is tried
    // once and each later call returns false at once.
    state = -1;
    // The version can only be asked once a context is current, hence the order of the two tests.
    // The plain sources are GLSL 1.50, which needs GL 3.2.
    if (!benchsupport::openWindow(kSize, kSize) || epoxy_gl_version() < 32) return false;
    QmGLResetStates();
    LgDisplayLevel = 32;
    // Lighting per pixel is switched off to match the plain program, which lights at the vertices.
    LgVisualEnv.sw[kVisPixelLighting] = 0;
    DlightRec& L = QmDispPubVars::get()->lights[0];
    L.on = 1;
    L.kind = 2;
    L.color[0] = L.color[1] = L.color[2] = 255;
    L.intensity = 1.0f;
    // The light travels along -x; kPlainVert uses the opposite vector, (1, 0, 0), which points
    // towards the light. The two have to be changed together.
    L.dir[0] = -1.0f;
    glEnable(GL_DEPTH_TEST);
    state = 1;
    return true;
}

// Faces are cached per size and built from a fixed seed, so a library path and its plain partner
// draw exactly the same ones. References stay good because std::map does not move its elements.
const std::vector<Face>& scene(size_t n) {
    static std::map<size_t, std::vector<Face>> cache;
    auto it = cache.find(n);
    if (it != cache.end()) return it->second;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-0.9f, 0.9f), tone(0.2f, 1.0f);
    std::vector<Face> v(n);
    // Both triangles run counterclockwise, so with GL's default setting they face the viewer and
    // show the front colour.
    const float q[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (Face& f : v) {
        const float x = pos(rng), y = pos(rng), z = pos(rng);
        for (int k = 0; k < 6; ++k) {
            // Squares are 0.05 wide and start between -0.9 and 0.9, so they end at 0.95 at most
            // and stay inside the -1 to 1 range that kFlipZ leaves unchanged in x and y.
            f.p[k][0] = x + q[k][0] * 0.05f;
            f.p[k][1] = y + q[k][1] * 0.05f;
            f.p[k][2] = z;
        }
        // A braced list is evaluated from left to right, which keeps the order of the three random
        // draws fixed.
        f.color = {tone(rng), tone(rng), tone(rng)};
    }
    return cache.emplace(n, std::move(v)).first->second;
}

void drawFace(const Face& f) {
    glBegin(GL_TRIANGLES);
    for (const auto& p : f.p) {
        // In immediate mode, writing attribute 0 completes the vertex, so the normal in slot 1 has
        // to be set before the position. The program in use must have its position and normal
        // bound to these two slots.
        glVertexAttrib3f(1, 0.0f, 0.0f, 1.0f);
        glVertexAttrib3fv(0, p);
    }
    glEnd();
}

void BM_ShaderKind(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no GL 3.2 context");
        return;
    }
    const std::vector<Face>& faces = scene(size_t(state.range(0)));
    BenchLit kind;
    // A first Use outside the timed loop keeps one-time work, such as building the program, out of
    // the result.
    kind.Use();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const Face& f : faces) {
            kind.color = f.color;
            kind.Use();
            drawFace(f);
        }
        glFinish();
    }
    // Leaves no program bound, so that the next benchmark does not start with this one.
    glUseProgram(0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A plain program built once from its two sources.
GLuint plainBuild(const char* vert, const char* frag) {
    // The object is not deleted, so the program stays usable for the rest of the process. Each
    // call builds anew; it is the static variables in the callers that limit this to one build per
    // pair of sources.
    auto* prog = new PkDi::GLSLProgram();
    prog->addShader(PkDi::GLSLShader(PkDi::GLSLShader::Text{vert}, 0));
    prog->addShader(PkDi::GLSLShader(PkDi::GLSLShader::Text{frag}, 1));
    prog->prepare();
    return static_cast<GLuint>(prog->id());
}

// The plain lit program and its uniform locations, looked up once.
struct Plain {
    GLuint program;
    // The order matters: plainProgram fills these by position and the benchmarks unpack them by
    // position, so a field moved here without the others would send values to the wrong uniform.
    GLint color, back, spec, shin, alpha, emis, model, mv, pmv;
};

Plain plainProgram() {
    // Built on the first call, which therefore needs a current context; callers run setUp or
    // viewSetUp first.
    static const Plain p = [] {
        const GLuint id = plainBuild(kPlainVert, kPlainFrag);
        auto at = [id](const char* n) { return glGetUniformLocation(id, n); };
        return Plain{id, at("qmuColor"), at("qmuBackColor"), at("qmuSpecularColor"), at("qmuShininess"),
                     at("qmuAlpha"), at("qmuEmission"), at("qmuModelMat"), at("qmuModelViewMat"),
                     at("qmuProjModelViewMat")};
    }();
    return p;
}

void BM_PlainProgram(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no GL 3.2 context");
        return;
    }
    const std::vector<Face>& faces = scene(size_t(state.range(0)));
    const auto [p, color, back, spec, shin, alpha, emis, model, mv, pmv] = plainProgram();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const Face& f : faces) {
            // The program and all its uniforms are sent again for every face, although most do not
            // change, because the path it is compared with also switches its shader on for each
            // face.
            glUseProgram(p);
            glUniform3f(color, f.color.r, f.color.g, f.color.b);
            glUniform3f(back, 0.8f, 0.1f, 0.1f);
            glUniform3f(spec, 0.3f, 0.3f, 0.3f);
            glUniform1f(shin, 20.0f);
            glUniform1f(alpha, 1.0f);
            glUniform1f(emis, 0.0f);
            glUniformMatrix4fv(model, 1, GL_FALSE, kIdentity);
            glUniformMatrix4fv(mv, 1, GL_FALSE, kIdentity);
            glUniformMatrix4fv(pmv, 1, GL_FALSE, kFlipZ);
            drawFace(f);
        }
        glFinish();
    }
    glUseProgram(0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Kind 6 switched on by diShaderOn per face, given the face's front colour and transparency
// through the face setters, against a plain Blinn-Phong program fed the same per-face
// uniforms and matrices by locations looked up once.
bool viewSetUp() {
    // Only success is stored here; a failure is already remembered by setUp, so asking again costs
    // little.
    static bool done = false;
    if (done) return true;
    if (!setUp()) return false;
    QmDispPubVars* pv = QmDispPubVars::get();
    pv->win->width = kSize;
    pv->win->height = kSize;
    pv->win->pixelAspect = 1.0f;
    DviewRec* v = &pv->win->views[0];
    v->visible = 1;
    // No rotation and no shift, so model coordinates equal view coordinates, as the identity
    // matrices of the plain loops assume.
    v->orient = {1, {0, 0, 0}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    v->extent = 2.0f;
    v->front = 2.0f;
    v->back = -2.0f;
    v->eye = 4.0f;
    v->width = v->height = static_cast<float>(kSize);
    // The last pixel index, not the size: 255 for a width of 256.
    v->right = v->bottom = static_cast<float>(kSize - 1);
    // Set before diViewSetPipe, which takes no view as an argument.
    pv->curVu = v;
    diViewSetPipe();
    done = true;
    return true;
}

// Components must lie in 0 to 1. The cast cuts off rather than rounds: 0.5 * 255 = 127.5 becomes
// 127, and 1.0 becomes 255.
_Dcolor bytes(const _Dcolorf& c) {
    return _Dcolor{static_cast<u8>(c.r * 255), static_cast<u8>(c.g * 255), static_cast<u8>(c.b * 255)};
}

void BM_FaceKind(benchmark::State& state) {
    if (!viewSetUp()) {
        state.SkipWithError("no GL 3.2 context");
        return;
    }
    const std::vector<Face>& faces = scene(size_t(state.range(0)));
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        int i = 0;
        for (const Face& f : faces) {
            diShaderOn(6);
            // The 80 is a percentage; the plain loop multiplies the colour by 0.8 instead.
            diShdrSetAt_FaceColorFront(80, bytes(f.color));
            // The count goes up first, then the remainder is multiplied, giving 10, 20, 0, 10 and
            // so on. As i restarts with each frame, a face keeps its value from frame to frame.
            diShdrSetAt_FaceTransparency(++i % 3 * 10);
            drawFace(f);
        }
        diShdrOff();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlainBlinnPhong(benchmark::State& state) {
    if (!viewSetUp()) {
        state.SkipWithError("no GL 3.2 context");
        return;
    }
    const std::vector<Face>& faces = scene(size_t(state.range(0)));
    const auto [p, color, back, spec, shin, alpha, emis, model, mv, pmv] = plainProgram();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        int i = 0;
        for (const Face& f : faces) {
            glUseProgram(p);
            glUniform3f(back, 1.0f, 0.0f, 0.0f);
            glUniform3f(spec, 1.0f, 1.0f, 1.0f);
            glUniform1f(shin, 10.0f);
            glUniform1f(emis, 0.0f);
            glUniformMatrix4fv(model, 1, GL_FALSE, kIdentity);
            glUniformMatrix4fv(mv, 1, GL_FALSE, kIdentity);
            glUniformMatrix4fv(pmv, 1, GL_FALSE, kFlipZ);
            glUniform3f(color, f.color.r * 0.8f, f.color.g * 0.8f, f.color.b * 0.8f);
            // Matches the transparency in BM_FaceKind face by face: 10, 20 and 0 percent become
            // alpha 0.9, 0.8 and 1.0.
            glUniform1f(alpha, 1.0f - (++i % 3) * 0.1f);
            drawFace(f);
        }
        glUseProgram(0);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Curvature switched on per face through the mode query, and a host material switched on per
// face id (cached copies after the first frame), against plain programs fed the same values
// by locations looked up once.
i32 curvatureMode(i32 mode) { return mode == 1; }

// Slot 3 carries two curvature values made from the face colour, and kCurvVert multiplies them.
// Red 0.9 and green 0.5 give 0.4 * 0.5 = 0.2. As in drawFace, slot 0 is written last because it
// completes the vertex.
void drawCurvedFace(const Face& f) {
    glBegin(GL_TRIANGLES);
    for (const auto& p : f.p) {
        glVertexAttrib2f(3, f.color.r - 0.5f, f.color.g);
        glVertexAttrib3f(1, 0.0f, 0.0f, 1.0f);
        glVertexAttrib3fv(0, p);
    }
    glEnd();
}

void BM_CurvatureAnalysis(benchmark::State& state) {
    if (!viewSetUp()) {
        state.SkipWithError("no GL 3.2 context");
        return;
    }
    const std::vector<Face>& faces = scene(size_t(state.range(0)));
    DspAnalzVars& a = QmDispPubVars::get()->analz;
    a.LgAnalzTyp = 1;
    // The limit of 1 and the 8 bands have their counterparts in BM_PlainCurvature, which sends -1,
    // 1 and 8; keep them in step.
    a.LgAnalzGauMax = 1.0;
    a.LgAnalzScale = 100;
    a.LgAnalzBands = 8;
    LgDspPtrs.dspAnalysisQuery = curvatureMode;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const Face& f : faces) {
            diShdrAnalysisOn();
            drawCurvedFace(f);
        }
        diShdrOff();
        glFinish();
    }
    // The query is a global hook, so it is taken out again to keep curvature mode from reaching
    // the benchmarks that run later.
    LgDspPtrs.dspAnalysisQuery = nullptr;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

const char* kCurvVert = R"(#version 150 compatibility
in vec4 qmaPosition;
in vec2 qmaCurvature;
uniform mat4 qmuProjModelViewMat;
out float qmvValue;
void main() {
    qmvValue = qmaCurvature.x * qmaCurvature.y;
    gl_Position = qmuProjModelViewMat * qmaPosition;
}
)";
// Splits the range into flat colour steps. With limits -1 and 1 and 8 bands, a value of 0.2 gives
// t = 0.6, then floor(4.8) = 4 and 4 / 7 = 0.57. The min puts t = 1 in the last band instead of a
// ninth, and dividing by bands - 1 lets the end bands show the pure colours, so there must be at
// least two bands.
const char* kCurvFrag = R"(#version 150 compatibility
in float qmvValue;
uniform float qmuMinCurvature, qmuMaxCurvature;
uniform vec3 qmuColor1, qmuColor2;
uniform int qmuBands;
out vec4 color;
void main() {
    float t = clamp((qmvValue - qmuMinCurvature) / (qmuMaxCurvature - qmuMinCurvature), 0.0, 1.0);
    t = min(floor(t * float(qmuBands)), float(qmuBands - 1)) / float(qmuBands - 1);
    color = vec4(mix(qmuColor1, qmuColor2, t), 1.0);
}
)";

void BM_PlainCurvature(benchmark::State& state) {
    if (!viewSetUp()) {
        state.SkipWithError("no GL 3.2 context");
        return;
    }
    const std::vector<Face>& faces = scene(size_t(state.range(0)));
    // The program is built once per process, while the locations below are looked up on each call,
    // still before the timed loop.
    static const GLuint p = plainBuild(kCurvVert, kCurvFrag);
    const GLint lo = glGetUniformLocation(p, "qmuMinCurvature"), hi = glGetUniformLocation(p, "qmuMaxCurvature"),
                c1 = glGetUniformLocation(p, "qmuColor1"), c2 = glGetUniformLocation(p, "qmuColor2"),
                bands = glGetUniformLocation(p, "qmuBands"), pmv = glGetUniformLocation(p, "qmuProjModelViewMat");
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const Face& f : faces) {
            glUseProgram(p);
            glUniform1f(lo, -1.0f);
            glUniform1f(hi, 1.0f);
            glUniform3f(c1, 1.0f, 0.0f, 0.0f);
            glUniform3f(c2, 0.0f, 0.0f, 1.0f);
            glUniform1i(bands, 8);
            glUniformMatrix4fv(pmv, 1, GL_FALSE, kFlipZ);
            drawCurvedFace(f);
        }
        glUseProgram(0);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A host material on the benchmark's lit sources: its colour comes from its index.
class BenchMaterial : public PkDi::Material {
public:
    // The second call passes the same two names as BenchLit does, so the material runs on the same
    // sources as that kind.
    BenchMaterial() {
        Init(0, "BenchLit");
        Shader::Init("bench", "BenchLit");
    }
    void AddUniValues() override {
        // Colours repeat every 97 indices: index 100 leaves 3, so t = 3 / 97 = 0.03 and the colour
        // is about (0.03, 0.97, 0.5).
        const float t = static_cast<float>(Idx() % 97) / 97.0f;
        AddUniValue("qmuColor", _Dcolorf{t, 1.0f - t, 0.5f});
        AddUniValue("qmuBackColor", _Dcolorf{0.8f, 0.1f, 0.1f});
        AddUniValue("qmuSpecularColor", _Dcolorf{0.3f, 0.3f, 0.3f});
        AddUniValue("qmuShininess", 20.0f);
        AddUniValue("qmuAlpha", 1.0f);
        AddUniValue("qmuEmission", 0.0f);
    }
    std::vector<int> GetUtilModules() const override { return {}; }
    int GetLightModel() const override { return 2; }
    // The copy keeps its derived type, so it still supplies the uniform values above. It comes
    // back as a raw pointer to a new heap object.
    PkDi::Material* Clone() const override { return new BenchMaterial(*this); }
};

void BM_MaterialPerFace(benchmark::State& state) {
    if (!viewSetUp()) {
        state.SkipWithError("no GL 3.2 context");
        return;
    }
    // Registration is process-wide while this function is called many times, so the flag lets it
    // happen once. The module is started first if nothing else has done so.
    static bool registered = false;
    if (!registered) {
        if (!PkDi::Module::started()) diModInit();
        PkDi::diMaterialRegister("Bench", new BenchMaterial);
        registered = true;
    }
    const std::vector<Face>& faces = scene(size_t(state.range(0)));
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Ids restart at 1 in every frame, so each face asks for the same id again and later
        // frames measure the switch between existing copies.
        int id = 0;
        for (const Face& f : faces) {
            diShdrMaterialOn(++id, "Bench");
            drawFace(f);
        }
        diShdrOff();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_FaceKind)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBlinnPhong)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShaderKind)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainProgram)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurvatureAnalysis)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCurvature)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaterialPerFace)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::run(argc, argv, [](const benchsupport::RatioReporter& r) {
        for (const char* count : {"1000", "10000", "100000"}) {
            r.printRatio("shader kind Use / plain program", "BM_ShaderKind", "BM_PlainProgram", count);
            // Each pair must do the same work for its ratio to mean anything, so this kind is set
            // against the loop that copies its face setters, not against BM_PlainProgram.
            r.printRatio("diShaderOn(6) + face setters / plain Blinn-Phong", "BM_FaceKind", "BM_PlainBlinnPhong", count);
            r.printRatio("diShdrAnalysisOn (curvature) / plain curvature", "BM_CurvatureAnalysis", "BM_PlainCurvature",
                         count);
            r.printRatio("diShdrMaterialOn per face id / plain program", "BM_MaterialPerFace", "BM_PlainProgram", count);
        }
    });
}
