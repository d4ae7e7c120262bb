// Point sets: points sized by qmuScale, oriented with the view.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif
uniform mat4 qmuProjModelViewMat;
uniform mat4 qmuMat;
uniform float qmuScale;

void main()
{
    gl_PointSize = max(qmuScale * length(qmuMat[0].xyz), 1.0);
    gl_Position = qmuProjModelViewMat * qmaPosition;
}
