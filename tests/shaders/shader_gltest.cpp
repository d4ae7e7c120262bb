/*
 * Runs the shader layer on a live GL context and checks it by querying GL objects and reading
 * pixels back. A TestKind takes its uniform values from its values callback during Use, which also
 * finds or builds the program, and Apply sends the stored values to it. Programs are shared
 * through one cache, and the lights are a global table. Lights are written into the program's
 * source, so after a change to them a test calls diShdrDelAllShaders, then Reset on the kind, and
 * only then Use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "shader_gl_fixture.h"
#include "shaders/shader_layer.h"
#include "norx_core.h"
#include "test_kind.h"
#include "white_light.h"

namespace {

namespace fs = std::filesystem;
using shadertest::ShaderGlTest;
using shadertest::shaderLog;
using shadertest::TestKind;

// Both matrices are diagonal, so they read the same in row and column order and the tests don't
// depend on which one the layer expects.
const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// Eye space looks down -z; flipping z keeps nearer points at smaller depth.
const float kFlipZ[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};

// Model and view are identities, so positions and normals reach the lighting unchanged and x and y
// from -1 to 1 span the picture. Diffuse 0.7 and specular 0.3 add up to 1, so a surface that faces
// both the light and the eye should come out near 255.
void litValues(TestKind& k) {
    k.AddUniValue("qmuColor", _Dcolorf{0.7f, 0.7f, 0.7f});
    k.AddUniValue("qmuBackColor", _Dcolorf{1.0f, 0.0f, 0.0f});
    k.AddUniValue("qmuSpecularColor", _Dcolorf{0.3f, 0.3f, 0.3f});
    k.AddUniValue("qmuShininess", 20.0f);
    k.AddUniValue("qmuAlpha", 1.0f);
    k.AddUniValue("qmuEmission", 0.0f);
    k.AddUniValue("qmuModelMat", kIdentity);
    k.AddUniValue("qmuModelViewMat", kIdentity);
    k.AddUniValue("qmuProjModelViewMat", kFlipZ);
}

// A directional world light travelling along dir.
void directional(int i, float dx, float dy, float dz) {
    // The whole record in slot i is replaced, so settings from an earlier light there do not
    // linger.
    QmDispPubVars::get()->lights[i] = disptest::whiteLight(dx, dy, dz);
}

// Adds a curved test surface and a brightness probe to the GL fixture; the flat surface used by
// other tests is its quad.
class Shaders : public ShaderGlTest {
protected:
    // The front half of a sphere of radius r around the origin, its normals outwards.
    void hemisphere(float r) {
        // The angle t runs from the pole facing the viewer at 0 to the rim at 90 degrees in 24
        // rings, each drawn as one strip.
        const int n = 24;
        for (int i = 0; i < n; ++i) {
            const double t0 = M_PI / 2 * i / n, t1 = M_PI / 2 * (i + 1) / n;
            glBegin(GL_TRIANGLE_STRIP);
            // The last step repeats the angle of the first, 2 pi, so that the strip closes;
            // stopping at j < 2 * n would leave a gap in each ring.
            for (int j = 0; j <= 2 * n; ++j) {
                const double p = 2 * M_PI * j / (2 * n);
                for (double t : {t0, t1}) {
                    const float x = static_cast<float>(std::sin(t) * std::cos(p));
                    const float y = static_cast<float>(std::sin(t) * std::sin(p));
                    const float z = static_cast<float>(std::cos(t));
                    // On a sphere around the origin the normal is the unit direction of the point,
                    // so it is passed without the radius.
                    vertex(r * x, r * y, r * z, x, y, z);
                }
            }
            glEnd();
        }
    }
    // Mean red of a column of pixels across the middle row band.
    int red(int x) {
        // Four rows are averaged to even out the facets of the sphere. The division is a
        // whole-number one and drops the fraction.
        int sum = 0;
        for (int y = 30; y < 34; ++y) sum += pixel(x, y).r;
        return sum / 4;
    }
};

// The first Use of b must not add to the cache, which proves that it found the program of a. Reset
// only lets go of b's hold: the program stays cached, so the next Use gets the same object and
// makes it the active one again.
TEST_F(Shaders, TwoObjectsOfAKindShareOneProgram) {
    TestKind a("TestLit", {}, 2), b("TestLit", {}, 2);
    a.Use();
    ASSERT_TRUE(a.IsValid());
    const size_t programs = PkDi::shdrProgramCache().size();
    b.Use();
    EXPECT_EQ(a.Program(), b.Program());
    EXPECT_EQ(PkDi::shdrProgramCache().size(), programs);
    b.Reset();
    EXPECT_FALSE(b.IsValid());
    b.Use();
    EXPECT_EQ(b.Program(), a.Program()) << "taken from the cache, nothing compiled";
    EXPECT_EQ(LgDspShdrActiveId, static_cast<u32>(a.Program()->id()));
    EXPECT_EQ(DspShdrActive, a.Program());
    EXPECT_EQ(b.adds, 2);
}

// The type of the uniform in the linked program decides what an int means. For a sampler it is a
// texture name, not a unit: the texture gets bound to unit 12 and the uniform receives 12. For
// qmuInt the number itself is kept.
TEST_F(Shaders, AnIntLandsByTheUniformsType) {
    TestKind k("TestUniforms");
    // The type can only be looked up in a program, so a value added before the first Use is
    // dropped and not queued.
    k.AddUniValue("qmuTex2D", 5);
    EXPECT_EQ(k.samplers(), 0u) << "no program yet: nothing stored";
    GLuint tex = 0;
    glGenTextures(1, &tex);
    k.values = [tex](TestKind& s) {
        s.AddUniValue("qmuTex2D", static_cast<int>(tex));
        s.AddUniValue("qmuBool", 1);
        s.AddUniValue("qmuNone", 1);
        s.AddUniValue("qmuInt", 3);
        s.AddUniValue("qmuFloat", 1.5f);
    };
    k.Use();
    EXPECT_EQ(k.samplers(), 1u);
    EXPECT_EQ(k.ints(), 1u) << "a bool or an unknown name stores nothing";
    const GLuint p = static_cast<GLuint>(k.Program()->id());
    GLint unit = -1, bound = 0, active = 0;
    glGetUniformiv(p, glGetUniformLocation(p, "qmuTex2D"), &unit);
    EXPECT_EQ(unit, 12);
    // GL reports the texture binding of the selected unit, so unit 12 has to be selected before
    // the query.
    glActiveTexture(GL_TEXTURE12);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glActiveTexture(GL_TEXTURE0);
    EXPECT_EQ(static_cast<GLuint>(bound), tex);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GL_TEXTURE0) << "Apply leaves unit 0 selected";
    // A value added once is sent at every later Apply where the program holds another.
    k.values = nullptr;
    // The program is changed directly, without the kind knowing. As the values callback is gone
    // too, only the 1.5 stored earlier can bring the uniform back.
    k.Program()->setUniform("qmuFloat", 9.0f);
    float f = 0;
    glGetUniformfv(p, glGetUniformLocation(p, "qmuFloat"), &f);
    ASSERT_FLOAT_EQ(f, 9.0f);
    k.Apply();
    glGetUniformfv(p, glGetUniformLocation(p, "qmuFloat"), &f);
    EXPECT_FLOAT_EQ(f, 1.5f);
    glDeleteTextures(1, &tex);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The folder is settled by the first lookup, so a later change of LgDisplayLevel must not move it.
// This matters because programs built later would otherwise mix sources of two levels.
TEST_F(Shaders, TheSourceFolderKeepsTheFirstLevel) {
    const std::string first = diShdrSourcePath("general", "Face");
    const i32 level = LgDisplayLevel;
    // Picks a level that differs from the present one: 32 becomes 20, and anything else becomes
    // 32.
    LgDisplayLevel = level == 32 ? 20 : 32;
    EXPECT_EQ(diShdrSourcePath("general", "Face"), first);
    LgDisplayLevel = level;
    // At level 32, for example, the path has to end in /GL32/general/Face. The name carries no
    // extension, so the check below goes up two steps to the level folder, which must exist.
    const std::string tail = "/GL" + std::to_string(level) + "/general/Face";
    EXPECT_EQ(first.substr(first.size() - tail.size()), tail);
    EXPECT_TRUE(fs::is_directory(fs::path(first).parent_path().parent_path()));
}

// Both kinds ask for module 10 but have different main shaders. The id sets of their programs
// therefore overlap in exactly one entry, the module's shader.
TEST_F(Shaders, ProgramsWithTheClipModuleShareItsGLShader) {
    TestKind a("TestClip", {10}), b("TestLit", {10}, 0);
    a.Use();
    b.Use();
    ASSERT_TRUE(a.Program()->linked()) << shaderLog(static_cast<GLuint>(a.Program()->id()));
    ASSERT_TRUE(b.Program()->linked()) << shaderLog(static_cast<GLuint>(b.Program()->id()));
    std::set<u32> sa(a.Program()->shaders().begin(), a.Program()->shaders().end());
    int shared = 0;
    for (u32 id : b.Program()->shaders()) shared += static_cast<int>(sa.count(id));
    EXPECT_EQ(shared, 1) << "the module is compiled once";
}

// The names are copied out first, because the program objects are gone after the teardown. GL
// keeps a deleted shader alive while it is attached to a living program, so the glIsShader checks
// also show that no program still holds one.
TEST_F(Shaders, TeardownLeavesNoNameAndNoError) {
    directional(0, -1, 0, 0);
    TestKind a("TestLit", {10, 11}, 2), b("TestClip", {10});
    a.Use();
    b.Use();
    std::vector<u32> shaders = a.Program()->shaders();
    shaders.insert(shaders.end(), b.Program()->shaders().begin(), b.Program()->shaders().end());
    const GLuint pa = static_cast<GLuint>(a.Program()->id()), pb = static_cast<GLuint>(b.Program()->id());
    ASSERT_NE(LgNoiseId, 0u) << "the first program makes the noise texture";
    diShdrDelAllShaders();
    EXPECT_EQ(LgDspShdrActiveId, 0u);
    EXPECT_TRUE(PkDi::shdrProgramCache().empty());
    EXPECT_FALSE(glIsProgram(pa));
    EXPECT_FALSE(glIsProgram(pb));
    for (u32 s : shaders) EXPECT_FALSE(glIsShader(s)) << s;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The kind still refers to the deleted program, so it has to let go of it before it is used
    // again.
    a.Reset();
    a.Use();
    EXPECT_TRUE(a.Program()->linked()) << "everything builds anew";
}

// The parameter chooses between lighting for each pixel and for each vertex; both have to satisfy
// the same brightness limits.
class LitSphere : public Shaders, public ::testing::WithParamInterface<bool> {};

TEST_P(LitSphere, IsBrightestTowardsItsLight) {
    // Set before the first Use, since the choice affects which program is built.
    pixelLighting(GetParam());
    directional(0, -1, 0, 0);   // travelling along -x: lights the +x side
    TestKind k("TestLit", {}, 2);
    k.values = litValues;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    k.Use();
    ASSERT_TRUE(k.Program()->linked()) << shaderLog(static_cast<GLuint>(k.Program()->id()));
    hemisphere(0.9f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The columns 54 and 10 lie 22 pixels to either side of the middle one, so the check with the
    // reversed light can swap them.
    const int right = red(54), middle = red(32), left = red(10);
    EXPECT_GT(right, middle + 40);
    EXPECT_GT(middle, left);
    EXPECT_LT(left, 10) << "facing away from the only light";

    // A moved light reaches the program after the teardown.
    directional(0, 1, 0, 0);
    // The light's direction is a constant in the compiled source. Without dropping the programs,
    // the next Use would take the old one from the cache and still light the right side.
    diShdrDelAllShaders();
    k.Reset();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    k.Use();
    hemisphere(0.9f);
    EXPECT_GT(red(10), red(32) + 40);
    EXPECT_LT(red(54), 10);
}

// Gives the two runs readable names in place of 0 and 1.
INSTANTIATE_TEST_SUITE_P(PixelLighting, LitSphere, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PerPixel" : "PerVertex"; });

// A spot light lights only the part of a face inside its cone, and a point light's attenuation
// dims the whole of its light, diffuse and specular alike.
TEST_F(Shaders, SpotConesAndAttenuationDimTheLight) {
    // The face is seen straight on, and on the axis diffuse and specular are both at their full
    // strength, 0.7 + 0.3. The probe at pixel 4 lies about 0.86 from the centre in x and in y,
    // some 31 degrees off the axis as seen from the light, so it is well outside the cone.
    pixelLighting(true);
    DlightRec& L = QmDispPubVars::get()->lights[0];
    L = disptest::whiteLight(0, 0, -1);
    L.kind = 4;   // a spot two units in front of the face, a cone of 30 degrees
    L.pos[2] = 2;
    L.spotAngle = 30;
    // An exponent of 0 leaves no falloff inside the cone, and a constant attenuation of 1 divides
    // by one, so the axis shows the undimmed light.
    L.spotExponent = 0;
    L.attConst = 1;
    TestKind k("TestLit", {}, 2);
    k.values = litValues;
    const auto draw = [&] {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        k.Use();
        quad(1.0f);
    };
    draw();
    ASSERT_TRUE(k.Program()->linked()) << shaderLog(static_cast<GLuint>(k.Program()->id()));
    const int inside = pixel(32, 32).r, outside = pixel(4, 4).r;
    // A point light at the same place, a quarter of its light left by the attenuation.
    L.kind = 3;
    // Dividing by 4 turns 255 into about 64. If the attenuation reached only the diffuse part, 0.7
    // / 4 + 0.3 would give about 121 and miss the tolerance. L refers to the table entry itself,
    // so the rebuilt program sees the change.
    L.attConst = 4;
    diShdrDelAllShaders();
    k.Reset();
    draw();
    const int dimmed = pixel(32, 32).r;
    EXPECT_GT(inside, 240) << "on the axis: the whole light";
    EXPECT_LT(outside, 10) << "outside the cone: no light";
    EXPECT_NEAR(dimmed, 64, 8) << "a quarter of the light";
}

// The plane's first three numbers are its normal and the side it points to is kept. Pixel 48 lies
// at about x 0.5 and stays, while pixel 16 at about -0.5 is cut.
TEST_F(Shaders, TheClipModuleWithOnePlaneKeepsHalfAQuad) {
    TestKind k("TestClip", {10});
    k.values = [](TestKind& s) {
        s.AddUniValue("qmuColor", _Dcolorf{0, 1, 0});
        s.AddUniValue("qmuProjModelViewMat", kIdentity);
        s.AddUniValue("qmuClipIsOn", 1);
        s.AddUniValue("qmuClipMode", 0);
        s.AddUniValue("qmuCompIsExclude", 0);
        s.AddUniValue("qmuClipPlane0IsOn", 1);
        s.AddUniValue("qmuClipPlane0", _Dplanef{1, 0, 0, 0});   // keeps x >= 0
    };
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    k.Use();
    quad(1.0f);
    EXPECT_EQ(pixel(48, 32), disptest::rgba(0, 255, 0));
    EXPECT_EQ(pixel(16, 32), disptest::rgba(0, 0, 0));
    // Only the switch is added this time. The green seen below shows that the colour and the
    // matrix from the first Use still hold.
    k.values = [](TestKind& s) { s.AddUniValue("qmuClipIsOn", 0); };
    glClear(GL_COLOR_BUFFER_BIT);
    k.Use();
    quad(1.0f);
    EXPECT_EQ(pixel(16, 32), disptest::rgba(0, 255, 0)) << "clipping off";
}

// With no clip section on, the kind sends just the switch and leaves out the planes and modes. The
// -1 put in beforehand makes sure that the 0 was really read from GL.
TEST_F(Shaders, ClipValuesOfASectionThatIsOff) {
    TestKind k("TestClip", {10});
    k.values = [](TestKind& s) { s.AddClipPlaneUniValue(); };
    k.Use();
    EXPECT_EQ(k.ints(), 1u) << "only qmuClipIsOn";
    GLint on = -1;
    const GLuint p = static_cast<GLuint>(k.Program()->id());
    glGetUniformiv(p, glGetUniformLocation(p, "qmuClipIsOn"), &on);
    EXPECT_EQ(on, 0);
}

// Every file of the level's tree compiles, and every program of the table links.
TEST_F(Shaders, EveryFileCompilesAndEveryProgramLinks) {
    // The buffer goes in with the folder's name and comes back with the path found, so it needs
    // room for the longer text.
    char root[512] = "shaders";
    ASSERT_TRUE(LuPathFind(root, sizeof root));
    const fs::path level = fs::path(root) / ("GL" + std::to_string(LgDisplayLevel));
    // The order follows the stage numbers 0 to 4 and has to match that of the extensions in the
    // loop, as both are indexed by stage.
    const GLenum types[5] = {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER, GL_GEOMETRY_SHADER, GL_TESS_CONTROL_SHADER,
                             GL_TESS_EVALUATION_SHADER};
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(level)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        const std::vector<std::string> exts = {".vert", ".frag", ".geom", ".tessc", ".tesse"};
        std::vector<int> stages;
        // A .glsl file is shared source with no stage of its own, so it is compiled both as a
        // vertex and as a fragment shader.
        if (ext == ".glsl")
            stages = {0, 1};
        for (int s = 0; s < 5; ++s)
            if (ext == exts[static_cast<size_t>(s)]) stages = {s};
        for (int s : stages) {
            // A .glsl file is passed with its full name. For the others the extension is cut off,
            // as the stage number implies it: Face.frag is passed as Face with stage 1.
            PkDi::GLSLShader sh(ext == ".glsl" ? e.path().string() : (e.path().parent_path() / e.path().stem()).string(),
                                s);
            ASSERT_NE(sh.id(), PkDi::GLSLShader::kNone) << e.path();
            GLint ok = 0;
            glGetShaderiv(sh.id(), GL_COMPILE_STATUS, &ok);
            // The text is filled with zeros, so printing it through c_str stops at the end of the
            // message.
            std::string log(4096, '\0');
            glGetShaderInfoLog(sh.id(), 4096, nullptr, log.data());
            EXPECT_TRUE(ok) << e.path() << " as " << types[s] << "\n" << log.c_str();
            ++files;
        }
    }
    // Guards against a walk that finds next to nothing, in which case the loop would pass without
    // having tested a thing.
    EXPECT_GT(files, 20);
    // Slots 0 to 6 get the kinds 1 to 7, so the generated light source calls a function for every
    // kind and linking fails if one of them has no body.
    for (int i = 0; i < 7; ++i) {   // one light of each type
        DlightRec& L = QmDispPubVars::get()->lights[i];
        L = DlightRec{};
        L.on = 1;
        L.kind = static_cast<u8>(i + 1);
        L.color[0] = 200;
        L.intensity = 1.0f;
        L.attConst = 1.0f;
        L.spotAngle = 40.0f;
    }
    for (const shadertest::ProgramCase& c : shadertest::programCases()) {
        if (LgDisplayLevel < c.minLevel) continue;
        // Has to come before the stages are listed, as it affects which sources they name.
        pixelLighting(c.pixel);
        std::unique_ptr<PkDi::Shader> kind = shadertest::makeShader(c);
        PkDi::GLSLProgram p;
        // The list owns the shaders, while the program is only given references, so it must live
        // until prepare has linked them. Holding them by pointer keeps each one at its address
        // while the list grows.
        std::vector<std::unique_ptr<PkDi::GLSLShader>> stages;
        for (const PkDi::StageSource& s : PkDi::shdrProgramStages(*kind, LgDisplayLevel)) {
            // A stage comes either as generated text or as a file path, and each form has its own
            // constructor.
            stages.push_back(s.fromText() ? std::make_unique<PkDi::GLSLShader>(PkDi::GLSLShader::Text{s.text}, s.stage)
                                          : std::make_unique<PkDi::GLSLShader>(s.path, s.stage));
            p.addShader(*stages.back());
        }
        p.prepare();
        EXPECT_TRUE(p.linked()) << c.what << "\n" << shaderLog(static_cast<GLuint>(p.id()));
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

class Noise : public ShaderGlTest {};

// A second create must keep the id, and a delete must bring it back to 0 so that the next create
// builds again. Comparing all bytes before and after shows that the noise does not change from one
// run of the generator to the next.
TEST_F(Noise, TheTextureHoldsTheNoiseAndIsMadeOnce) {
    diShdrNoise3DCreate();
    const u32 id = LgNoiseId;
    ASSERT_NE(id, 0u);
    diShdrNoise3DCreate();
    EXPECT_EQ(LgNoiseId, id) << "a second create uploads nothing";
    auto texels = [] {
        // 64 texels along each side with four bytes each make 1048576 bytes, the size
        // glGetTexImage writes for this format.
        std::vector<u8> t(64 * 64 * 64 * 4);
        glBindTexture(GL_TEXTURE_3D, LgNoiseId);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_3D, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.data());
        glBindTexture(GL_TEXTURE_3D, 0);
        return t;
    };
    const std::vector<u8> a = texels();
    EXPECT_EQ(a[0], 64);
    // The ceiling halves from channel to channel. The highest byte must also exceed half its
    // ceiling, so red has to peak between 65 and 128; a channel left empty would fail.
    const int limit[4] = {128, 64, 32, 16};
    for (int c = 0; c < 4; ++c) {
        u8 hi = 0;
        for (size_t i = 0; i < a.size() / 4; ++i) hi = std::max(hi, a[i * 4 + static_cast<size_t>(c)]);
        EXPECT_LE(hi, limit[c]);
        EXPECT_GT(hi, limit[c] / 2);
    }
    diShdrNoise3DDel();
    EXPECT_EQ(LgNoiseId, 0u);
    // Deleting with no texture present has to be harmless, and the create that follows must still
    // work.
    diShdrNoise3DDel();
    diShdrNoise3DCreate();
    EXPECT_EQ(texels(), a) << "identical texels after recreating";
    GLint wrap = 0, filter = 0;
    glBindTexture(GL_TEXTURE_3D, LgNoiseId);
    glGetTexParameteriv(GL_TEXTURE_3D, GL_TEXTURE_WRAP_R, &wrap);
    glGetTexParameteriv(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, &filter);
    glBindTexture(GL_TEXTURE_3D, 0);
    EXPECT_EQ(wrap, GL_REPEAT);
    EXPECT_EQ(filter, GL_LINEAR);
}

}  // namespace
