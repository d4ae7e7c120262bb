// Colour scale of the analysis shaders.
//   vec3 QmAnalysisColor(float t): t in 0..1 (clamped) along the scale blue, cyan, green,
//   yellow, red, each step a quarter of the range.
//   vec3 QmAnalysisRGB(vec3 hsl): a colour sent as hue in degrees, saturation and lightness.
//   vec3 QmAnalysisScale(float t, vec3 c1, vec3 c2): the scale's colour at t, banded and
//   contoured as the bands, rainbow and contour uniforms say.
//   vec3 QmAnalysisLit(vec3 c, vec3 ecNormal): c shaded by the normal when lighting is on.
//   int QmAnalysisZone(float c, float up, float angle, float down): the zone 1 to 5 of c.
uniform int qmuLightOn;
uniform int qmuRainbow;
uniform int qmuContour;
uniform int qmuBands;

vec3 QmHSL2RGB(vec3 hsl);

vec3 QmAnalysisColor(float t)
{
    float h = clamp(t, 0.0, 1.0) * 4.0;
    return clamp(vec3(h - 2.0, min(h, 4.0 - h), 2.0 - h), 0.0, 1.0);
}

// A colour sent as hue in degrees, saturation and lightness.
vec3 QmAnalysisRGB(vec3 hsl)
{
    return QmHSL2RGB(vec3(hsl.x / 360.0, hsl.y, clamp(hsl.z, 0.0, 1.0)));
}

// t in 0..1 along the scale: banded, from colour 1 to colour 2 or the rainbow, with contour
// lines on the band boundaries.
vec3 QmAnalysisScale(float t, vec3 c1, vec3 c2)
{
    t = clamp(t, 0.0, 1.0);
    float s = t;
    if (qmuBands > 1) s = min(floor(t * float(qmuBands)), float(qmuBands - 1)) / float(qmuBands - 1);
    vec3 c = qmuRainbow != 0 ? QmAnalysisColor(s) : QmAnalysisRGB(mix(c1, c2, s));
    if (qmuContour != 0 && qmuBands > 1) {
        float b = t * float(qmuBands);
        float w = fwidth(b);
        float f = fract(b);
        if (t > 0.0 && t < 1.0 && (f < w || f > 1.0 - w)) c *= 0.25;
    }
    return c;
}

vec3 QmAnalysisLit(vec3 c, vec3 ecNormal)
{
    if (qmuLightOn == 0) return c;
    return c * (0.2 + 0.8 * abs(normalize(ecNormal).z));
}

// The zone of c (the cosine against the direction, or the sine of the angle) by the limits:
// 1 above the upper limit, 2 up to it, 3 within the draft, 4 down to the lower limit, 5 below.
int QmAnalysisZone(float c, float up, float angle, float down)
{
    if (c > up) return 1;
    if (c >= angle) return 2;
    if (c > -angle) return 3;
    if (c >= down) return 4;
    return 5;
}
