#include "fuzz_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "disp/QmDispVars.h"
#include "norx_core.h"

extern int32_t gDispErrId;
extern int32_t gDispMsgId;

namespace dispfuzz {
namespace {
std::string gDir;
std::string gFile;
}  // namespace

void start() {
    if (!gDir.empty()) return;
    char tmpl[] = "/tmp/disp-fuzz-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    gDir = tmpl;
    std::atexit([] { std::filesystem::remove_all(gDir); });
    // The log file would grow with every input: it goes nowhere, and the entries kept in
    // memory are what is checked.
    const std::string log = gDir + "/log";
    if (mkdir(log.c_str(), 0700) || symlink("/dev/null", (log + "/disp-errors.log").c_str())) std::abort();
    setenv("DISP_LOG", log.c_str(), 1);
    setenv("DISP_SUPP", DISP_SUPP_DIR, 0);
    LuErrLoadFile("Disp.ALERT", &gDispErrId);
    LuMsgLoadFile("Disp.MSG", &gDispMsgId);
    gFile = gDir + "/input";
    LuPathSetSupp(gDir.c_str());
    QmDispPubVars::get()->appInit();
    QmDispPriVars::get()->appInit();
}

const char* writeInput(const uint8_t* data, size_t size) {
    FILE* f = std::fopen(gFile.c_str(), "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    return "input";
}

void checkLoad(int result, size_t before, const char* what) {
    const bool logged = LuErrLogCount() > before;
    if ((result == 1) != logged) {
        std::fprintf(stdout, "%s answered %d with %s logged\n", what, result, logged ? "an error" : "nothing");
        std::abort();
    }
}

}  // namespace dispfuzz
