// The model-face pass: the quad's own colour and the depth map's depth where the depth map holds
// a face; where it holds only the far clear nothing is written, so the target's clear shows. The
// colour left current by earlier drawing plays no part.
QM_VARYING_IN vec2 qmvTexCoord;
uniform sampler2D qmuDepthMap;
uniform vec3 qmuColor;

void main()
{
    float d = QM_TEXTURE2D(qmuDepthMap, qmvTexCoord).r;
    if (d >= 1.0) discard;
    QM_FRAG_COLOR = vec4(qmuColor, 1.0);
    gl_FragDepth = d;
}
