vec4 QmLightColor();

void main()
{
    QM_FRAG_COLOR = QmLightColor();
}
