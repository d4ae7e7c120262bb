/*
 * Sets up process-wide state once and hands each input to the loaders as a file. Function-local
 * statics run the setup on the first call, so a target can call start for every input. start
 * relies on quietLog, which relies on scratch; writeInput's bare name fits the support folder that
 * start made current.
 */
#include "fuzz_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "disp/QmDispVars.h"
#include "norx_core.h"

extern int32_t gDispErrId;
extern int32_t gDispMsgId;

namespace dispfuzz {

const std::string& scratch() {
    // Never destroyed: the removal at exit runs after the destructors of statics.
    static const std::string* dir = [] {
        char tmpl[] = "/tmp/disp-fuzz-XXXXXX";
        if (!mkdtemp(tmpl)) std::abort();
        auto* d = new std::string(tmpl);
        std::atexit([] { std::filesystem::remove_all(scratch()); });
        return d;
    }();
    return *dir;
}

void quietLog() {
    static const bool done = [] {
        const std::string log = scratch() + "/log";
        // The log's name is a link to /dev/null, so what is written through it takes no disk
        // space.
        if (mkdir(log.c_str(), 0700) || symlink("/dev/null", (log + "/disp-errors.log").c_str())) std::abort();
        setenv("DISP_LOG", log.c_str(), 1);
        return true;
    }();
    (void)done;
}

void start() {
    static const bool done = [] {
        quietLog();
        // Overwrite is 0, so a DISP_SUPP already in the environment wins.
        setenv("DISP_SUPP", DISP_SUPP_DIR, 0);
        LuErrLoadFile("Disp.ALERT", &gDispErrId);
        LuMsgLoadFile("Disp.MSG", &gDispMsgId);
        // Switched only after the alert and message files are loaded, since scratch holds neither.
        LuPathSetSupp(scratch().c_str());
        QmDispPubVars::get()->appInit();
        QmDispPriVars::get()->appInit();
        return true;
    }();
    (void)done;
}

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

const char* writeInput(const uint8_t* data, size_t size) {
    writeFile(scratch() + "/input", data, size);
    return "input";
}

void checkLoad(int result, size_t before, const char* what) {
    const bool logged = LuErrLogCount() > before;
    // Any answer but 1, not just 0, must leave the count no higher.
    if ((result == 1) != logged) {
        std::fprintf(stdout, "%s answered %d with %s logged\n", what, result, logged ? "an error" : "nothing");
        std::abort();
    }
}

std::string text(const uint8_t* data, size_t size, size_t max) {
    std::string s;
    // Dropped zero bytes do not count towards max.
    for (size_t i = 0; i < size && s.size() < max; ++i)
        if (data[i]) s += char(data[i]);
    return s;
}

}  // namespace dispfuzz
