// Render-texture echo where the echo is not available: nothing is ever hidden.
//   bool QmRTEchoHidden(): false (the echo modes the library sends are never negative).
//   void QmRTEcho(): does nothing.
// Uniforms: qmuRTEcho (int), kept active so that the echo setter finds it.

uniform int qmuRTEcho;

bool QmRTEchoHidden()
{
    return qmuRTEcho < 0;
}

void QmRTEcho()
{
    if (QmRTEchoHidden()) discard;
}
