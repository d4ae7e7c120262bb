// Normals of triangle meshes that carry none (geometry stage).
//   vec3 QmSTLNormal(vec3 a, vec3 b, vec3 c, vec3 given): the given normal when it is not
//   zero, else the facet normal of a, b, c.

vec3 QmSTLNormal(vec3 a, vec3 b, vec3 c, vec3 given)
{
    if (dot(given, given) > 0.0) return normalize(given);
    vec3 n = cross(b - a, c - a);
    float l = length(n);
    return l > 0.0 ? n / l : vec3(0.0, 0.0, 1.0);
}
