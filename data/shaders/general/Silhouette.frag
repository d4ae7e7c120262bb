// Silhouette lines, faded when hidden.
QM_VARYING_IN vec3 qmgWorld;
uniform float qmuAlpha;
void QmClip(in vec3 wcVertex);
bool QmClipped(in vec3 wcVertex);

void main()
{
    QmClip(qmgWorld);
    QM_FRAG_COLOR = vec4(0.0, 0.0, 0.0, qmuAlpha);
}
