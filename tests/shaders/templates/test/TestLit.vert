// A lit test kind: eye-space lighting through the lighting model linked in.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
QM_ATTRIBUTE vec3 qmaNormal;
#endif
uniform mat4 qmuModelViewMat;
uniform mat4 qmuProjModelViewMat;

void QmLighting(in vec3 ecVertex, in vec3 ecNormal);

void main()
{
    vec4 ec = qmuModelViewMat * qmaPosition;
    mat3 r = mat3(qmuModelViewMat[0].xyz, qmuModelViewMat[1].xyz, qmuModelViewMat[2].xyz);
    QmLighting(ec.xyz, r * qmaNormal);
    gl_Position = qmuProjModelViewMat * qmaPosition;
}
