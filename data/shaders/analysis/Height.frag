// Height analysis: the distance from the origin along the direction, over -range..range.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormal;
uniform vec3 qmuDirection;
uniform vec3 qmuOrigin;
uniform float qmuMaxDistance;
uniform vec3 qmuColor1;
uniform vec3 qmuColor2;
uniform float qmuAlpha;

vec3 QmAnalysisScale(float t, vec3 c1, vec3 c2);
vec3 QmAnalysisLit(vec3 c, vec3 ecNormal);
void QmClip(in vec3 wcVertex);

void main()
{
    QmClip(qmvWorld);
    float len = length(qmuDirection);
    float d = len > 0.0 ? dot(qmvWorld - qmuOrigin, qmuDirection / len) : 0.0;
    float t = qmuMaxDistance > 0.0 ? (d + qmuMaxDistance) / (2.0 * qmuMaxDistance) : 0.5;
    vec3 c = QmAnalysisScale(t, vec3(qmuColor1.xy, qmuColor1.z * 2.0), vec3(qmuColor2.xy, qmuColor2.z * 2.0));
    QM_FRAG_COLOR = vec4(QmAnalysisLit(c, qmvEcNormal), qmuAlpha);
}
