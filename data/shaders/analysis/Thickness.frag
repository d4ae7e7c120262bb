// Thickness analysis: the wall thickness between the two limits.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormal;
QM_VARYING_IN float qmvThickness;
uniform float qmuMinThickness;
uniform float qmuMaxThickness;
uniform int qmuThicknessState;
uniform vec3 qmuColor1;
uniform vec3 qmuColor2;

vec3 QmAnalysisScale(float t, vec3 c1, vec3 c2);
vec3 QmAnalysisLit(vec3 c, vec3 ecNormal);
void QmClip(in vec3 wcVertex);

void main()
{
    QmClip(qmvWorld);
    float span = qmuMaxThickness - qmuMinThickness;
    float t = span > 0.0 ? (qmvThickness - qmuMinThickness) / span : 0.5;
    vec3 c = QmAnalysisScale(t, vec3(qmuColor1.xy, qmuColor1.z * 2.0), vec3(qmuColor2.xy, qmuColor2.z * 2.0));
    // A negative state: no thickness is known, the face is drawn grey.
    if (qmuThicknessState < 0) c = vec3(0.5);
    QM_FRAG_COLOR = vec4(QmAnalysisLit(c, qmvEcNormal), 1.0);
}
