// The first depth layer: the colour as given.

void main()
{
    QM_FRAG_COLOR = gl_Color;
}
