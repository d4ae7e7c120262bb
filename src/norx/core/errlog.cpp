// The error log: recorded entries, the log file and standard error.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>

#include "msg_internal.h"
#include "norx/msg.h"
#include "norx/path.h"
#include "paths_internal.h"

namespace {
constexpr size_t kKeep = 10000;

std::mutex gMutex;
std::deque<LuErrLogEntry> gEntries;
FILE* gFile = nullptr;
std::string gFilePath;

std::string logFolder() {
    const char* e = std::getenv("DISP_LOG");
    return e && *e ? std::string(e) : std::string(LgPathTemp);
}

// Control characters would split or garble a log line.
std::string oneLine(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    return s;
}

void writeLine(const std::string& line) {
    std::string path = logFolder() + "/disp-errors.log";
    if (path != gFilePath) {
        if (gFile) std::fclose(gFile);
        gFile = nullptr;
        gFilePath = path;
        norx::makeFolders(logFolder());
        gFile = std::fopen(path.c_str(), "a");
    }
    if (gFile) {
        std::fprintf(gFile, "%s\n", line.c_str());
        std::fflush(gFile);
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void record(LuErrLogEntry e) {
    std::string line = e.module;
    if (e.num) line += " " + std::to_string(e.num);
    line += ": " + (e.text.empty() ? std::string("(no text)") : e.text);
    if (!e.detail.empty()) line += " (" + e.detail + ")";
    if (e.sysError) line += ": " + std::string(std::strerror(e.sysError));
    line = oneLine(line);
    std::lock_guard<std::mutex> lock(gMutex);
    gEntries.push_back(std::move(e));
    if (gEntries.size() > kKeep) gEntries.pop_front();
    writeLine(line);
}

LuErrLogEntry makeEntry(int32_t errId, int32_t num, const char* detail, int32_t flags) {
    LuErrLogEntry e;
    e.errId = errId;
    e.num = num;
    norx::messageInfo(errId, num, &e.module, &e.text);
    e.detail = detail ? detail : "";
    e.flags = flags;
    e.sysError = 0;
    return e;
}
}  // namespace

int LuErrLogNum(int32_t errId, int32_t num, const char* detail, int32_t flags) {
    record(makeEntry(errId, num, detail, flags));
    return 0;
}

int LuErrLogMsg(int32_t errId, const char* text) {
    LuErrLogEntry e = makeEntry(errId, 0, "", 0);
    e.text = text ? text : "";
    record(std::move(e));
    return 0;
}

int LuErrLogSys(int32_t errId, int32_t num, const char* detail) {
    int err = errno;
    LuErrLogEntry e = makeEntry(errId, num, detail, 0);
    e.sysError = err;
    record(std::move(e));
    return 0;
}

size_t LuErrLogCount() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gEntries.size();
}

const LuErrLogEntry* LuErrLogGet(size_t i) {
    std::lock_guard<std::mutex> lock(gMutex);
    return i < gEntries.size() ? &gEntries[i] : nullptr;
}

void LuErrLogClear() {
    std::lock_guard<std::mutex> lock(gMutex);
    gEntries.clear();
}

std::string LuErrLogPath() { return logFolder() + "/disp-errors.log"; }
