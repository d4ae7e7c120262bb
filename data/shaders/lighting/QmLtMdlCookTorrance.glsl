// Cook-Torrance reflection: Lambert diffuse and a microfacet highlight (Beckmann distribution,
// Schlick's Fresnel term, the Cook-Torrance shadowing term); the roughness is
// sqrt(2 / (shininess + 2)), so that shininess means what it means to Blinn-Phong.
#include "QmLtModel.inc"

float QmLtSpecular(in vec3 N, in vec3 L, in float nl)
{
    vec3 V = vec3(0.0, 0.0, 1.0);
    vec3 H = normalize(L + V);
    float nh = max(dot(N, H), 1e-4);
    float nv = max(dot(N, V), 1e-4);
    float vh = max(dot(V, H), 1e-4);
    float m2 = 2.0 / (max(qmuShininess, 0.0) + 2.0);
    float nh2 = nh * nh;
    float d = exp((nh2 - 1.0) / (m2 * nh2)) / (3.14159265 * m2 * nh2 * nh2);
    float g = min(1.0, min(2.0 * nh * nv / vh, 2.0 * nh * nl / vh));
    float f = 0.04 + 0.96 * pow(1.0 - vh, 5.0);
    return d * f * g / (4.0 * nv);
}
