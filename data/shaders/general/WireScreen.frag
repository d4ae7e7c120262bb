// Wires in the wire colour.
uniform vec3 qmuColor;

void main()
{
    QM_FRAG_COLOR = vec4(qmuColor, 1.0);
}
