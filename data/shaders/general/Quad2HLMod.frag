// The highlight pass: darkens what the depth map puts behind the highlighted geometry.
QM_VARYING_IN vec2 qmvTexCoord;
uniform sampler2D qmuDepthMap;

void main()
{
    float d = QM_TEXTURE2D(qmuDepthMap, qmvTexCoord).r;
    QM_FRAG_COLOR = vec4(gl_Color.rgb * (d < 1.0 ? 1.0 : 0.6), gl_Color.a);
}
