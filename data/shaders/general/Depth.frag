// Depth capture: the colour map's colour and the depth map's depth where the depth map holds a
// face; where it holds only the far clear nothing is written, so the target's clear shows.
QM_VARYING_IN vec2 qmvTexCoord;
uniform sampler2D qmuDepthMap;
uniform sampler2D qmuColorMap;

void main()
{
    float d = QM_TEXTURE2D(qmuDepthMap, qmvTexCoord).r;
    if (d >= 1.0) discard;
    QM_FRAG_COLOR = QM_TEXTURE2D(qmuColorMap, qmvTexCoord);
    gl_FragDepth = d;
}
