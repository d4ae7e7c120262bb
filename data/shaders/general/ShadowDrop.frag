// Drop shadow: a black quad on the ground whose opacity follows the shadow texture. The texture
// is the model seen from the top on a white (or empty) ground, blurred: the further a texel is
// from white, and the more opaque it is, the darker the shadow there. The colour left current
// by earlier drawing plays no part.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec2 qmvTexCoord;
uniform sampler2D qmuColorMap;
void QmClip(in vec3 wcVertex);
bool QmClipped(in vec3 wcVertex);

void main()
{
    QmClip(qmvWorld);
    vec4 s = QM_TEXTURE2D(qmuColorMap, qmvTexCoord);
    float cover = s.a * (1.0 - min(min(s.r, s.g), s.b));
    QM_FRAG_COLOR = vec4(0.0, 0.0, 0.0, cover * 0.6);
}
