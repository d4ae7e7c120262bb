// The first depth layer: the depth of the farthest fragment. The passes blend with MAX over a
// clear value of -1, so the largest depth stays and -1 marks empty pixels; the echo module
// reads the layers as depths.

void main()
{
    QM_FRAG_COLOR = vec4(gl_FragCoord.z);
}
