// The line-style reader on any file.
#include "disp/lstyle.h"
#include "fuzz_support.h"
#include "norx_core.h"

// Loads each input as a line-style file, clearing the log first so that checkLoad can count from
// 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dispfuzz::start();
    const char* name = dispfuzz::writeInput(data, size);
    LuErrLogClear();
    dispfuzz::checkLoad(diLoadLstyle(name), 0, "diLoadLstyle");
    return 0;
}
