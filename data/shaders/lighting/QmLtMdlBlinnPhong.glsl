// Blinn-Phong reflection: the fixed-function light equation with a viewer at infinity.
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
    vec3 H = normalize(L + vec3(0.0, 0.0, 1.0));
    float nh = max(dot(N, H), 0.0);
    if (nh > 0.0) specular += ltColor * (pow(nh, qmuShininess) * factor);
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
