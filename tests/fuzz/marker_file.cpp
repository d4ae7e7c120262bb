// The pattern-marker reader on any file, then the scaling and the size inquiry of every
// marker it stored.
#include "disp/QmDispVars.h"
#include "disp/lstyle.h"
#include "fuzz_support.h"
#include "norx_core.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dispfuzz::start();
    const char* name = dispfuzz::writeInput(data, size);
    LuErrLogClear();
    dispfuzz::checkLoad(diLoadPmark(name), 0, "diLoadPmark");
    QmDispPubVars::get()->curVu->extent = 100;
    for (int i = 0; i < kPmarkCount; ++i) {
        if (!LgDpMark[i].vals) continue;
        diGetPmark(i, size > 0 ? data[0] % 8 : 0);
        i32 n = 0;
        diInqCopSize(LgDpMark[i].vals, &n);
        // A stored marker is whole: its walk stays inside its values.
        if (n > LgDpMark[i].size / 4) __builtin_trap();
    }
    diFreePmark();
    return 0;
}
