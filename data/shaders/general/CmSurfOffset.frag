// Surface offset: the height between the clip values, raised to the offset height map.
QM_VARYING_IN float qmvViewZ;
uniform float qmuFront;
uniform float qmuBack;
uniform float qmuWidth;
uniform float qmuHeight;
uniform sampler2D qmuZHeightMap;

void main()
{
    float t = clamp((qmvViewZ - qmuBack) / max(qmuFront - qmuBack, 1e-6), 0.0, 1.0);
    float h = QM_TEXTURE2D(qmuZHeightMap, gl_FragCoord.xy / vec2(max(qmuWidth, 1.0), max(qmuHeight, 1.0))).r;
    t = max(t, h);
    QM_FRAG_COLOR = vec4(t, t, t, 1.0);
}
