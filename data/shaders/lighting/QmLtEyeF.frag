// Eye lighting per pixel (fragment stage): one white light at the viewer.
//   vec4 QmLightColor(): the pixel's colour, the normal turned to the side that faces the
//   viewer.

QM_VARYING_IN vec3 qmvEcNormal;

void QmLtModel(in vec3 N, in vec3 L, in vec3 ltColor, in float factor, inout vec3 diffuse, inout vec3 specular);
vec4 QmLtFinish(in vec3 diffuse, in vec3 specular, in bool front);

vec4 QmLightColor()
{
    vec3 n = normalize(qmvEcNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 diffuse = vec3(0.0);
    vec3 specular = vec3(0.0);
    QmLtModel(n, vec3(0.0, 0.0, 1.0), vec3(1.0), 1.0, diffuse, specular);
    return QmLtFinish(diffuse, specular, gl_FrontFacing);
}
