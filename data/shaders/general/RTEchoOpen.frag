// Faces of the open echo: hidden where the echo's depth map lies in front, within the echo's
// depth range and limits box.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormalK;
uniform sampler2D qmuDepthMap;
uniform float qmuFront;
uniform float qmuBack;
uniform vec3 qmuOrigin;
uniform vec3 qmuLimits;
uniform mat4 qmuRTEModelViewMat;
uniform mat4 qmuRTEModelMat;
vec4 QmLightColor();
void QmClip(in vec3 wcVertex);
void QmRTEcho();

void main()
{
    QmClip(qmvWorld);
    QmRTEcho();
    vec4 e = qmuRTEModelViewMat * (qmuRTEModelMat * vec4(qmvWorld, 1.0));
    bool inside = all(greaterThanEqual(qmvWorld, qmuOrigin)) && all(lessThanEqual(qmvWorld, qmuLimits));
    float d = (e.z - qmuBack) / max(qmuFront - qmuBack, 1e-6);
    vec2 uv = e.xy * 0.5 + 0.5;
    if (inside && QM_TEXTURE2D(qmuDepthMap, uv).r < d) discard;
    QM_FRAG_COLOR = QmLightColor();
}
