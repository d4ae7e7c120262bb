// Device-independent wire drawing.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif
uniform mat4 qmuProjModelViewMat;

void main()
{
    gl_Position = qmuProjModelViewMat * qmaPosition;
}
