// Immediate-mode normals and texture coordinates. At the levels whose shaders read generic
// attributes (21 and 32, with buffers on) they also go to attribute 1 (normal) and 2 (texture),
// since GL does not feed attribute 1 from glNormal; below that nothing changes.
#pragma once
#include <epoxy/gl.h>

#include "disp/gllevel.h"

inline bool diGLFeedAttribs() { return LgVBODisp && LgDisplayLevel >= 21; }

inline void diGLNormal(const float* n) {
    if (diGLFeedAttribs()) glVertexAttrib3fv(1, n);
    glNormal3fv(n);
}
inline void diGLNormal(const double* n) {
    if (diGLFeedAttribs()) glVertexAttrib3dv(1, n);
    glNormal3dv(n);
}
inline void diGLTexCoord1(double s) {
    if (diGLFeedAttribs()) glVertexAttrib1d(2, s);
    glTexCoord1d(s);
}
inline void diGLTexCoord2(double s, double t) {
    if (diGLFeedAttribs()) glVertexAttrib2d(2, s, t);
    glTexCoord2d(s, t);
}
inline void diGLTexCoord3(const float* v) {
    if (diGLFeedAttribs()) glVertexAttrib3fv(2, v);
    glTexCoord3fv(v);
}
inline void diGLTexCoord3(const double* v) {
    if (diGLFeedAttribs()) glVertexAttrib3dv(2, v);
    glTexCoord3dv(v);
}
