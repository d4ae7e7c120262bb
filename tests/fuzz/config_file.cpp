// The configuration file reader: any file is read without a crash, every reader answers
// within its documented range, a valid last line is never lost after what comes before it,
// and a value set in memory reads back as it was set.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "norx_core.h"

namespace {

// The keys the input names ("Lu." up to a blank or '='), at most 8.
std::vector<std::string> keysOf(const std::string& text) {
    std::vector<std::string> keys;
    for (size_t at = text.find("Lu."); at != std::string::npos && keys.size() < 8; at = text.find("Lu.", at + 1)) {
        size_t end = text.find_first_of(" \t=\r\n", at);
        keys.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
    return keys;
}

void readAll(const char* key) {
    int32_t i = 0, r = -1, g = -1, b = -1, yes = -1;
    double d = 0;
    if (LuConfigInt(key, &i) == 0) (void)i;
    if (LuConfigVal(key, &d) == 0) FUZZ_CHECK(std::isfinite(d), key);
    if (LuConfigRGB(key, &r, &g, &b) == 0) FUZZ_CHECK(r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255, key);
    if (LuConfigYesOrNo(key, &yes) == 0) FUZZ_CHECK(yes == 0 || yes == 1, key);
    const uint8_t c = LuConfigColor(key, 200);
    FUZZ_CHECK(c <= 47 || c == 200, key);
    char buf[16];
    std::memset(buf, 'x', sizeof buf);
    if (LuConfigString(key, 8, buf) == 0) FUZZ_CHECK(std::strlen(buf) < 8, key);
    FUZZ_CHECK(std::memchr(buf + 8, 'x', 8) == buf + 8 && buf[15] == 'x', "wrote past the capacity");
    const int opt = LuConfigOpt(key, "yes,no,small,large");
    FUZZ_CHECK(opt >= 0 && opt <= 4, key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = dispfuzz::scratch() + "/disp.cfg";
    static const bool env = (dispfuzz::quietLog(), ::setenv("DISP_CONFIG", path.c_str(), 1) == 0);
    (void)env;
    const std::string text = dispfuzz::text(data, size);
    dispfuzz::writeFile(path, reinterpret_cast<const uint8_t*>((text + "\nLu.FuzzLast = marker\n").data()),
                    text.size() + 22);
    LuConfigReload();
    for (const std::string& k : keysOf(text)) readAll(k.c_str());
    char buf[32];
    FUZZ_CHECK(LuConfigString("Lu.FuzzLast", sizeof buf, buf) == 0 && std::strcmp(buf, "marker") == 0,
               "the last line was lost");
    // An in-memory value without surrounding blanks reads back unchanged.
    std::string value = text.substr(0, 40);
    for (char& ch : value)
        if (ch == '\n' || ch == '\r') ch = '_';
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.erase(0, 1);
    LuConfigSet("Lu.FuzzSet", value.c_str());
    char back[64];
    FUZZ_CHECK(LuConfigString("Lu.FuzzSet", sizeof back, back) == 0 && value == back, "a set value did not read back");
    LuConfigSet("Lu.FuzzSet", nullptr);
    LuErrLogClear();
    return 0;
}
