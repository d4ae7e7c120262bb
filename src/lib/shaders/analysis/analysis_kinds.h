// The analysis shader kinds, in the group "analysis", each sending its analysis fields.
#pragma once
#include "PkDi/Shader.h"
#include "shaders/shader_kind_class.h"

namespace PkDi {

#define DISP_ANALYSIS_KIND(Name, model, ...) DISP_SHADER_CLASS(Name, "analysis", model, __VA_ARGS__)

DISP_ANALYSIS_KIND(Align, 0, 10);
DISP_ANALYSIS_KIND(Curvature, 0, 1, 0, 10);
DISP_ANALYSIS_KIND(Height, 0, 1, 0, 10);
DISP_ANALYSIS_KIND(Isophote, 0, 1, 0, 10);
DISP_ANALYSIS_KIND(Legend, -1, 1, 0, 10);
DISP_ANALYSIS_KIND(Zebra, 2, 10);
DISP_ANALYSIS_KIND(Thickness, 0, 1, 0, 10);

#undef DISP_ANALYSIS_KIND

constexpr int kAnalysisKinds = 7;
// A new object of the kind (0 to 6); null for any other number.
Shader* shdrMakeAnalysisShader(int kind);

}  // namespace PkDi
