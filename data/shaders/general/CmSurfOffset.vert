// Surface offset: heights against the offset height map.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif
uniform mat4 qmuProjModelViewMat;
uniform mat4 qmuModelViewMat;
QM_VARYING_OUT float qmvViewZ;

void main()
{
    qmvViewZ = (qmuModelViewMat * qmaPosition).z;
    gl_Position = qmuProjModelViewMat * qmaPosition;
}
