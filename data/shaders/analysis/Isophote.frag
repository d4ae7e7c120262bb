// Isophote (type 2) and draft (type 5) analysis: zones of the angle between the normal and the
// plane across the direction.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormal;
uniform vec3 qmuDirection;
uniform float qmuAngle;
uniform float qmuAngleUp;
uniform float qmuAngleDown;
uniform vec3 qmuColor1;
uniform vec3 qmuColor2;
uniform vec3 qmuColor3;
uniform vec3 qmuColor4;
uniform vec3 qmuColor5;
uniform vec3 qmuColor6;
uniform vec3 qmuColor7;
uniform int qmuColorShow1;
uniform int qmuColorShow2;
uniform int qmuColorShow3;
uniform int qmuColorShow4;
uniform int qmuColorShow5;
uniform int qmuColorShow6;
uniform int qmuColorShow7;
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
    QmClip(qmvWorld);
    vec3 n = normalize(qmvEcNormal);
    if (!gl_FrontFacing) n = -n;
    float c = dot(n, normalize(qmuDirection));
    int z = qmZone(c, qmuAngleUp, qmuAngle, qmuAngleDown);
    vec3 hsl = qmuColor1;
    int show = qmuColorShow1;
    if (z == 2) { hsl = qmuColor2; show = qmuColorShow2; }
    if (z == 3) { hsl = qmuColor3; show = qmuColorShow3; }
    if (z == 4) { hsl = qmuColor4; show = qmuColorShow4; }
    if (z == 5) { hsl = qmuColor5; show = qmuColorShow5; }
    // Colours 6 and 7 mark faces exactly along and against the direction.
    if (c >= 0.9999 && qmuColorShow6 != 0) hsl = qmuColor6;
    if (c <= -0.9999 && qmuColorShow7 != 0) hsl = qmuColor7;
    if (show == 0) discard;
    vec3 rgb = qmuRainbow != 0 ? QmAnalysisColor(float(z - 1) / 4.0) : qmRGB(hsl);
    if (qmuContour != 0 && qmuBands > 0 && qmuAnalzType == 2) {
        float b = (asin(clamp(c, -1.0, 1.0)) / 3.14159265 + 0.5) * float(qmuBands);
        if (fract(b) < fwidth(b)) rgb *= 0.25;
    }
    QM_FRAG_COLOR = vec4(qmLit(rgb, qmvEcNormal), 1.0);
}
