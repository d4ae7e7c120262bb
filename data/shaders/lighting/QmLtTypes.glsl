// The light types of the generated light function QmAddLights. Each adds one light to the
// diffuse and specular sums through the model's QmLtModel and QmLtModelAmbient:
//   QmLtAmbient    an ambient light;
//   QmLtDirection  a directional light, direction towards the light in world space;
//   QmLtPoint      a point light at a world position, with attenuation;
//   QmLtSpot       a spot light at a world position: axis, cosine of the half cone angle and
//                  exponent;
//   QmLtDirScrn    a directional light fixed to the eye (eye-space direction);
//   QmLtSpotScrn   a spot light fixed to the eye (eye-space position and axis).
// Positions and normals of the calls are in eye space. World lights follow the view: they
// are taken to eye space by the view part of qmuModelViewMat, that is qmuModelViewMat times
// the inverse of qmuModelMat. A kind switched on with a matrix gets no model-view matrix: then
// world space stands for eye space.

uniform mat4 qmuModelMat;
uniform mat4 qmuModelViewMat;

void QmLtModel(in vec3 N, in vec3 L, in vec3 ltColor, in float factor, inout vec3 diffuse, inout vec3 specular);
void QmLtModelAmbient(in vec3 ltColor);

mat3 QmLtRot(in mat4 m)
{
    return mat3(m[0].xyz, m[1].xyz, m[2].xyz);
}

mat3 QmLtInverse3(in mat3 m)
{
    vec3 a = m[0];
    vec3 b = m[1];
    vec3 c = m[2];
    vec3 r0 = cross(b, c);
    vec3 r1 = cross(c, a);
    vec3 r2 = cross(a, b);
    float det = dot(a, r0);
    if (abs(det) < 1e-20) return mat3(1.0);
    mat3 t = mat3(r0, r1, r2) / det;
    // the rows of the inverse are r0, r1, r2: transpose the matrix of columns
    return mat3(t[0][0], t[1][0], t[2][0], t[0][1], t[1][1], t[2][1], t[0][2], t[1][2], t[2][2]);
}

mat4 QmLtModelView()
{
    return qmuModelViewMat[3][3] == 0.0 ? qmuModelMat : qmuModelViewMat;
}

vec3 QmLtWorldDirToEye(in vec3 d)
{
    return QmLtRot(QmLtModelView()) * (QmLtInverse3(QmLtRot(qmuModelMat)) * d);
}

vec3 QmLtWorldPosToEye(in vec3 p)
{
    vec3 object = QmLtInverse3(QmLtRot(qmuModelMat)) * (p - qmuModelMat[3].xyz);
    return (QmLtModelView() * vec4(object, 1.0)).xyz;
}

float QmLtAttenuation(in float d, in float c, in float l, in float q)
{
    return 1.0 / max(c + l * d + q * d * d, 1e-6);
}

float QmLtSpotFactor(in vec3 toVertex, in vec3 axis, in float cosCutoff, in float exponent)
{
    float s = dot(normalize(toVertex), normalize(axis));
    if (s < cosCutoff) return 0.0;
    return pow(max(s, 0.0), exponent);
}

void QmLtAmbient(in vec3 ecVertex, in vec3 ecNormal, in vec3 ltColor, inout vec3 diffuse, inout vec3 specular)
{
    QmLtModelAmbient(ltColor);
}

void QmLtDirection(in vec3 ecVertex, in vec3 ecNormal, in vec3 ltDirection, in vec3 ltColor, inout vec3 diffuse,
                   inout vec3 specular)
{
    QmLtModel(ecNormal, normalize(QmLtWorldDirToEye(ltDirection)), ltColor, 1.0, diffuse, specular);
}

void QmLtDirScrn(in vec3 ecVertex, in vec3 ecNormal, in vec3 ltDirection, in vec3 ltColor, inout vec3 diffuse,
                 inout vec3 specular)
{
    QmLtModel(ecNormal, normalize(ltDirection), ltColor, 1.0, diffuse, specular);
}

void QmLtPoint(in vec3 ecVertex, in vec3 ecNormal, in vec3 ltDirection, in vec3 ltColor, in float ltAttnConst,
               in float ltAttnLine, in float ltAttnQuad, inout vec3 diffuse, inout vec3 specular)
{
    vec3 v = QmLtWorldPosToEye(ltDirection) - ecVertex;
    float d = length(v);
    QmLtModel(ecNormal, v / max(d, 1e-6), ltColor, QmLtAttenuation(d, ltAttnConst, ltAttnLine, ltAttnQuad), diffuse,
              specular);
}

void QmLtSpot(in vec3 ecVertex, in vec3 ecNormal, in vec3 ltDirection, in vec3 ltColor, in float ltAttnConst,
              in float ltAttnLine, in float ltAttnQuad, in vec3 ltSpotDirection, in float ltSpotCosCutoff,
              in float ltSpotExponent, inout vec3 diffuse, inout vec3 specular)
{
    vec3 v = QmLtWorldPosToEye(ltDirection) - ecVertex;
    float d = length(v);
    float f = QmLtAttenuation(d, ltAttnConst, ltAttnLine, ltAttnQuad) *
              QmLtSpotFactor(-v, QmLtWorldDirToEye(ltSpotDirection), ltSpotCosCutoff, ltSpotExponent);
    QmLtModel(ecNormal, v / max(d, 1e-6), ltColor, f, diffuse, specular);
}

void QmLtSpotScrn(in vec3 ecVertex, in vec3 ecNormal, in vec3 ltDirection, in vec3 ltColor, in float ltAttnConst,
                  in float ltAttnLine, in float ltAttnQuad, in vec3 ltSpotDirection, in float ltSpotCosCutoff,
                  in float ltSpotExponent, inout vec3 diffuse, inout vec3 specular)
{
    vec3 v = ltDirection - ecVertex;
    float d = length(v);
    float f = QmLtAttenuation(d, ltAttnConst, ltAttnLine, ltAttnQuad) *
              QmLtSpotFactor(-v, ltSpotDirection, ltSpotCosCutoff, ltSpotExponent);
    QmLtModel(ecNormal, v / max(d, 1e-6), ltColor, f, diffuse, specular);
}
