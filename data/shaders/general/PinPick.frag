// Pin pick buffers: the colour-ID as given.

void main()
{
    QM_FRAG_COLOR = gl_Color;
}
