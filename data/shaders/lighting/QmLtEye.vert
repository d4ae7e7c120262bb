// Eye lighting per vertex (vertex stage): one white light at the viewer, through the model's
// QmLtModel.
//   void QmLighting(vec3 ecVertex, vec3 ecNormal); the fragment stage's QmLightColor()
//   gives the colour of the side that faces the viewer.

QM_VARYING_OUT vec4 qmvFrontColor;
QM_VARYING_OUT vec4 qmvBackColor;

void QmLtModel(in vec3 N, in vec3 L, in vec3 ltColor, in float factor, inout vec3 diffuse, inout vec3 specular);
vec4 QmLtFinish(in vec3 diffuse, in vec3 specular, in bool front);

void QmLighting(in vec3 ecVertex, in vec3 ecNormal)
{
    vec3 n = normalize(ecNormal);
    vec3 L = vec3(0.0, 0.0, 1.0);
    vec3 diffuse = vec3(0.0);
    vec3 specular = vec3(0.0);
    QmLtModel(n, L, vec3(1.0), 1.0, diffuse, specular);
    qmvFrontColor = QmLtFinish(diffuse, specular, true);
    diffuse = vec3(0.0);
    specular = vec3(0.0);
    QmLtModel(-n, L, vec3(1.0), 1.0, diffuse, specular);
    qmvBackColor = QmLtFinish(diffuse, specular, false);
}
