// Machining-verification quad patches: the tessellation modules subdivide each patch of four
// corners and raise it to the height map; the geometry module lights the triangles.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif

void main()
{
    gl_Position = qmaPosition;
}
