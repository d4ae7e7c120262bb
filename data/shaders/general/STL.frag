// Triangle meshes, lit in the geometry stage.
QM_VARYING_IN vec3 qmgWorld;
vec4 QmLightColor();
void QmClip(in vec3 wcVertex);
bool QmClipped(in vec3 wcVertex);

void main()
{
    QmClip(qmgWorld);
    QM_FRAG_COLOR = QmLightColor();
}
