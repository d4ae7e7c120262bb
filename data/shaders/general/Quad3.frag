// 3D quads.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormalK;
vec4 QmLightColor();
void QmClip(in vec3 wcVertex);

void main()
{
    QmClip(qmvWorld);
    QM_FRAG_COLOR = QmLightColor();
}
