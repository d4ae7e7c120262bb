// Facets coloured by their eye-space normals, shaded by the eye light.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormalK;
vec4 QmLightColor();
void QmClip(in vec3 wcVertex);

void main()
{
    QmClip(qmvWorld);
    vec4 c = QmLightColor();
    vec3 n = normalize(qmvEcNormalK) * 0.5 + 0.5;
    QM_FRAG_COLOR = vec4(n * (0.4 + 0.6 * c.rgb), c.a);
}
