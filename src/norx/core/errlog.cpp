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
#include "norx/time.h"
#include "paths_internal.h"

namespace {
// Beyond this many entries the oldest is dropped for each new one.
constexpr size_t kKeep = 10000;

std::mutex gMutex;
std::deque<LuErrLogEntry> gEntries;
FILE* gFile = nullptr;
std::string gFilePath;

std::string logFolder() {
    const char* e = std::getenv("DISP_LOG");
    // Read again for each line written, so a changed DISP_LOG moves the log to the new folder
    // without a restart.
    return e && *e ? std::string(e) : std::string(LgPathTemp);
}

// Control characters would split or garble a log line.
std::string oneLine(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    return s;
}

// The log file: opened on the first line, tried again at most once a second while it
// cannot be opened (the folder may appear later), and closed when a write fails. Standard
// error is told once when the file cannot be used, and again only after a line has reached it.
constexpr int64_t kRetryUs = 1000000;
bool gTried = false;
int64_t gLastTry = 0;
bool gNoticed = false;

void notice(const std::string& path, const char* what, int err) {
    if (gNoticed) return;
    gNoticed = true;
    std::fprintf(stderr, "The error log %s %s: %s; its lines go to standard error only\n", path.c_str(), what,
                 std::strerror(err));
}

void openLog(const std::string& folder, const std::string& path) {
    if (path != gFilePath) {
        if (gFile) std::fclose(gFile);
        gFile = nullptr;
        gFilePath = path;
        // A new path starts with a clean state: it is tried at once and may give its own notice.
        gTried = false;
        gNoticed = false;
    }
    if (gFile) return;
    const int64_t now = LuTimeNowUs();
    // If the clock has been set back, now is less than gLastTry and the file is tried at once,
    // instead of waiting for the clock to catch up.
    if (gTried && now >= gLastTry && now - gLastTry < kRetryUs) return;
    gTried = true;
    gLastTry = now;
    norx::makeFolders(folder);
    gFile = std::fopen(path.c_str(), "a");
    if (!gFile) notice(path, "cannot be opened", errno);
}

void writeLine(const std::string& line) {
    const std::string folder = logFolder();
    openLog(folder, folder + "/disp-errors.log");
    if (gFile) {
        // Flushing each line brings a write failure to light here, while the line can still be
        // tied to the notice.
        if (std::fprintf(gFile, "%s\n", line.c_str()) < 0 || std::fflush(gFile) != 0) {
            // Saved first because fclose can change errno.
            const int err = errno;
            std::fclose(gFile);
            gFile = nullptr;
            notice(gFilePath, "cannot be written", err);
        } else {
            gNoticed = false;
        }
    }
    // Runs whether or not the file took the line, so standard error gets every line.
    std::fprintf(stderr, "%s\n", line.c_str());
}

void record(LuErrLogEntry e) {
    // Builds "module num: text (detail): system error". A zero num, an empty detail and a zero
    // sysError are left out.
    std::string line = e.module;
    if (e.num) line += " " + std::to_string(e.num);
    line += ": " + (e.text.empty() ? std::string("(no text)") : e.text);
    if (!e.detail.empty()) line += " (" + e.detail + ")";
    if (e.sysError) line += ": " + std::string(std::strerror(e.sysError));
    line = oneLine(line);
    // Taken once the text is ready and held through the write, so entries and log lines come in
    // the same order.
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
    // Replaces whatever text messageInfo gave for number 0; the module name from it is kept.
    e.text = text ? text : "";
    record(std::move(e));
    return 0;
}

int LuErrLogSys(int32_t errId, int32_t num, const char* detail) {
    // Read before anything else, because the calls that build the entry may change errno.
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
    // The pointer outlives the lock. Adding to the end of a deque doesn't move its elements, so it
    // stays valid until the entry is dropped by the size limit or LuErrLogClear. Once the log is
    // full, each new entry shifts the indexes down by one.
    return i < gEntries.size() ? &gEntries[i] : nullptr;
}

void LuErrLogClear() {
    std::lock_guard<std::mutex> lock(gMutex);
    gEntries.clear();
}

std::string LuErrLogPath() { return logFolder() + "/disp-errors.log"; }
