// Facets with their edges drawn dark.
QM_VARYING_IN vec3 qmgWorld;
QM_VARYING_IN vec3 qmgEdgeDist;
void QmClip(in vec3 wcVertex);
bool QmClipped(in vec3 wcVertex);

void main()
{
    QmClip(qmgWorld);
    float d = min(qmgEdgeDist.x, min(qmgEdgeDist.y, qmgEdgeDist.z));
    QM_FRAG_COLOR = d < 1.0 ? vec4(0.0, 0.0, 0.0, 1.0) : vec4(0.8, 0.8, 0.8, 1.0);
}
