// A host-style material cut by the section planes: positions as given, in world space too.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif
QM_VARYING_OUT vec3 qmvWorld;

void main()
{
    qmvWorld = qmaPosition.xyz;
    gl_Position = qmaPosition;
}
