// Verification-surface stage (geometry): lights each tessellated triangle by its normal, turned
// to face the tool axis (+z), through the geometry-stage light function.

layout(triangles) in;
layout(triangle_strip, max_vertices = 3) out;

uniform mat4 qmuModelViewMat;
uniform mat4 qmuProjModelViewMat;
QM_VARYING_OUT vec4 qmvFrontColor;
QM_VARYING_OUT vec4 qmvBackColor;

void QmAddLights(in vec3 ecVertex, in vec3 ecNormal, inout vec3 diffuse, inout vec3 specular);
vec4 QmLtFinish(in vec3 diffuse, in vec3 specular, in bool front);

void main()
{
    vec3 a = gl_in[0].gl_Position.xyz, b = gl_in[1].gl_Position.xyz, c = gl_in[2].gl_Position.xyz;
    vec3 n = cross(b - a, c - a);
    n = length(n) > 0.0 ? normalize(n) : vec3(0.0, 0.0, 1.0);
    if (n.z < 0.0) n = -n;
    vec3 en = normalize(mat3(qmuModelViewMat[0].xyz, qmuModelViewMat[1].xyz, qmuModelViewMat[2].xyz) * n);
    for (int i = 0; i < 3; ++i) {
        vec3 ec = (qmuModelViewMat * gl_in[i].gl_Position).xyz;
        vec3 d = vec3(0.0), s = vec3(0.0);
        QmAddLights(ec, en, d, s);
        qmvFrontColor = QmLtFinish(d, s, true);
        d = vec3(0.0);
        s = vec3(0.0);
        QmAddLights(ec, -en, d, s);
        qmvBackColor = QmLtFinish(d, s, false);
        gl_Position = qmuProjModelViewMat * gl_in[i].gl_Position;
        EmitVertex();
    }
    EndPrimitive();
}
