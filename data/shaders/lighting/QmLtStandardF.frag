// Standard lighting per pixel (fragment stage).
//   vec4 QmLightColor(): the pixel lit by every light that is on, with the normal turned to
//   the side that faces the viewer.

QM_VARYING_IN vec3 qmvEcVertex;
QM_VARYING_IN vec3 qmvEcNormal;

void QmAddLights(in vec3 ecVertex, in vec3 ecNormal, inout vec3 diffuse, inout vec3 specular);
vec4 QmLtFinish(in vec3 diffuse, in vec3 specular, in bool front);

vec4 QmLightColor()
{
    vec3 n = normalize(qmvEcNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 diffuse = vec3(0.0);
    vec3 specular = vec3(0.0);
    QmAddLights(qmvEcVertex, n, diffuse, specular);
    return QmLtFinish(diffuse, specular, gl_FrontFacing);
}
