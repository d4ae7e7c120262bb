// Zebra analysis: the eye-space reflection of the view direction, looked up in the
// environment map's sphere.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
QM_ATTRIBUTE vec3 qmaNormal;
#endif
uniform mat4 qmuModelMat;
uniform mat4 qmuModelViewMat;
uniform mat4 qmuProjModelViewMat;
QM_VARYING_OUT vec3 qmvWorld;
QM_VARYING_OUT vec3 qmvEcNormal;
QM_VARYING_OUT vec3 qmvEcVertex;

void QmLighting(in vec3 ecVertex, in vec3 ecNormal);

void main()
{
    vec4 ec = qmuModelViewMat * qmaPosition;
    vec3 n = mat3(qmuModelViewMat[0].xyz, qmuModelViewMat[1].xyz, qmuModelViewMat[2].xyz) * qmaNormal;
    QmLighting(ec.xyz, n);
    qmvEcNormal = n;
    qmvEcVertex = ec.xyz;
    qmvWorld = (qmuModelMat * qmaPosition).xyz;
    gl_Position = qmuProjModelViewMat * qmaPosition;
}
