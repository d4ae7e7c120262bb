// Pin pick buffers: the pick colour as given.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif
uniform mat4 qmuProjModelViewMat;

void main()
{
    gl_FrontColor = gl_Color;
    gl_Position = qmuProjModelViewMat * qmaPosition;
}
