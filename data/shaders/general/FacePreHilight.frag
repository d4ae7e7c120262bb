// Pre-highlighted faces: the diffuse colour with a highlight towards the viewer.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormalK;
uniform vec3 qmuSpecularColor;
uniform float qmuShininess;
vec4 QmLightColor();
void QmClip(in vec3 wcVertex);
void QmRTEcho();

void main()
{
    QmClip(qmvWorld);
    QmRTEcho();
    vec4 c = QmLightColor();
    float nz = abs(normalize(qmvEcNormalK).z);
    c.rgb = clamp(c.rgb + qmuSpecularColor * pow(nz, max(qmuShininess, 1.0)), 0.0, 1.0);
    QM_FRAG_COLOR = c;
}
