// Uniforms of every kind the setters send, all in use.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif
uniform mat4 qmuMat4;
uniform mat4 qmuMats[4];
uniform mat3 qmuMat3;

void main()
{
    vec3 m = qmuMat3 * qmaPosition.xyz;
    gl_Position = qmuMat4 * qmuMats[0] * qmuMats[3] * vec4(m, qmaPosition.w);
}
