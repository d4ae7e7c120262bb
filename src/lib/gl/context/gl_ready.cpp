/*
 * Guards the entries that call GL and bounds the sizes they ask for. A started flag, set from
 * outside, is combined with a live query for the current context, so losing the context is noticed
 * at the next call. Refusals are logged through dspErr, with a null name taken as empty text.
 */
#include "gl/context/gl_ready.h"

#include <epoxy/gl.h>

#include <string>

#include "core/disp_err.h"
#include "norx_gl.h"
#include "platform/platform.h"

namespace {
constexpr i32 kMaxWindowCoord = 32767;

bool gStarted = false;
}  // namespace

void diGLSetStarted(bool on) { gStarted = on; }

bool diGLCurrent() { return wglGetCurrentContext() != nullptr; }

bool diGLReady(const char* entry) {
    if (gStarted && diGLCurrent()) return true;
    const std::string d = std::string(entry ? entry : "") +
                          (gStarted ? ": no rendering context is current" : ": the display library is not started");
    dspErr(kErrNoContext, d.c_str());
    return false;
}

bool diGLTexSizeOk(i32 w, i32 h, const char* what) {
    const i32 limit = QmGLMaxTextureSize();
    if (w >= 1 && h >= 1 && w <= limit && h <= limit) return true;
    const std::string d = std::string(what ? what : "") + ": " + std::to_string(w) + " x " + std::to_string(h) +
                          " outside 1 to " + std::to_string(limit);
    dspErr(kErrTexture, d.c_str());
    return false;
}

i32 diGLMaxWindowSide() {
    if (!diGLCurrent()) return kMaxWindowCoord;
    GLint dims[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
    const i32 side = dims[0] < dims[1] ? dims[0] : dims[1];
    // The sides start at zero, so a query that writes nothing also falls back to the window limit.
    return side > 0 ? side : kMaxWindowCoord;
}
