// Eye lighting per vertex (fragment stage).
//   vec4 QmLightColor(): the colour lit in the vertex stage, of the front side
//   or the back side, whichever faces the viewer.

QM_VARYING_IN vec4 qmvFrontColor;
QM_VARYING_IN vec4 qmvBackColor;

vec4 QmLightColor()
{
    return gl_FrontFacing ? qmvFrontColor : qmvBackColor;
}
