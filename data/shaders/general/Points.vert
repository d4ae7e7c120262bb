// Point sets as instanced markers: the marker shape (qmaPosition, in marker units) scaled by
// qmuScale and turned into the view plane by the view's axes (qmuMat), placed at the point
// (qmaNormal, one per instance).
#if QM_GL > 20
QM_ATTRIBUTE vec4 qmaPosition;
QM_ATTRIBUTE vec3 qmaNormal;
#endif
uniform mat4 qmuProjModelViewMat;
uniform mat4 qmuMat;
uniform float qmuScale;

void main()
{
    mat3 axes = mat3(qmuMat[0].xyz, qmuMat[1].xyz, qmuMat[2].xyz);
    gl_PointSize = max(qmuScale * length(qmuMat[0].xyz), 1.0);
    gl_Position = qmuProjModelViewMat * vec4(qmaNormal + qmuScale * (axes * qmaPosition.xyz), 1.0);
}
