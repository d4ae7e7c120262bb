// Blinn-Phong reflection: the fixed-function light equation with a viewer at infinity.
#include "QmLtModel.inc"

float QmLtSpecular(in vec3 N, in vec3 L, in float nl)
{
    vec3 H = normalize(L + vec3(0.0, 0.0, 1.0));
    float nh = max(dot(N, H), 0.0);
    return nh > 0.0 ? pow(nh, qmuShininess) : 0.0;
}
