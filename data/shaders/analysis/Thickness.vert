// Thickness analysis: the wall thickness of each vertex from attribute 4.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
QM_ATTRIBUTE vec3 qmaNormal;
#endif
QM_ATTRIBUTE float qmaThickness;
uniform mat4 qmuModelMat;
uniform mat4 qmuModelViewMat;
uniform mat4 qmuProjModelViewMat;
QM_VARYING_OUT vec3 qmvWorld;
QM_VARYING_OUT vec3 qmvEcNormal;
QM_VARYING_OUT float qmvThickness;

void main()
{
    mat4 mv = qmuModelViewMat[3][3] == 0.0 ? qmuModelMat : qmuModelViewMat;
    qmvEcNormal = mat3(mv[0].xyz, mv[1].xyz, mv[2].xyz) * qmaNormal;
    qmvWorld = (qmuModelMat * qmaPosition).xyz;
    qmvThickness = qmaThickness;
    gl_Position = qmuProjModelViewMat * qmaPosition;
}
