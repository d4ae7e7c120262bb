// The legend of the analysis colour scale: the first texture coordinate runs 0 to 1 along it.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
QM_ATTRIBUTE vec4 qmaTexCoord;
#endif
uniform mat4 qmuModelMat;
uniform mat4 qmuProjModelViewMat;
QM_VARYING_OUT vec3 qmvWorld;
QM_VARYING_OUT float qmvScale;

void main()
{
    qmvScale = qmaTexCoord.x;
    qmvWorld = (qmuModelMat * qmaPosition).xyz;
    gl_Position = qmuProjModelViewMat * qmaPosition;
}
