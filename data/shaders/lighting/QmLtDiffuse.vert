// Diffuse lighting (vertex stage): a white light at the viewer, no highlight, no model file.
//   void QmLighting(vec3 ecVertex, vec3 ecNormal); the fragment stage's QmLightColor() gives
//   the colour of the side that faces the viewer.
// Uniforms: qmuColor (front colour x diffuse), qmuBackColor, qmuAlpha, qmuEmission.

uniform vec3 qmuColor;
uniform vec3 qmuBackColor;
uniform float qmuAlpha;
uniform float qmuEmission;

QM_VARYING_OUT vec4 qmvFrontColor;
QM_VARYING_OUT vec4 qmvBackColor;

void QmLighting(in vec3 ecVertex, in vec3 ecNormal)
{
    float nz = normalize(ecNormal).z;
    vec3 glow = qmuColor * qmuEmission;
    qmvFrontColor = vec4(clamp(glow + qmuColor * (0.2 + max(nz, 0.0)), 0.0, 1.0), qmuAlpha);
    qmvBackColor = vec4(clamp(glow + qmuBackColor * (0.2 + max(-nz, 0.0)), 0.0, 1.0), qmuAlpha);
}
