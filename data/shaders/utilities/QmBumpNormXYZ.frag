// Bump mapping by a tangent-space normal.
//   vec3 QmBumpNormXYZ(vec3 n, vec3 t, vec3 d): the tangent-space normal d (components in
//   -1..1, z along n) turned into the frame of n and the tangent t; unit length.

vec3 QmBumpNormXYZ(vec3 n, vec3 t, vec3 d)
{
    vec3 b = cross(n, t);
    return normalize(d.x * t + d.y * b + d.z * n);
}
