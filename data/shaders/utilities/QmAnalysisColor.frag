// Colour scale of the analysis shaders.
//   vec3 QmAnalysisColor(float t): t in 0..1 (clamped) along the scale blue, cyan, green,
//   yellow, red, each step a quarter of the range.

vec3 QmAnalysisColor(float t)
{
    float h = clamp(t, 0.0, 1.0) * 4.0;
    return clamp(vec3(h - 2.0, min(h, 4.0 - h), 2.0 - h), 0.0, 1.0);
}
