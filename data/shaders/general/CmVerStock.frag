// The stock: fragments above the cut height are removed.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormalK;
QM_VARYING_IN float qmvCut;
vec4 QmLightColor();

void main()
{
    if (qmvWorld.z > qmvCut + 1e-4) discard;
    QM_FRAG_COLOR = QmLightColor();
}
