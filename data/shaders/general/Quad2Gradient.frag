// The gradient background: the four corner colours mixed across the quad.
QM_VARYING_IN vec2 qmvTexCoord;
uniform vec3 qmuColorTopLeft;
uniform vec3 qmuColorTopRight;
uniform vec3 qmuColorBottomLeft;
uniform vec3 qmuColorBottomRight;

void main()
{
    vec2 t = clamp(qmvTexCoord, 0.0, 1.0);
    vec3 c = mix(mix(qmuColorBottomLeft, qmuColorBottomRight, t.x), mix(qmuColorTopLeft, qmuColorTopRight, t.x), t.y);
    QM_FRAG_COLOR = vec4(c, 1.0);
}
