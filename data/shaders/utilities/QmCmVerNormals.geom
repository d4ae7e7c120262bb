// Normals of tessellated verification surfaces (geometry stage).
//   vec3 QmCmVerNormal(vec3 a, vec3 b, vec3 c): the unit normal of triangle a, b, c, turned
//   to face +z (the tool axis) so that cut floors light alike whatever their winding.

vec3 QmCmVerNormal(vec3 a, vec3 b, vec3 c)
{
    vec3 n = cross(b - a, c - a);
    float l = length(n);
    if (l <= 0.0) return vec3(0.0, 0.0, 1.0);
    n /= l;
    return n.z < 0.0 ? -n : n;
}
