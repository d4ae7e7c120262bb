// Arrows and 3D solids.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormalK;
vec4 QmLightColor();

void main()
{
    QM_FRAG_COLOR = QmLightColor();
}
