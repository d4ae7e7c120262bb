uniform vec3 qmuColor;
QM_VARYING_IN vec3 qmvWorld;

void QmClip(in vec3 wcVertex);

void main()
{
    QmClip(qmvWorld);
    QM_FRAG_COLOR = vec4(qmuColor, 1.0);
}
