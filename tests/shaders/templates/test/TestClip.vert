// A flat test kind clipped by the section planes in world space.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif
uniform mat4 qmuProjModelViewMat;
QM_VARYING_OUT vec3 qmvWorld;

void main()
{
    qmvWorld = qmaPosition.xyz;
    gl_Position = qmuProjModelViewMat * qmaPosition;
}
