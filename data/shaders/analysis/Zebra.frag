// Zebra analysis: where the environment map's stripe is dark the zebra colour shows, mixed
// with the lit face by the reflection ratio.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormal;
QM_VARYING_IN vec3 qmvEcVertex;
uniform vec3 qmuZebraColor;
uniform float qmuEnvRatio;
uniform sampler2D qmuEnvMap;

vec4 QmLightColor();
void QmClip(in vec3 wcVertex);

void main()
{
    QmClip(qmvWorld);
    vec3 n = normalize(qmvEcNormal);
    if (!gl_FrontFacing) n = -n;
    // An orthographic view: the view direction is -z everywhere.
    vec3 r = reflect(vec3(0.0, 0.0, -1.0), n);
    float m = 2.0 * sqrt(r.x * r.x + r.y * r.y + (r.z + 1.0) * (r.z + 1.0));
    vec2 st = m > 0.0 ? r.xy / m + 0.5 : vec2(0.5);
    float stripe = QM_TEXTURE2D(qmuEnvMap, st).r;
    vec4 lit = QmLightColor();
    vec3 dark = mix(qmuZebraColor, lit.rgb, qmuEnvRatio);
    QM_FRAG_COLOR = vec4(stripe > 0.5 ? lit.rgb : dark, lit.a);
}
