// The class of a built-in shader kind: its group and name, its utility modules and lighting
// model, and the AddUniValues its source file defines.
#pragma once
#include "PkDi/Shader.h"

#define DISP_SHADER_CLASS(Name, group, model, ...)                                     \
    class Name : public Shader {                                                       \
    public:                                                                            \
        Name() { Init(group, #Name); }                                                 \
        void AddUniValues() override;                                                  \
        std::vector<int> GetUtilModules() const override { return {__VA_ARGS__}; }     \
        int GetLightModel() const override { return model; }                           \
    }
