// Silhouette stage (geometry): for each triangle, the line where the interpolated normal turns
// from facing the eye to facing away. Inputs from the vertex stage: qmvWorld, qmvEc and
// qmvEcNormal per corner, the object position in gl_Position; output: the line in clip
// coordinates (qmuProjModelViewMat) with qmgWorld for clipping.

layout(triangles) in;
layout(line_strip, max_vertices = 2) out;

uniform mat4 qmuProjModelViewMat;
QM_VARYING_IN vec3 qmvWorld[];
QM_VARYING_IN vec3 qmvEc[];
QM_VARYING_IN vec3 qmvEcNormal[];
QM_VARYING_OUT vec3 qmgWorld;

float QmFacing(int i)
{
    return dot(normalize(qmvEcNormal[i]), normalize(-qmvEc[i]));
}

void main()
{
    float s[3];
    for (int i = 0; i < 3; ++i) s[i] = QmFacing(i);
    int found = 0;
    for (int i = 0; i < 3 && found < 2; ++i) {
        int j = i == 2 ? 0 : i + 1;
        if ((s[i] > 0.0) == (s[j] > 0.0)) continue;
        float t = s[i] / (s[i] - s[j]);
        gl_Position = qmuProjModelViewMat * mix(gl_in[i].gl_Position, gl_in[j].gl_Position, t);
        qmgWorld = mix(qmvWorld[i], qmvWorld[j], t);
        EmitVertex();
        ++found;
    }
    if (found == 2) EndPrimitive();
}
