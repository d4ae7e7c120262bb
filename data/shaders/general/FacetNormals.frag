// Facet normal lines.
QM_VARYING_IN vec3 qmgWorld;
void QmClip(in vec3 wcVertex);
bool QmClipped(in vec3 wcVertex);

void main()
{
    QmClip(qmgWorld);
    QM_FRAG_COLOR = vec4(0.0, 0.0, 1.0, 1.0);
}
