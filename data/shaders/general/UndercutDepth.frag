// Undercut depth capture: the depth as a grey value.

void main()
{
    QM_FRAG_COLOR = vec4(vec3(gl_FragCoord.z), 1.0);
}
