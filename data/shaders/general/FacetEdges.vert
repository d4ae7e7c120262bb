// Facet edges: the geometry module hands on the distances to the edges.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
QM_ATTRIBUTE vec3 qmaNormal;
#endif
uniform mat4 qmuModelMat;
uniform mat4 qmuModelViewMat;
uniform mat4 qmuProjModelViewMat;
QM_VARYING_OUT vec3 qmvWorld;
QM_VARYING_OUT vec3 qmvEc;
QM_VARYING_OUT vec3 qmvEcNormal;

void main()
{
    qmvWorld = (qmuModelMat * qmaPosition).xyz;
    qmvEc = (qmuModelViewMat * qmaPosition).xyz;
    qmvEcNormal = mat3(qmuModelViewMat[0].xyz, qmuModelViewMat[1].xyz, qmuModelViewMat[2].xyz) * qmaNormal;
    gl_Position = qmaPosition;
}
