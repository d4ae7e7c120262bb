// Device inquiries and small entries of the rendering context.
#include <epoxy/gl.h>

#include "disp/QmDispVars.h"
#include "disp/glcontext.h"
#include "platform/platform.h"

namespace {
// Set by diFlushLog and cleared by the next real flush, so several requests cost one glFlush.
bool gFlushPending = false;
}  // namespace

// Null arguments are skipped. The texts handed out are the library's own storage and go stale when
// the strings are stored again or freed.
i32 diInqGfxDevice(const char** vendor, const char** renderer, const char** version, const char** extensions,
                   const char** accel, i32* sixth) {
    static const char* const kAccel[3] = {"software only", "partial hardware", "full hardware"};
    if (vendor) *vendor = LgGLVendor ? LgGLVendor : "";
    if (renderer) *renderer = LgGLRenderer ? LgGLRenderer : "";
    if (version) *version = LgGLVersion ? LgGLVersion : "";
    if (extensions) *extensions = LgGLExtensions ? LgGLExtensions : "";
    // An index outside 0 to 2 falls back to "software only".
    if (accel) *accel = kAccel[LgOpenGLdriver >= 0 && LgOpenGLdriver <= 2 ? LgOpenGLdriver : 0];
    if (sixth) *sixth = 0;
    return 0;
}

void diFinish() { glFinish(); }

void diFlushLog() { gFlushPending = true; }

void diFlushDo(i32 force) {
    if (force || gFlushPending) {
        glFlush();
        gFlushPending = false;
    }
}

void diFlush() { diFlushDo(QmDispPubVars::get()->gldev.flushReq); }

// Answers 0 at the first display device that is not remote, and 1 when the list ends without one.
// The answer is worked out on the first call and then kept.
i32 diLocalDisplayCheck() {
    static const i32 answer = [] {
        for (DWORD i = 0;; ++i) {
            DISPLAY_DEVICEA dd{};
            dd.size = sizeof dd;
            if (!EnumDisplayDevicesA(nullptr, i, &dd, 0)) return 1;
            if (!(dd.stateFlags & DISPLAY_DEVICE_REMOTE)) return 0;
        }
    }();
    return answer;
}
