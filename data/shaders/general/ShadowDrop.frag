// Drop shadow: the ground quad darkened by the shadow texture.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec2 qmvTexCoord;
uniform sampler2D qmuColorMap;
void QmClip(in vec3 wcVertex);
bool QmClipped(in vec3 wcVertex);

void main()
{
    QmClip(qmvWorld);
    vec4 s = QM_TEXTURE2D(qmuColorMap, qmvTexCoord);
    QM_FRAG_COLOR = vec4(gl_Color.rgb * (1.0 - s.a * 0.6), gl_Color.a);
}
