// Section clipping in the fragment stage.
//   bool QmClipped(vec3 wcVertex): true when the world-space point lies on the cut-away side
//   of the section: a plane a*x + b*y + c*z + d cuts away where it is negative. Mode 3 (a
//   profile section) clips nothing here; mode 4 uses planes 0 to 2, other modes planes 0 to 5.
//   With the component exclusion on, nothing is clipped.
//   void QmClip(vec3 wcVertex): discards the fragment when QmClipped.
// Uniforms: qmuClipIsOn, qmuClipMode, qmuCompIsExclude, qmuClipPlane0IsOn .. qmuClipPlane5IsOn
// (ints) and qmuClipPlane0 .. qmuClipPlane5 (vec4).

uniform int qmuClipIsOn;
uniform int qmuClipMode;
uniform int qmuCompIsExclude;
uniform int qmuClipPlane0IsOn;
uniform int qmuClipPlane1IsOn;
uniform int qmuClipPlane2IsOn;
uniform int qmuClipPlane3IsOn;
uniform int qmuClipPlane4IsOn;
uniform int qmuClipPlane5IsOn;
uniform vec4 qmuClipPlane0;
uniform vec4 qmuClipPlane1;
uniform vec4 qmuClipPlane2;
uniform vec4 qmuClipPlane3;
uniform vec4 qmuClipPlane4;
uniform vec4 qmuClipPlane5;

bool QmClipBy(int on, vec4 plane, vec4 p)
{
    return on != 0 && dot(plane, p) < 0.0;
}

bool QmClipped(vec3 wcVertex)
{
    if (qmuClipIsOn == 0 || qmuClipMode == 3 || qmuCompIsExclude != 0) return false;
    vec4 p = vec4(wcVertex, 1.0);
    bool cut = QmClipBy(qmuClipPlane0IsOn, qmuClipPlane0, p) || QmClipBy(qmuClipPlane1IsOn, qmuClipPlane1, p) ||
               QmClipBy(qmuClipPlane2IsOn, qmuClipPlane2, p);
    if (qmuClipMode != 4)
        cut = cut || QmClipBy(qmuClipPlane3IsOn, qmuClipPlane3, p) || QmClipBy(qmuClipPlane4IsOn, qmuClipPlane4, p) ||
              QmClipBy(qmuClipPlane5IsOn, qmuClipPlane5, p);
    return cut;
}

void QmClip(vec3 wcVertex)
{
    if (QmClipped(wcVertex)) discard;
}
