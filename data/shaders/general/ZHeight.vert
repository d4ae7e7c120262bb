// Height capture: the view-frame height of each point. The model-view matrix ends at the eye,
// while the clip values are heights in the view frame: the projection maps the front one to
// depth -1 and the back one to +1, which gives the height back without the eye distance.
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
#endif
uniform mat4 qmuProjModelViewMat;
uniform float qmuFront;
uniform float qmuBack;
QM_VARYING_OUT float qmvViewZ;

void main()
{
    gl_Position = qmuProjModelViewMat * qmaPosition;
    qmvViewZ = mix(qmuFront, qmuBack, 0.5 * (gl_Position.z / gl_Position.w + 1.0));
}
