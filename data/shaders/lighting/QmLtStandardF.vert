// Standard lighting per pixel (vertex stage).
//   void QmLighting(vec3 ecVertex, vec3 ecNormal): hands the eye-space vertex and normal on
//   to the fragment stage, which lights each pixel in QmLightColor().

QM_VARYING_OUT vec3 qmvEcVertex;
QM_VARYING_OUT vec3 qmvEcNormal;

void QmLighting(in vec3 ecVertex, in vec3 ecNormal)
{
    qmvEcVertex = ecVertex;
    qmvEcNormal = ecNormal;
}
