// Undercut analysis: a point is undercut from the top (bottom) when the top (bottom) depth map,
// seen through its matrix, lies in front of it; vertical faces take their own colour.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormalK;
uniform mat4 qmuUndercutMatTop;
uniform mat4 qmuUndercutMatBottom;
uniform sampler2D qmuUndercutDepthTop;
uniform sampler2D qmuUndercutDepthBottom;
uniform vec3 qmuUndercutColor;
uniform vec3 qmuUndercutColorTop;
uniform vec3 qmuUndercutColorBottom;
uniform vec3 qmuUndercutColorVertical;
uniform vec3 qmuUndercutDir;
uniform int qmuUndercutUseColor;
uniform int qmuUndercutUseColorTop;
uniform int qmuUndercutUseColorBottom;
uniform int qmuUndercutUseColorVertical;
uniform int qmuUndercutUseNegDir;
bool QmHidden(in mat4 m, in sampler2D depth, in vec3 p)
{
    vec4 q = m * vec4(p, 1.0);
    q.xyz /= max(q.w, 1e-6);
    return QM_TEXTURE2D(depth, q.xy * 0.5 + 0.5).r < q.z * 0.5 + 0.5 - 1e-4;
}
vec4 QmLightColor();

void main()
{
    vec4 c = QmLightColor();
    vec3 dir = qmuUndercutUseNegDir != 0 ? -qmuUndercutDir : qmuUndercutDir;
    vec3 n = normalize(qmvEcNormalK);
    bool top = QmHidden(qmuUndercutMatTop, qmuUndercutDepthTop, qmvWorld);
    bool bottom = QmHidden(qmuUndercutMatBottom, qmuUndercutDepthBottom, qmvWorld);
    vec3 k = c.rgb;
    if (qmuUndercutUseColorVertical != 0 && abs(dot(n, normalize(dir))) < 0.01) k = qmuUndercutColorVertical;
    else if (top && bottom && qmuUndercutUseColor != 0) k = qmuUndercutColor;
    else if (top && qmuUndercutUseColorTop != 0) k = qmuUndercutColorTop;
    else if (bottom && qmuUndercutUseColorBottom != 0) k = qmuUndercutColorBottom;
    QM_FRAG_COLOR = vec4(k * (0.3 + 0.7 * length(c.rgb) / 1.7320508), c.a);
}
