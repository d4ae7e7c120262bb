// Drop shadow capture: the depth as a grey value, clipped by the section.
QM_VARYING_IN vec3 qmvWorld;
void QmClip(in vec3 wcVertex);
bool QmClipped(in vec3 wcVertex);

void main()
{
    QmClip(qmvWorld);
    QM_FRAG_COLOR = vec4(vec3(gl_FragCoord.z), 1.0);
}
