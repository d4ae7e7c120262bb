// Machining-verification surfaces, lit in the geometry stage.
vec4 QmLightColor();

void main()
{
    QM_FRAG_COLOR = QmLightColor();
}
