// The legend: the scale's colour at each position along it; for draft (type 5) its zones
// over -90..90 degrees.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN float qmvScale;
uniform vec3 qmuColor1;
uniform vec3 qmuColor2;
uniform vec3 qmuColor3;
uniform vec3 qmuColor4;
uniform vec3 qmuColor5;
uniform vec3 qmuColor6;
uniform vec3 qmuColor7;
uniform float qmuAngle;
uniform float qmuAngleUp;
uniform float qmuAngleDown;
uniform int qmuAnalzType;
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

// The zone of c (the cosine against the direction, or the sine of the angle) by the limits:
// 1 above the upper limit, 2 up to it, 3 within the draft, 4 down to the lower limit, 5 below.
int qmZone(float c, float up, float angle, float down)
{
    if (c > up) return 1;
    if (c >= angle) return 2;
    if (c > -angle) return 3;
    if (c >= down) return 4;
    return 5;
}

void main()
{
    vec3 c;
    if (qmuAnalzType == 5) {
        QmClip(qmvWorld);
        float deg = mix(-90.0, 90.0, clamp(qmvScale, 0.0, 1.0));
        int z = qmZone(deg, qmuAngleUp, abs(qmuAngle), -qmuAngleDown);
        vec3 hsl = qmuColor1;
        if (z == 2) hsl = qmuColor2;
        if (z == 3) hsl = qmuColor3;
        if (z == 4) hsl = qmuColor4;
        if (z == 5) hsl = qmuColor5;
        c = qmuRainbow != 0 ? QmAnalysisColor(float(z - 1) / 4.0) : qmRGB(hsl);
    } else {
        c = qmScale(qmvScale, qmuColor1, qmuColor2);
    }
    QM_FRAG_COLOR = vec4(c, 1.0);
}
