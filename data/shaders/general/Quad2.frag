// Screen quads in the front colour.
uniform vec3 qmuColor;
uniform float qmuAlpha;

void main()
{
    QM_FRAG_COLOR = vec4(qmuColor, qmuAlpha);
}
