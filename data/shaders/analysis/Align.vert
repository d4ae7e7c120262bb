// Alignment analysis: faces in the align colour.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
QM_ATTRIBUTE vec3 qmaNormal;
#endif
uniform mat4 qmuModelMat;
uniform mat4 qmuModelViewMat;
uniform mat4 qmuProjModelViewMat;
QM_VARYING_OUT vec3 qmvWorld;
QM_VARYING_OUT vec3 qmvEcNormalK;

void QmLighting(in vec3 ecVertex, in vec3 ecNormal);

void main()
{
    // Switched on with a matrix (mode 1) a kind gets no model-view matrix: it lights in world space.
    mat4 mv = qmuModelViewMat[3][3] == 0.0 ? qmuModelMat : qmuModelViewMat;
    vec4 ec = mv * qmaPosition;
    vec3 n = mat3(mv[0].xyz, mv[1].xyz, mv[2].xyz) * qmaNormal;
    QmLighting(ec.xyz, n);
    qmvEcNormalK = n;
    qmvWorld = (qmuModelMat * qmaPosition).xyz;
    gl_Position = qmuProjModelViewMat * qmaPosition;
}
