// Message and alert files: any file loads without a crash, no text spans lines, and a valid
// last line is never lost after what comes before it.
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "norx_core.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string supp = [] {
        dispfuzz::quietLog();
        LuToolsErrID();   // the tools' own alert file, from the shipped folder
        const std::string dir = dispfuzz::scratch() + "/supp";
        ::mkdir(dir.c_str(), 0700);
        LuPathSetSupp(dir.c_str());
        return dir;
    }();
    std::string text(reinterpret_cast<const char*>(data), size);
    text += "\n999999 fuzz marker\n";
    dispfuzz::writeFile(supp + "/Fuzz.MSG", reinterpret_cast<const uint8_t*>(text.data()), text.size());
    dispfuzz::writeFile(supp + "/Fuzz.ALERT", reinterpret_cast<const uint8_t*>(text.data()), text.size());
    int32_t msg = 0, err = 0;
    FUZZ_CHECK(LuMsgLoadFile("Fuzz.MSG", &msg) == 0, "a readable message file did not load");
    FUZZ_CHECK(LuErrLoadFile("Fuzz.ALERT", &err) == 0, "a readable alert file did not load");
    FUZZ_CHECK(std::strcmp(LuMsg(msg, 999999), "fuzz marker") == 0, "the last line was lost");
    for (int32_t n = -2; n < 300; ++n) {
        const char* t = LuMsg(err, n);
        FUZZ_CHECK(!std::strchr(t, '\n'), "a text spans lines");
    }
    LuErrLogNum(err, 1, "detail");
    LuMsgFree(msg);
    LuErrDisplay(err);
    FUZZ_CHECK(LuMsg(msg, 999999)[0] == 0, "a released file still answers");
    LuErrLogClear();
    return 0;
}
