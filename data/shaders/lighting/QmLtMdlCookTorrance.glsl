// Cook-Torrance reflection: Lambert diffuse and a microfacet highlight (Beckmann distribution,
// Schlick's Fresnel term, the Cook-Torrance shadowing term); the roughness is
// sqrt(2 / (shininess + 2)), so that shininess means what it means to Blinn-Phong.
//   void QmLtModel(vec3 N, vec3 L, vec3 ltColor, float factor, inout vec3 diffuse,
//                  inout vec3 specular): adds one light from unit direction L (towards the
//                  light) on unit normal N, its colour weighted by factor (attenuation, spot).
//   void QmLtModelAmbient(vec3 ltColor): adds an ambient light.
//   vec4 QmLtFinish(vec3 diffuse, vec3 specular, bool front): the lit colour of the front
//                  (or back) material from the sums, then clears the ambient sum.
// Uniforms (the face material): qmuColor (front colour x diffuse), qmuBackColor,
// qmuSpecularColor (x specular), qmuShininess, qmuAlpha, qmuEmission.

uniform vec3 qmuColor;
uniform vec3 qmuBackColor;
uniform vec3 qmuSpecularColor;
uniform float qmuShininess;
uniform float qmuAlpha;
uniform float qmuEmission;

// The material's ambient reflectance is the fixed-function default.
const float QM_MATERIAL_AMBIENT = 0.2;
vec3 qmLtAmbientSum = vec3(0.0);

void QmLtModel(in vec3 N, in vec3 L, in vec3 ltColor, in float factor, inout vec3 diffuse, inout vec3 specular)
{
    float nl = dot(N, L);
    if (nl <= 0.0) return;
    diffuse += ltColor * (nl * factor);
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
    specular += ltColor * (d * f * g / (4.0 * nv) * factor);
}

void QmLtModelAmbient(in vec3 ltColor)
{
    qmLtAmbientSum += ltColor;
}

vec4 QmLtFinish(in vec3 diffuse, in vec3 specular, in bool front)
{
    vec3 base = front ? qmuColor : qmuBackColor;
    vec3 c = qmuColor * qmuEmission + min(qmLtAmbientSum, vec3(1.0)) * QM_MATERIAL_AMBIENT + diffuse * base +
             specular * qmuSpecularColor;
    qmLtAmbientSum = vec3(0.0);
    return vec4(clamp(c, 0.0, 1.0), qmuAlpha);
}
