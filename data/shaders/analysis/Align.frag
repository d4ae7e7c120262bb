// Alignment analysis: the align colour under diffuse lighting.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormalK;
uniform vec3 qmuAlignColor;
vec4 QmLightColor();
void QmClip(in vec3 wcVertex);

void main()
{
    QmClip(qmvWorld);
    vec4 c = QmLightColor();
    QM_FRAG_COLOR = vec4(qmuAlignColor * c.rgb, c.a);
}
