// Drop shadow: the ground quad.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif
uniform mat4 qmuProjModelViewMat;
uniform mat4 qmuModelMat;
QM_VARYING_OUT vec3 qmvWorld;
QM_VARYING_OUT vec2 qmvTexCoord;

void main()
{
    qmvWorld = (qmuModelMat * qmaPosition).xyz;
    qmvTexCoord = gl_MultiTexCoord0.st;
    gl_FrontColor = gl_Color;
    gl_Position = qmuProjModelViewMat * qmaPosition;
}
