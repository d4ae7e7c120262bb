// Counting the GL buffer names alive, for the vertex-buffer GL tests.
#pragma once
#include <epoxy/gl.h>

namespace vbotest {
// Names alive among the first few hundred (the driver hands them out rising).
inline int liveBufferNames() {
    int n = 0;
    for (GLuint b = 1; b < 400; ++b) n += glIsBuffer(b) ? 1 : 0;
    return n;
}
}  // namespace vbotest
