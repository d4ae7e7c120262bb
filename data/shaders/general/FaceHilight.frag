// Highlighted faces: the lit colour modulated by the noise texture, sampled in world space
// scaled by qmuScale (40 / view size) so that the pattern keeps its size on the screen.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormalK;
uniform sampler3D qmuNoiseMap;
uniform float qmuScale;
uniform float qmuNoiseScale;
vec4 QmLightColor();
void QmClip(in vec3 wcVertex);
void QmRTEcho();

void main()
{
    QmClip(qmvWorld);
    QmRTEcho();
    vec4 c = QmLightColor();
    vec4 n = QM_TEXTURE3D(qmuNoiseMap, qmvWorld * qmuScale * qmuNoiseScale);
    float k = (n.r + n.g + n.b + n.a) * 2.0;
    QM_FRAG_COLOR = vec4(c.rgb * (0.5 + 0.5 * k), c.a);
}
