// Thickness analysis: the wall thickness between the two limits.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormal;
QM_VARYING_IN float qmvThickness;
uniform float qmuMinThickness;
uniform float qmuMaxThickness;
uniform int qmuThicknessState;
uniform vec3 qmuColor1;
uniform vec3 qmuColor2;
uniform int qmuLightOn;
uniform int qmuRainbow;
uniform int qmuContour;
uniform int qmuBands;

vec3 QmAnalysisColor(float t);
vec3 QmHSL2RGB(vec3 hsl);
void QmClip(in vec3 wcVertex);

// A colour sent as hue in degrees, saturation and lightness.
vec3 qmRGB(vec3 hsl)
{
    return QmHSL2RGB(vec3(hsl.x / 360.0, hsl.y, clamp(hsl.z, 0.0, 1.0)));
}

// t in 0..1 along the scale: banded, from colour 1 to colour 2 or the rainbow, with contour
// lines on the band boundaries.
vec3 qmScale(float t, vec3 c1, vec3 c2)
{
    t = clamp(t, 0.0, 1.0);
    float s = t;
    if (qmuBands > 1) s = min(floor(t * float(qmuBands)), float(qmuBands - 1)) / float(qmuBands - 1);
    vec3 c = qmuRainbow != 0 ? QmAnalysisColor(s) : qmRGB(mix(c1, c2, s));
    if (qmuContour != 0 && qmuBands > 1) {
        float b = t * float(qmuBands);
        float w = fwidth(b);
        float f = fract(b);
        if (t > 0.0 && t < 1.0 && (f < w || f > 1.0 - w)) c *= 0.25;
    }
    return c;
}

vec3 qmLit(vec3 c, vec3 ecNormal)
{
    if (qmuLightOn == 0) return c;
    return c * (0.2 + 0.8 * abs(normalize(ecNormal).z));
}

void main()
{
    QmClip(qmvWorld);
    float span = qmuMaxThickness - qmuMinThickness;
    float t = span > 0.0 ? (qmvThickness - qmuMinThickness) / span : 0.5;
    vec3 c = qmScale(t, vec3(qmuColor1.xy, qmuColor1.z * 2.0), vec3(qmuColor2.xy, qmuColor2.z * 2.0));
    // A negative state: no thickness is known, the face is drawn grey.
    if (qmuThicknessState < 0) c = vec3(0.5);
    QM_FRAG_COLOR = vec4(qmLit(c, qmvEcNormal), 1.0);
}
