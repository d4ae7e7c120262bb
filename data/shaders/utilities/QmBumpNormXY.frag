// Bump mapping by a height gradient.
//   vec3 QmBumpNormXY(vec3 n, vec3 t, vec2 d): n tilted by the gradient d along the tangent t
//   and the bitangent n x t; unit length.

vec3 QmBumpNormXY(vec3 n, vec3 t, vec2 d)
{
    vec3 b = cross(n, t);
    return normalize(n - d.x * t - d.y * b);
}
