// Sphere-map texture coordinates for environment mapping.
//   vec2 QmEnvSTSph(vec3 ecVertex, vec3 ecNormal): the coordinates the fixed-function
//   GL_SPHERE_MAP generation gives for an eye-space vertex and its unit normal.

vec2 QmEnvSTSph(vec3 ecVertex, vec3 ecNormal)
{
    vec3 u = normalize(ecVertex);
    vec3 r = reflect(u, normalize(ecNormal));
    float m = 2.0 * sqrt(r.x * r.x + r.y * r.y + (r.z + 1.0) * (r.z + 1.0));
    return vec2(r.x / m + 0.5, r.y / m + 0.5);
}
