/*
 * Runs GLSLProgram and GLSLShader on a live GL context and checks them by what GL itself reports.
 * The Program fixture's build() loads, links and puts in use a program of two test stages; tests
 * then send values through the class and read them back with glGetUniform. A freshly linked
 * program has its uniforms at zero, so several tests take a zero read back as proof that nothing
 * was sent. Other tests load stages from good, missing and endless files, and Samplers adds
 * textures and their units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "LU/LuException.h"
#include "PkDi/Shader.h"
#include "shader_gl_fixture.h"
#include "special_files.h"

namespace {

using PkDi::GLSLProgram;
using PkDi::GLSLShader;
using shadertest::ShaderGlTest;
using shadertest::shaderLog;

static_assert(!std::is_copy_constructible_v<GLSLProgram>, "one GL program, one owner");
static_assert(!std::is_copy_assignable_v<GLSLProgram>, "one GL program, one owner");
static_assert(std::has_virtual_destructor_v<PkDi::Shader>, "kinds are deleted through base pointers");

std::string testPath(const char* stem) { return diShdrSourcePath("test", stem); }

class Program : public ShaderGlTest {
protected:
    // The program is released before the base fixture is torn down, because giving up a GL program
    // is itself GL work.
    void TearDown() override {
        prog_.reset();
        ShaderGlTest::TearDown();
    }
    // A linked program of the test kind's two stages.
    void build(const char* stem) {
        prog_ = std::make_unique<GLSLProgram>();
        // The shader object is a temporary, gone at the end of the line, so the program has to
        // hold on to the stage by itself.
        prog_->addShader(GLSLShader(testPath(stem), 0));
        prog_->addShader(GLSLShader(testPath(stem), 1));
        prog_->prepare();
        ASSERT_TRUE(prog_->linked()) << shaderLog(static_cast<GLuint>(prog_->id()));
        prog_->use();
    }
    std::vector<float> floats(const char* name, size_t n) const {
        // -99 marks what GL did not write, which a zero could not do. GL is not told n: it writes
        // as many components as the uniform's type has, so n must be at least that, 16 for a mat4.
        std::vector<float> v(n, -99.0f);
        glGetUniformfv(static_cast<GLuint>(prog_->id()), glGetUniformLocation(static_cast<GLuint>(prog_->id()), name),
                       v.data());
        return v;
    }
    std::vector<int> ints(const char* name, size_t n) const {
        std::vector<int> v(n, -99);
        glGetUniformiv(static_cast<GLuint>(prog_->id()), glGetUniformLocation(static_cast<GLuint>(prog_->id()), name),
                       v.data());
        return v;
    }
    std::unique_ptr<GLSLProgram> prog_;
};

// Each setter overload, read back with glGetUniform.
struct SetterCase {
    const char* what;
    void (*set)(GLSLProgram&);
    const char* uniform;       // an array's elements are read one by one: "name[i]"
    // One type serves both kinds; the int cases hold small whole numbers, which a float keeps
    // exactly.
    std::vector<float> want;   // floats, or ints when isInt
    bool isInt;
    int elements = 1;
};

std::vector<float> identity16() {
    std::vector<float> m(16, 0.0f);
    // Steps of 5 hit the diagonal of a 4 by 4 matrix: 0, 5, 10 and 15.
    for (int i = 0; i < 4; ++i) m[static_cast<size_t>(i * 5)] = 1.0f;
    return m;
}

// Arrays are set by the name with "[0]", but the uniform column holds the bare name, as the test
// appends each index itself. Byte colours are expected scaled to 0..1, so 128 arrives as 128/255,
// about 0.502.
const SetterCase kSetters[] = {
    {"int", [](GLSLProgram& p) { p.setUniform("qmuInt", 7); }, "qmuInt", {7}, true},
    {"float", [](GLSLProgram& p) { p.setUniform("qmuFloat", 2.5f); }, "qmuFloat", {2.5f}, false},
    {"double", [](GLSLProgram& p) { p.setUniform("qmuFloat", 0.25); }, "qmuFloat", {0.25f}, false},
    {"pt3f", [](GLSLProgram& p) { p.setUniform("qmuVec3", _Dpt3f{1, 2, 3}); }, "qmuVec3", {1, 2, 3}, false},
    {"colorf", [](GLSLProgram& p) { p.setUniform("qmuVec3", _Dcolorf{0.5f, 0.25f, 1}); }, "qmuVec3",
     {0.5f, 0.25f, 1}, false},
    {"pt3d", [](GLSLProgram& p) { p.setUniform("qmuVec3", _Dpt3d{-1, 0.5, 4}); }, "qmuVec3", {-1, 0.5f, 4}, false},
    {"color", [](GLSLProgram& p) { p.setUniform("qmuVec3", _Dcolor{255, 128, 0}); }, "qmuVec3",
     {1.0f, 128.0f / 255.0f, 0.0f}, false},
    {"plane", [](GLSLProgram& p) { p.setUniform("qmuVec4", _Dplanef{1, 2, 3, 4}); }, "qmuVec4", {1, 2, 3, 4}, false},
    {"matrix",
     [](GLSLProgram& p) {
         std::vector<float> m = identity16();
         // Element 12 is off the diagonal, so a transposed upload would show: the 5 would come
         // back at index 3.
         m[12] = 5.0f;
         p.setUniform("qmuMat4", m.data());
     },
     "qmuMat4", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1}, false},
    {"int array", [](GLSLProgram& p) { p.setUniform("qmuInts[0]", std::vector<int>{4, 5, 6}); }, "qmuInts",
     {4, 5, 6}, true, 3},
    {"ivec2", [](GLSLProgram& p) { p.setUniform("qmuIvec2", std::vector<int>{8, 9}); }, "qmuIvec2", {8, 9}, true},
    {"float array", [](GLSLProgram& p) { p.setUniform("qmuFloats[0]", std::vector<float>{1.5f, 2.5f}); },
     "qmuFloats", {1.5f, 2.5f}, false, 2},
    {"vec2 array", [](GLSLProgram& p) { p.setUniform("qmuVec2s[0]", std::vector<float>{1, 2, 3, 4}); }, "qmuVec2s",
     {1, 2, 3, 4}, false, 2},
    {"mat3", [](GLSLProgram& p) { p.setUniform("qmuMat3", std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9}); },
     "qmuMat3", {1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
};

class Setters : public Program, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(Setters, SendTheValueToTheUniform) {
    build("TestUniforms");
    const SetterCase& c = GetParam();
    c.set(*prog_);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Components per element: the vec2 array has 4 values in 2 elements, so width is 2, and
    // element 1 is compared with want[2] and want[3], which are 3 and 4. The mat3 is one element
    // of 9.
    const size_t width = c.want.size() / static_cast<size_t>(c.elements);
    for (int e = 0; e < c.elements; ++e) {
        const std::string name = c.elements == 1 ? c.uniform : c.uniform + ("[" + std::to_string(e) + "]");
        for (size_t i = 0; i < width; ++i) {
            const float want = c.want[static_cast<size_t>(e) * width + i];
            if (c.isInt)
                EXPECT_EQ(ints(name.c_str(), width)[i], static_cast<int>(want)) << name << " " << i;
            else
                EXPECT_NEAR(floats(name.c_str(), width)[i], want, 1e-5) << name << " " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Overloads, Setters, ::testing::ValuesIn(kSetters), [](const auto& info) {
    std::string n = info.param.what;
    // GoogleTest takes no spaces in a parameter's name, so "int array" becomes "int_array". The
    // names must also differ from one another.
    for (char& ch : n)
        if (ch == ' ') ch = '_';
    return n;
});

TEST_F(Program, UnknownNamesChangeNothing) {
    build("TestUniforms");
    const float m[16] = {};
    prog_->setUniform("qmuNone", 1);
    prog_->setUniform("qmuNone", 1.0f);
    prog_->setUniform("qmuNone", 1.0);
    prog_->setUniform("qmuNone", _Dpt3f{});
    prog_->setUniform("qmuNone", _Dcolorf{});
    prog_->setUniform("qmuNone", _Dpt3d{});
    prog_->setUniform("qmuNone", _Dcolor{});
    prog_->setUniform("qmuNone", _Dplanef{});
    prog_->setUniform("qmuNone", m);
    prog_->setUniform("qmuNone", std::vector<int>{1});
    prog_->setUniform("qmuNone", std::vector<float>{1});
    // An unknown name is told by type 0. Location 0 does not tell it, since a uniform that exists
    // may have that location.
    EXPECT_EQ(prog_->uniform("qmuNone").type, 0u);
    EXPECT_EQ(prog_->uniform("qmuNone").location, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Program, AFloatArrayForAMatrixArrayUploadsOneMatrix) {
    build("TestUniforms");
    const PkDi::LsProgramUniform u = prog_->uniform("qmuMats[0]");
    EXPECT_EQ(u.type, static_cast<u32>(GL_FLOAT_MAT4));
    EXPECT_EQ(u.size, 4);
    // Enough for all four matrices, yet only the first 16 floats go out: the last component of
    // matrix 0 reads 3 while matrix 1 keeps its 0 from linking.
    std::vector<float> four(64, 3.0f);
    prog_->setUniform("qmuMats[0]", four);
    EXPECT_FLOAT_EQ(floats("qmuMats[0]", 16)[15], 3.0f);
    EXPECT_FLOAT_EQ(floats("qmuMats[1]", 16)[0], 0.0f) << "count 1: the second matrix is untouched";
}

TEST_F(Program, ArraysOfTheWrongKindThrowAndShortArraysSendNothing) {
    build("TestUniforms");
    for (const char* sampler : {"qmuTex2D", "qmuTex3D"}) {
        try {
            prog_->setUniform(sampler, std::vector<int>{1});
            ADD_FAILURE() << sampler;
        } catch (const LU::LuException& e) {
            EXPECT_STREQ(e.what(), "Unknown uniform type");
            // Source and line are compared along with the text, so the values the exception
            // carries must stay as they are or this test changes with them.
            EXPECT_EQ(e.source(), "src/lib/GLSL/glslProgram");
            EXPECT_EQ(e.line(), 335);
        }
    }
    EXPECT_THROW(prog_->setUniform("qmuBool", std::vector<float>{1}), LU::LuException);
    // From here on the kind is right but the values are too few: 3 for a vec4, 2 for the int
    // array, 8 for a mat3. These calls do not throw; the first component stays 0 and no GL error
    // is raised.
    prog_->setUniform("qmuColor", std::vector<float>{1, 1, 1});   // the host declared a vec4
    EXPECT_FLOAT_EQ(floats("qmuColor", 4)[0], 0.0f);
    prog_->setUniform("qmuInts[0]", std::vector<int>{1, 2});
    EXPECT_EQ(ints("qmuInts[0]", 1)[0], 0);
    prog_->setUniform("qmuMat3", std::vector<float>(8, 1.0f));
    EXPECT_FLOAT_EQ(floats("qmuMat3", 9)[0], 0.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A value the program was last sent by key is not sent again; what goes out by name is kept
// as the last value too; forgetValues and a re-link make the next value by key go out.
TEST_F(Program, ByKeyOnlyChangedValuesGoOutAndByNameKeepsTheRecordRight) {
    build("TestUniforms");
    const PkDi::UniformKey key{"qmuFloat"};
    const GLint loc = glGetUniformLocation(static_cast<GLuint>(prog_->id()), "qmuFloat");
    // Writes through GL alone, so the class's record of the last value does not follow. A 5 read
    // back afterwards means the class sent nothing. glUniform1f acts on the program in use, which
    // build() has set.
    auto behindTheBack = [loc](float v) { glUniform1f(loc, v); };
    prog_->setUniform(key, 1.0f);
    EXPECT_FLOAT_EQ(floats("qmuFloat", 1)[0], 1.0f);
    behindTheBack(5.0f);
    prog_->setUniform(key, 1.0f);
    EXPECT_FLOAT_EQ(floats("qmuFloat", 1)[0], 5.0f) << "the program was last sent 1 by this class";
    prog_->setUniform("qmuFloat", 2.0f);
    EXPECT_FLOAT_EQ(floats("qmuFloat", 1)[0], 2.0f);
    // The record must hold 2 by now. Had the call by name left it at 1, this 1 would count as
    // unchanged and the uniform would still read 2.
    prog_->setUniform(key, 1.0f);
    EXPECT_FLOAT_EQ(floats("qmuFloat", 1)[0], 1.0f) << "the value by name was kept as the last one";
    behindTheBack(5.0f);
    prog_->setUniform("qmuFloat", 1.0f);
    EXPECT_FLOAT_EQ(floats("qmuFloat", 1)[0], 1.0f) << "by name always goes out";
    behindTheBack(5.0f);
    prog_->forgetValues();
    prog_->setUniform(key, 1.0f);
    EXPECT_FLOAT_EQ(floats("qmuFloat", 1)[0], 1.0f) << "forgotten";
    // Slots and keys: the same uniform however it is named.
    EXPECT_EQ(prog_->slot(key), prog_->slot(std::string("qmuFloat")));
    EXPECT_EQ(prog_->uniformAt(prog_->slot(key)).location, loc);
    // A name without a uniform has slot -1, unlike uniform(), which answers with a zeroed type and
    // location.
    EXPECT_EQ(prog_->slot(PkDi::UniformKey{"qmuNone"}), -1);
    // Linking sets the uniform to 0 while the last value sent was 1, so a record kept across the
    // link would hold back the next 1. loc is not used after this, as a link may give out new
    // locations.
    prog_->link();
    ASSERT_TRUE(prog_->linked());
    EXPECT_FLOAT_EQ(floats("qmuFloat", 1)[0], 0.0f) << "linking resets the uniforms";
    prog_->setUniform(key, 1.0f);
    EXPECT_FLOAT_EQ(floats("qmuFloat", 1)[0], 1.0f) << "a re-link forgets what was sent";
    const int three[3] = {4, 5, 6};
    prog_->sendInts(prog_->slot(PkDi::UniformKey{"qmuInts[0]"}), three, 3);
    // Reading the middle element shows that the count of 3 reached GL, not just the first value.
    EXPECT_EQ(ints("qmuInts[1]", 1)[0], 5);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Program, AttributeLocationsAreBoundOnlyAbove20) {
    build("TestUniforms");
    // GL answers -1 for an attribute the linked program does not use, which is the case up to
    // level 20.
    const GLint pos = glGetAttribLocation(static_cast<GLuint>(prog_->id()), "qmaPosition");
    if (LgDisplayLevel > 20)
        EXPECT_EQ(pos, 0);
    else
        EXPECT_EQ(pos, -1) << "level 20 reads gl_Vertex";
}

TEST_F(Program, StagesComeFromTheirFiles) {
    // A path that ends in .glsl is opened as it is; any other gets the stage's suffix, as with
    // TestLit below. Stage 0 is the vertex stage, 1 the fragment stage.
    const std::string types = diShdrSourcePath("lighting", "QmLtTypes.glsl");
    GLSLShader named(types, 0);
    ASSERT_NE(named.id(), GLSLShader::kNone);
    GLint kind = 0, ok = 0;
    glGetShaderiv(named.id(), GL_SHADER_TYPE, &kind);
    glGetShaderiv(named.id(), GL_COMPILE_STATUS, &ok);
    EXPECT_EQ(kind, GL_VERTEX_SHADER);
    EXPECT_TRUE(ok) << "the .glsl file as it stands";
    GLSLShader frag(testPath("TestLit"), 1);
    ASSERT_NE(frag.id(), GLSLShader::kNone) << "the path followed by .frag";
    glGetShaderiv(frag.id(), GL_SHADER_TYPE, &kind);
    EXPECT_EQ(kind, GL_FRAGMENT_SHADER);
    try {
        GLSLShader bad(types, 5);
        ADD_FAILURE();
    } catch (const LU::LuException& e) {
        EXPECT_EQ(e.line(), 96) << "a .glsl file is read first, then the stage is refused";
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The file does not exist, so getting the stage error instead of an empty stage shows which check
// comes first. With an existing .glsl file, as in the test above, the refusal comes from another
// line.
TEST_F(Program, StageFiveThrowsBeforeAnyFileIsRead) {
    try {
        GLSLShader bad("/nonexistent/none", 5);
        ADD_FAILURE();
    } catch (const LU::LuException& e) {
        EXPECT_STREQ(e.what(), "Unknown shader type");
        EXPECT_EQ(e.source(), "src/lib/GLSL/glSlShader");
        EXPECT_EQ(e.line(), 43);
    }
}

TEST_F(Program, AMissingFileGivesAStageThatIsNeitherAttachedNorDeleted) {
    {
        // The inner block ends before glGetError is asked, so errors raised by the destructors
        // count too. addShader answers true even though nothing was attached; shaders() is what
        // tells.
        GLSLProgram p;
        GLSLShader missing(testPath("NoSuchKind"), 0);
        EXPECT_EQ(missing.id(), GLSLShader::kNone);
        EXPECT_TRUE(p.addShader(missing));
        EXPECT_TRUE(p.shaders().empty());
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Opening a FIFO for reading normally waits for a writer, and a device such as zero has no end, so
// a plain read could hang the test run. returnsWithin turns that into a failure.
TEST_F(Program, AFifoOrADeviceInPlaceOfASourceGivesNoStageAtOnce) {
    disptest::SpecialFiles special;
    ASSERT_TRUE(special.ok());
    special.fifoNamed("Piped.vert");
    const struct {
        const char* name;
        std::string path;
        int stage;
    } cases[] = {
        {"a FIFO named .glsl", special.link("piped.glsl", special.fifo()), 0},
        {"a FIFO given the stage's suffix", special.dir() + "/Piped", 0},
        {"a device named .glsl", special.link("zero.glsl", disptest::kDevZero), 1},
    };
    for (const auto& c : cases) {
        GLuint id = 0;
        // Read on a thread of its own; nothing that is refused reaches GL.
        EXPECT_TRUE(disptest::returnsWithin([&] { id = GLSLShader(c.path, c.stage).id(); })) << c.name;
        EXPECT_EQ(id, GLSLShader::kNone) << c.name;
    }
    GLSLShader regular(testPath("TestLit"), 1);
    EXPECT_NE(regular.id(), GLSLShader::kNone) << "a source file still compiles";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

class Samplers : public Program {
protected:
    GLuint texture(GLenum target) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(target, t);
        const unsigned char px[4] = {255, 0, 0, 255};
        if (target == GL_TEXTURE_3D)
            glTexImage3D(target, 0, GL_RGBA, 1, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        else
            glTexImage2D(target, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        // Unbound again, so that a binding found later comes from the call under test.
        glBindTexture(target, 0);
        textures_.push_back(t);
        return t;
    }
    void TearDown() override {
        // Textures go while the context is still there, then unit 0 is made active again, since
        // setTexture2D leaves the unit it used active.
        if (!textures_.empty()) glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
        QmGLActiveTexture(0);
        Program::TearDown();
    }
    std::vector<GLuint> textures_;
};

TEST_F(Samplers, Unit12BindsAndSets) {
    build("TestUniforms");
    const GLuint t = texture(GL_TEXTURE_2D);
    EXPECT_TRUE(prog_->setTexture2D("qmuTex2D", static_cast<i32>(t), 12));
    GLint bound = 0, active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    // GL answers for the active unit, so this reads unit 12 only because setTexture2D left it
    // active. The sampler uniform holds the unit's number, not the texture's.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(active, GL_TEXTURE0 + 12);
    EXPECT_EQ(static_cast<GLuint>(bound), t);
    EXPECT_EQ(ints("qmuTex2D", 1)[0], 12);
}

TEST_F(Samplers, UnitsFromTheLimitOnAreRefused) {
    build("TestUniforms");
    const GLuint t = texture(GL_TEXTURE_2D);
    const int limit = QmGLMaxFragTextures();
    // The value the sampler has before any call; a refused unit must leave it as it is. With a
    // limit of 16, units 16, 19 and -1 are refused and 15 is the last one taken.
    const int parked = ints("qmuTex2D", 1)[0];
    for (int unit : {limit, limit + 3, -1}) {
        EXPECT_FALSE(prog_->setTexture2D("qmuTex2D", static_cast<i32>(t), unit)) << unit;
        EXPECT_EQ(ints("qmuTex2D", 1)[0], parked) << unit;
    }
    EXPECT_TRUE(prog_->setTexture2D("qmuTex2D", static_cast<i32>(t), limit - 1));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Samplers, SamplersOfDifferentTargetsDrawWithOnlyOneBound) {
    build("TestUniforms");
    // GL refuses to draw when samplers of different types point at the same unit. Both would be on
    // unit 0 after linking, so each needs a unit of its own even if no texture is bound for it.
    EXPECT_NE(ints("qmuTex2D", 1)[0], ints("qmuTex3D", 1)[0]) << "parked on units of their own";
    const GLuint t = texture(GL_TEXTURE_2D);
    prog_->setTexture2D("qmuTex2D", static_cast<i32>(t), 12);
    std::vector<float> id = identity16();
    prog_->setUniform("qmuMat4", id.data());
    prog_->setUniform("qmuMats[0]", id);
    prog_->setUniform("qmuMat3", std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0, 1});
    // The call by name above fills matrix 0 alone, so matrix 3 is sent through GL directly. Left
    // at zero, a matrix would collapse whatever it transforms.
    glUniformMatrix4fv(glGetUniformLocation(static_cast<GLuint>(prog_->id()), "qmuMats[3]"), 1, GL_FALSE, id.data());
    glClear(GL_COLOR_BUFFER_BIT);
    quad(1.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(pixel(32, 32), disptest::rgba(255, 0, 0, 255)) << "the 2D texture drew";
}

}  // namespace
