// The display's configuration keys: any configuration file sets the display's settings
// without a crash, and the settings the display clamps stay within their ranges.
#include <cmath>
#include <cstdlib>
#include <string>

#include "disp/QmDispVars.h"
#include "disp/config.h"
#include "fuzz_support.h"
#include "norx_core.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        dispfuzz::quietLog();
        const std::string p = dispfuzz::scratch() + "/disp.cfg";
        ::setenv("DISP_CONFIG", p.c_str(), 1);
        QmDispPubVars::get()->appInit();
        return p;
    }();
    dispfuzz::writeFile(path, data, size);
    // In range before, so in range after whether the file sets them or not.
    LgWireImgQuality = 5;
    LgDynSensitivity = 1.0;
    LuConfigReload();
    LuDispCfgInit(1);
    FUZZ_CHECK(LgWireImgQuality >= 0 && LgWireImgQuality <= 10, "Lu.WireImgQuality");
    FUZZ_CHECK(LgDynSensitivity >= 0.1 && LgDynSensitivity <= 4.0, "Lu.DynSensitivity");
    DbkgdRec bg{};
    LuDispBgGet(&bg);
    FUZZ_CHECK(bg.path[sizeof bg.path - 1] == 0, "the background path is not terminated");
    LuErrLogClear();
    return 0;
}
