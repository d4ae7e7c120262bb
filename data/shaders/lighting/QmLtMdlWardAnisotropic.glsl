// Ward's anisotropic reflection: Lambert diffuse and an elliptical highlight whose
// roughness is 0.6 / sqrt(shininess + 1) across the tangent of the surface frame and twice
// that along it (the tangent follows the normal's smallest component).
#include "QmLtModel.inc"

float QmLtSpecular(in vec3 N, in vec3 L, in float nl)
{
    vec3 V = vec3(0.0, 0.0, 1.0);
    vec3 H = normalize(L + V);
    vec3 a = abs(N);
    vec3 axis = a.x <= a.y && a.x <= a.z ? vec3(1.0, 0.0, 0.0) : (a.y <= a.z ? vec3(0.0, 1.0, 0.0) : vec3(0.0, 0.0, 1.0));
    vec3 T = normalize(cross(axis, N));
    vec3 B = cross(N, T);
    float ax = 0.6 / sqrt(max(qmuShininess, 0.0) + 1.0);
    float ay = 2.0 * ax;
    float nv = max(dot(N, V), 1e-4);
    float nh = max(dot(N, H), 1e-4);
    float ht = dot(H, T) / ax;
    float hb = dot(H, B) / ay;
    float e = exp(-2.0 * (ht * ht + hb * hb) / (1.0 + nh));
    return e / (4.0 * 3.14159265 * ax * ay * sqrt(nl * nv)) * nl;
}
