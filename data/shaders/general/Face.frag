// Shaded faces, clipped by the section and hidden by the render-texture echo.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormalK;
vec4 QmLightColor();
void QmClip(in vec3 wcVertex);
void QmRTEcho();

void main()
{
    QmClip(qmvWorld);
    QmRTEcho();
    QM_FRAG_COLOR = QmLightColor();
}
