// A shader kind of the tests, on the templates of tests/shaders/templates/test, and the table
// of programs that the source checks build at each GL level.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <memory>

#include "PkDi/Shader.h"
#include "shaders/analysis/analysis_kinds.h"
#include "shaders/entity_kinds.h"

namespace shadertest {

class TestKind : public PkDi::Shader {
public:
    explicit TestKind(const std::string& name, std::vector<int> util = {}, int model = -1,
                      std::vector<int> types = {0, 1}, const std::string& group = "test")
        : util_(std::move(util)), model_(model), types_(std::move(types)) {
        Init(group, name);
    }
    std::vector<int> GetTypes() const override { return types_; }
    void AddUniValues() override {
        ++adds;
        if (values) values(*this);
    }
    std::vector<int> GetUtilModules() const override { return util_; }
    int GetLightModel() const override { return model_; }

    size_t ints() const { return valueCount(ValueKind::Int); }
    size_t samplers() const { return valueCount(ValueKind::Sampler); }
    size_t floats() const { return valueCount(ValueKind::Float) + valueCount(ValueKind::FloatArray); }

    std::function<void(TestKind&)> values;
    int adds = 0;

private:
    std::vector<int> util_;
    int model_;
    std::vector<int> types_;
};

// A program the source checks build: the kind, whether pixel lighting is on, and the lowest
// GL level it exists at.
struct ProgramCase {
    std::string what;
    std::string name;
    std::vector<int> types;
    std::vector<int> util;
    int model;
    bool pixel;
    int minLevel;
    int kind = -1;       // an entity kind in place of a test kind
    int analysis = -1;   // an analysis kind in place of a test kind
    std::string group = "test";
};

inline std::unique_ptr<PkDi::Shader> makeShader(const ProgramCase& c) {
    if (c.analysis >= 0) return std::unique_ptr<PkDi::Shader>(PkDi::shdrMakeAnalysisShader(c.analysis));
    if (c.kind >= 0) return std::unique_ptr<PkDi::Shader>(PkDi::shdrMakeEntityShader(c.kind));
    return std::make_unique<TestKind>(c.name, c.util, c.model, c.types, c.group);
}

// The kinds that need a geometry or tessellation stage exist from level 32.
inline int kindMinLevel(int kind) {
    return kind == 12 || kind == 13 || kind == 14 || kind == 24 || kind == 26 ? 32 : 20;
}

inline std::vector<ProgramCase> programCases() {
    std::vector<ProgramCase> v;
    for (int model : {0, 1, 2, 4, 5})
        for (bool pixel : {false, true})
            v.push_back({"lit_model" + std::to_string(model) + (pixel ? "_pixel" : "_vertex"), "TestLit", {0, 1},
                         {2, 3, 11}, model, pixel, 20});
    v.push_back({"clip_and_fragment_modules", "TestClip", {0, 1}, {10, 0, 1, 4, 5, 11}, -1, false, 20});
    v.push_back({"uniforms", "TestUniforms", {0, 1}, {}, -1, false, 20});
    v.push_back({"geometry_lighting", "TestGeom", {0, 2, 1}, {}, 3, false, 32});
    for (int k = 0; k < PkDi::kAnalysisKinds; ++k) {
        std::unique_ptr<PkDi::Shader> s(PkDi::shdrMakeAnalysisShader(k));
        ProgramCase c{"analysis" + std::to_string(k) + "_" + s->Name(), s->Name(), {}, {}, s->GetLightModel(),
                      false, 20};
        c.analysis = k;
        v.push_back(c);
    }
    {
        ProgramCase c{"material", "TestMaterial", {0, 1}, {}, -1, false, 20};
        c.group = "materials";
        v.push_back(c);
    }
    for (int k = 0; k < PkDi::kShaderKinds; ++k) {
        std::unique_ptr<PkDi::Shader> s(PkDi::shdrMakeEntityShader(k));
        for (bool pixel : {false, true}) {
            if (pixel && s->GetLightModel() != 1 && s->GetLightModel() != 2) continue;
            v.push_back({"kind" + std::to_string(k) + "_" + s->Name() + (pixel ? "_pixel" : ""), s->Name(), {}, {},
                         s->GetLightModel(), pixel, kindMinLevel(k), k});
        }
    }
    return v;
}

}  // namespace shadertest
