// Standard lighting per vertex (vertex stage). The shader's vertex stage calls
//   void QmLighting(vec3 ecVertex, vec3 ecNormal)
// with the eye-space vertex and normal; the fragment stage's QmLightColor() then gives the
// lit colour of the side that faces the viewer.

QM_VARYING_OUT vec4 qmvFrontColor;
QM_VARYING_OUT vec4 qmvBackColor;

void QmAddLights(in vec3 ecVertex, in vec3 ecNormal, inout vec3 diffuse, inout vec3 specular);
vec4 QmLtFinish(in vec3 diffuse, in vec3 specular, in bool front);

void QmLighting(in vec3 ecVertex, in vec3 ecNormal)
{
    vec3 n = normalize(ecNormal);
    vec3 diffuse = vec3(0.0);
    vec3 specular = vec3(0.0);
    QmAddLights(ecVertex, n, diffuse, specular);
    qmvFrontColor = QmLtFinish(diffuse, specular, true);
    diffuse = vec3(0.0);
    specular = vec3(0.0);
    QmAddLights(ecVertex, -n, diffuse, specular);
    qmvBackColor = QmLtFinish(diffuse, specular, false);
}
