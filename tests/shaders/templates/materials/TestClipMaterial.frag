// The material's colour where the section planes keep the fragment.
uniform vec3 qmuMatColor;
QM_VARYING_IN vec3 qmvWorld;

void QmClip(in vec3 wcVertex);

void main()
{
    QmClip(qmvWorld);
    QM_FRAG_COLOR = vec4(qmuMatColor, 1.0);
}
