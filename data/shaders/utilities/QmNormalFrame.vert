// A tangent frame around a normal, for bump and anisotropic shading.
//   mat3 QmNormalFrame(vec3 n): columns tangent, bitangent and n (all unit length); the
//   tangent lies in the plane of n and the axis of n's smallest component.

mat3 QmNormalFrame(vec3 n)
{
    vec3 a = abs(n);
    vec3 axis = a.x <= a.y && a.x <= a.z ? vec3(1.0, 0.0, 0.0) : (a.y <= a.z ? vec3(0.0, 1.0, 0.0) : vec3(0.0, 0.0, 1.0));
    vec3 t = normalize(cross(axis, n));
    return mat3(t, cross(n, t), n);
}
