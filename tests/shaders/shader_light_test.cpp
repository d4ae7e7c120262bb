/*
 * Compares the GLSL source that diShdrLightText writes for the global light table with the
 * expected text; no GL context is needed. Each test fills some slots, asks for the text and checks
 * the whole of it or a single call. The text starts with one declaration for each light function
 * in use, followed by QmAddLights with one call for each light in slot order. Because the table is
 * shared, it is cleared before and after every test.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "disp/QmDispVars.h"
#include "disp/shaders.h"

namespace {

// The start of the generated function, up to and including its opening brace; the calls and the
// closing brace follow it.
const std::string kHead =
    "void QmAddLights(in vec3 ecVertex, in vec3 ecNormal, inout vec3 diffuse, inout vec3 specular)\n\t{\n";

// Makes a light that is switched on, white and of full strength unless told otherwise. Position,
// direction and attenuation stay zero.
DlightRec light(u8 kind, u8 r = 255, u8 g = 255, u8 b = 255, float intensity = 1.0f) {
    DlightRec L{};
    L.on = 1;
    L.kind = kind;
    L.color[0] = r;
    L.color[1] = g;
    L.color[2] = b;
    L.intensity = intensity;
    return L;
}

class LightText : public ::testing::Test {
protected:
    void SetUp() override {
        for (DlightRec& L : QmDispPubVars::get()->lights) L = DlightRec{};
    }
    // Clearing again keeps the lights of the last test from reaching other tests in the same
    // program.
    void TearDown() override { SetUp(); }
    DlightRec* lights() { return QmDispPubVars::get()->lights; }
};

TEST_F(LightText, NoLightOnGivesTheBareFunction) { EXPECT_EQ(diShdrLightText(), kHead + "\t}\n"); }

TEST_F(LightText, TwoDirectionalLightsShareOneDeclaration) {
    lights()[0] = light(2);
    lights()[0].dir[2] = -1.0f;
    lights()[3] = light(2, 0, 255, 0, 0.5f);
    lights()[3].dir[0] = 1.0f;
    const std::string decl =
        "void QmLtDirection(in vec3 ecVertex, in vec3 ecNormal, in vec3 ltDirection, in vec3 ltColor, "
        "inout vec3 diffuse, inout vec3 specular);\n";
    EXPECT_EQ(diShdrLightText(),
              decl + kHead +
                  "QmLtDirection(ecVertex, ecNormal, vec3(-0.000000, -0.000000, 1.000000), "
                  "vec3(1.000000, 1.000000, 1.000000), diffuse, specular);\n"
                  "QmLtDirection(ecVertex, ecNormal, vec3(-1.000000, -0.000000, -0.000000), "
                  "vec3(0.000000, 0.500000, 0.000000), diffuse, specular);\n\t}\n");
}

struct CallCase {
    const char* what;
    DlightRec light;
    const char* call;   // the line the light adds to the body
};

// The quadratic attenuation is left at zero, which is why the expected calls end their three
// factors in 0.000000.
DlightRec spot(u8 kind) {
    DlightRec L = light(kind);
    L.pos[0] = 1.0f;
    L.pos[1] = 2.0f;
    L.pos[2] = 3.0f;
    L.dir[2] = -1.0f;
    L.spotAngle = 60.0f;
    L.spotExponent = 2.0f;
    L.attConst = 1.0f;
    L.attLinear = 0.25f;
    return L;
}

class LightCalls : public LightText, public ::testing::WithParamInterface<CallCase> {};

// The light sits in slot 1 with slot 0 off, so an unused slot in front must not stop the search.
TEST_P(LightCalls, WriteTheArgumentsOfTheLight) {
    lights()[1] = GetParam().light;
    const std::string text = diShdrLightText();
    EXPECT_NE(text.find(GetParam().call), std::string::npos) << text;
}

// Two values are less obvious. The spot's 0.866025 is the cosine of 30 degrees, half of its angle
// of 60. The eye light's colour is 1, 0 and 51 / 255 = 0.2, so its intensity of 0.4 is not
// applied, unlike the ambient light's 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, LightCalls,
    ::testing::Values(
        CallCase{"ambient", light(1, 255, 0, 0, 0.5f),
                 "QmLtAmbient(ecVertex, ecNormal, vec3(0.500000, 0.000000, 0.000000), diffuse, specular);\n"},
        CallCase{"eye light", light(5, 255, 0, 51, 0.4f),
                 "QmLtDirScrn(ecVertex, ecNormal, vec3(-0.19245, 0.19245, 0.96225), "
                 "vec3(1.000000, 0.000000, 0.200000), diffuse, specular);\n"},
        CallCase{"point", spot(3),
                 "QmLtPoint(ecVertex, ecNormal, vec3(1.000000, 2.000000, 3.000000), "
                 "vec3(1.000000, 1.000000, 1.000000), 1.000000, 0.250000, 0.000000, diffuse, specular);\n"},
        CallCase{"spot", spot(4),
                 "QmLtSpot(ecVertex, ecNormal, vec3(1.000000, 2.000000, 3.000000), vec3(1.000000, 1.000000, "
                 "1.000000), 1.000000, 0.250000, 0.000000, vec3(0.000000, 0.000000, -1.000000), 0.866025, "
                 "2.000000, diffuse, specular);\n"},
        CallCase{"eye spot", spot(7), "QmLtSpotScrn(ecVertex, ecNormal, vec3(1.000000, 2.000000, 3.000000)"}),
    [](const auto& info) {
        // GoogleTest allows no spaces in the names of parameterised tests.
        std::string n = info.param.what;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

// Kinds 5 and 6 call the same function. A declaration for each kind would put it into the source
// twice, so the search goes on behind the first hit.
TEST_F(LightText, ScreenDirectionsDeclareOneFunctionForTypesFiveAndSix) {
    lights()[0] = light(5);
    lights()[1] = light(6);
    const std::string text = diShdrLightText();
    const std::string decl = "void QmLtDirScrn(";
    const size_t first = text.find(decl);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find(decl, first + 1), std::string::npos) << text;
    EXPECT_EQ(text.find("void QmLtAmbient"), std::string::npos);
}

// The kinds in use run from 1 to 7, so 0 and 8 test the values just outside both ends.
TEST_F(LightText, SkipsLightsOffAndUnknownTypes) {
    lights()[0] = light(2);
    lights()[0].on = 0;
    lights()[1] = light(0);
    lights()[2] = light(8);
    EXPECT_EQ(diShdrLightText(), kHead + "\t}\n");
}

// A German or French locale prints 0,5, and in GLSL the comma would split one argument into two.
TEST_F(LightText, NumbersIgnoreTheLocale) {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8") &&
        !std::setlocale(LC_ALL, "C.UTF-8"))
        GTEST_SKIP() << "no locale to switch to";
    lights()[0] = light(1, 255, 0, 0, 0.5f);
    const std::string text = diShdrLightText();
    // The locale belongs to the whole process, so it is set back before anything is checked.
    std::setlocale(LC_ALL, "C");
    EXPECT_NE(text.find("vec3(0.500000, 0.000000, 0.000000)"), std::string::npos) << text;
}

}  // namespace
