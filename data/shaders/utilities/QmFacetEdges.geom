// Facet-edge stage (geometry): passes each triangle on with qmgEdgeDist, which the fragment
// stage reads interpolated: its smallest component falls below 1 within about 2% of the
// triangle's size from an edge.

layout(triangles) in;
layout(triangle_strip, max_vertices = 3) out;

uniform mat4 qmuProjModelViewMat;
QM_VARYING_IN vec3 qmvWorld[];
QM_VARYING_OUT vec3 qmgWorld;
QM_VARYING_OUT vec3 qmgEdgeDist;

void main()
{
    for (int i = 0; i < 3; ++i) {
        gl_Position = qmuProjModelViewMat * gl_in[i].gl_Position;
        qmgWorld = qmvWorld[i];
        qmgEdgeDist = vec3(i == 0 ? 50.0 : 0.0, i == 1 ? 50.0 : 0.0, i == 2 ? 50.0 : 0.0);
        EmitVertex();
    }
    EndPrimitive();
}
