// The material's colour, turned by its index so that each copy shows which index it got.
uniform vec3 qmuMatColor;
uniform int qmuMatIndex;

void main()
{
    float k = qmuMatIndex >= 100 ? 0.5 : 1.0;
    QM_FRAG_COLOR = vec4(qmuMatColor * k, 1.0);
}
