// Device-independent wire drawing in screen space: pixel coordinates mapped by qmuModelMat
// (mode 2, as the screen-space utilities switch it on).
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif
uniform mat4 qmuModelMat;

void main()
{
    gl_Position = qmuModelMat * qmaPosition;
}
