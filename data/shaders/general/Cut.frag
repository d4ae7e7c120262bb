// Cut lines, in the highlight colour while qmuCutHiLight is set.
QM_VARYING_IN vec3 qmvWorld;
uniform int qmuCutHiLight;
uniform vec3 qmuCutHiLightColor;
void QmClip(in vec3 wcVertex);
bool QmClipped(in vec3 wcVertex);

void main()
{
    QmClip(qmvWorld);
    QM_FRAG_COLOR = qmuCutHiLight != 0 ? vec4(qmuCutHiLightColor, 1.0) : gl_Color;
}
