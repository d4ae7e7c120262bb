layout(triangles) in;
layout(triangle_strip, max_vertices = 3) out;
uniform mat4 qmuProjModelViewMat;
QM_VARYING_IN vec3 qmvEc[];
QM_VARYING_OUT vec4 qmvFrontColor;
QM_VARYING_OUT vec4 qmvBackColor;

void QmAddLights(in vec3 ecVertex, in vec3 ecNormal, inout vec3 diffuse, inout vec3 specular);
vec4 QmLtFinish(in vec3 diffuse, in vec3 specular, in bool front);

void main()
{
    vec3 n = normalize(cross(qmvEc[1] - qmvEc[0], qmvEc[2] - qmvEc[0]));
    for (int i = 0; i < 3; ++i) {
        vec3 d = vec3(0.0);
        vec3 s = vec3(0.0);
        QmAddLights(qmvEc[i], n, d, s);
        qmvFrontColor = QmLtFinish(d, s, true);
        d = vec3(0.0);
        s = vec3(0.0);
        QmAddLights(qmvEc[i], -n, d, s);
        qmvBackColor = QmLtFinish(d, s, false);
        gl_Position = qmuProjModelViewMat * gl_in[i].gl_Position;
        EmitVertex();
    }
    EndPrimitive();
}
