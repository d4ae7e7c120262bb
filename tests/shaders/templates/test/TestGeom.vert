// A test kind lit in the geometry stage (lighting model 3), by facet normals.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif
uniform mat4 qmuModelViewMat;
QM_VARYING_OUT vec3 qmvEc;

void main()
{
    qmvEc = (qmuModelViewMat * qmaPosition).xyz;
    gl_Position = qmaPosition;
}
