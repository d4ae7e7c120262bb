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
uniform int qmuRainbow;

vec3 QmAnalysisRGB(vec3 hsl);
vec3 QmAnalysisScale(float t, vec3 c1, vec3 c2);
int QmAnalysisZone(float c, float up, float angle, float down);
vec3 QmAnalysisColor(float t);
void QmClip(in vec3 wcVertex);

void main()
{
    vec3 c;
    if (qmuAnalzType == 5) {
        QmClip(qmvWorld);
        float deg = mix(-90.0, 90.0, clamp(qmvScale, 0.0, 1.0));
        int z = QmAnalysisZone(deg, qmuAngleUp, abs(qmuAngle), -qmuAngleDown);
        vec3 hsl = qmuColor1;
        if (z == 2) hsl = qmuColor2;
        if (z == 3) hsl = qmuColor3;
        if (z == 4) hsl = qmuColor4;
        if (z == 5) hsl = qmuColor5;
        c = qmuRainbow != 0 ? QmAnalysisColor(float(z - 1) / 4.0) : QmAnalysisRGB(hsl);
    } else {
        c = QmAnalysisScale(qmvScale, qmuColor1, qmuColor2);
    }
    QM_FRAG_COLOR = vec4(c, 1.0);
}
