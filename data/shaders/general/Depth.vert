// Depth capture: a screen quad over the captured maps, placed in pixels like every screen quad.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif
uniform mat4 qmuModelMat;
QM_VARYING_OUT vec2 qmvTexCoord;

void main()
{
    qmvTexCoord = gl_MultiTexCoord0.st;
    gl_Position = qmuModelMat * qmaPosition;
}
