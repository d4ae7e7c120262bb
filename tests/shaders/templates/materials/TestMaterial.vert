// A host-style material of the tests: positions as given, so pictures need no view.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif

void main()
{
    gl_Position = qmaPosition;
}
