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
uniform int qmuRainbow;
uniform int qmuContour;
uniform int qmuBands;

vec3 QmAnalysisRGB(vec3 hsl);
vec3 QmAnalysisLit(vec3 c, vec3 ecNormal);
int QmAnalysisZone(float c, float up, float angle, float down);
vec3 QmAnalysisColor(float t);
void QmClip(in vec3 wcVertex);

void main()
{
    QmClip(qmvWorld);
    vec3 n = normalize(qmvEcNormal);
    if (!gl_FrontFacing) n = -n;
    float c = dot(n, normalize(qmuDirection));
    int z = QmAnalysisZone(c, qmuAngleUp, qmuAngle, qmuAngleDown);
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
    vec3 rgb = qmuRainbow != 0 ? QmAnalysisColor(float(z - 1) / 4.0) : QmAnalysisRGB(hsl);
    if (qmuContour != 0 && qmuBands > 0 && qmuAnalzType == 2) {
        float b = (asin(clamp(c, -1.0, 1.0)) / 3.14159265 + 0.5) * float(qmuBands);
        if (fract(b) < fwidth(b)) rgb *= 0.25;
    }
    QM_FRAG_COLOR = vec4(QmAnalysisLit(rgb, qmvEcNormal), 1.0);
}
