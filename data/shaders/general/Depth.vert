// Depth capture: a screen quad over the captured maps.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif
uniform mat4 qmuProjModelViewMat;
QM_VARYING_OUT vec2 qmvTexCoord;

void main()
{
    qmvTexCoord = gl_MultiTexCoord0.st;
    gl_Position = qmuProjModelViewMat * qmaPosition;
}
