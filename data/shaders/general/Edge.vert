// Edges and curves in the wire colour.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif
uniform mat4 qmuProjModelViewMat;
uniform mat4 qmuModelMat;
QM_VARYING_OUT vec3 qmvWorld;

void main()
{
    qmvWorld = (qmuModelMat * qmaPosition).xyz;
    gl_FrontColor = gl_Color;
    gl_Position = qmuProjModelViewMat * qmaPosition;
}
