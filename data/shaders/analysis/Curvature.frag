// Curvature analysis: Gaussian (type 1), mean (3) or radius of curvature (4) on the scale.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormal;
QM_VARYING_IN vec2 qmvCurvature;
uniform float qmuMinCurvature;
uniform float qmuMaxCurvature;
uniform int qmuAnalysisType;
uniform vec3 qmuColor1;
uniform vec3 qmuColor2;
uniform float qmuAlpha;

vec3 QmAnalysisScale(float t, vec3 c1, vec3 c2);
vec3 QmAnalysisLit(vec3 c, vec3 ecNormal);
void QmClip(in vec3 wcVertex);

void main()
{
    QmClip(qmvWorld);
    float k1 = qmvCurvature.x, k2 = qmvCurvature.y;
    float v = k1 * k2;
    if (qmuAnalysisType == 3) v = 0.5 * (k1 + k2);
    if (qmuAnalysisType == 4) {
        float k = max(abs(k1), abs(k2));
        v = k > 0.0 ? 1.0 / k : qmuMaxCurvature;
    }
    float span = qmuMaxCurvature - qmuMinCurvature;
    float t = span > 0.0 ? (v - qmuMinCurvature) / span : 0.5;
    vec3 c = QmAnalysisScale(t, vec3(qmuColor1.xy, qmuColor1.z * 2.0), vec3(qmuColor2.xy, qmuColor2.z * 2.0));
    QM_FRAG_COLOR = vec4(QmAnalysisLit(c, qmvEcNormal), qmuAlpha);
}
