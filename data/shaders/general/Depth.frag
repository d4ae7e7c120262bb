// Depth capture: the colour map's colour and the depth map's depth.
QM_VARYING_IN vec2 qmvTexCoord;
uniform sampler2D qmuDepthMap;
uniform sampler2D qmuColorMap;

void main()
{
    QM_FRAG_COLOR = QM_TEXTURE2D(qmuColorMap, qmvTexCoord);
    gl_FragDepth = QM_TEXTURE2D(qmuDepthMap, qmvTexCoord).r;
}
