// Height capture: the height between the back (0) and the front (1) clip values.
QM_VARYING_IN float qmvViewZ;
uniform float qmuFront;
uniform float qmuBack;

void main()
{
    float t = clamp((qmvViewZ - qmuBack) / max(qmuFront - qmuBack, 1e-6), 0.0, 1.0);
    QM_FRAG_COLOR = vec4(t, t, t, 1.0);
    gl_FragDepth = 1.0 - t;
}
