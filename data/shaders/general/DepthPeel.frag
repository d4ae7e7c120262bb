// Depth peeling, back to front under MAX blending: the depth of the farthest fragment in front
// of the previous layer. An empty pixel of the previous layer (-1) lets nothing through.
uniform sampler2D qmuMap;
uniform float qmuWidth;
uniform float qmuHeight;

void main()
{
    float d = QM_TEXTURE2D(qmuMap, gl_FragCoord.xy / vec2(max(qmuWidth, 1.0), max(qmuHeight, 1.0))).r;
    if (gl_FragCoord.z >= d - 1e-6) discard;
    QM_FRAG_COLOR = vec4(gl_FragCoord.z);
}
