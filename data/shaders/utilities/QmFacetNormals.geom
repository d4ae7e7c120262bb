// Facet-normal stage (geometry): a line from each triangle's centre along its normal, a fifth
// of the triangle's longest side long.

layout(triangles) in;
layout(line_strip, max_vertices = 2) out;

uniform mat4 qmuProjModelViewMat;
QM_VARYING_IN vec3 qmvWorld[];
QM_VARYING_OUT vec3 qmgWorld;

void main()
{
    vec3 a = gl_in[0].gl_Position.xyz, b = gl_in[1].gl_Position.xyz, c = gl_in[2].gl_Position.xyz;
    vec3 n = cross(b - a, c - a);
    float l = length(n);
    if (l <= 0.0) return;
    float size = max(length(b - a), max(length(c - b), length(a - c)));
    vec3 centre = (a + b + c) / 3.0;
    qmgWorld = (qmvWorld[0] + qmvWorld[1] + qmvWorld[2]) / 3.0;
    gl_Position = qmuProjModelViewMat * vec4(centre, 1.0);
    EmitVertex();
    gl_Position = qmuProjModelViewMat * vec4(centre + n / l * size * 0.2, 1.0);
    EmitVertex();
    EndPrimitive();
}
