// Point sets in the wire colour, faded when hidden.
uniform vec3 qmuColor;
uniform float qmuAlpha;

void main()
{
    QM_FRAG_COLOR = vec4(qmuColor, qmuAlpha);
}
