// The session journal of the rendering object layer.
#include "PkDi/ModuleLog.h"

#include <cstdio>
#include <ctime>

#include "norx_core.h"

namespace PkDi {

namespace {
// Formats log messages, passes them to a debug sink and writes the more serious ones to the
// session journal. The logging methods all end in vlog(), which formats into the object's single
// buffer. The journal is opened and closed for each message, so no file stays open in between.
// debugPrint() uses the caller's buffer and leaves the journal alone.
void stderrSink(const char* text) { std::fputs(text, stderr); }

DebugSink gSink = stderrSink;

void toDebugger(const char* text) {
    gSink(text);
    gSink("\r\n");
}

// The journal path, or false when "Lu.SessionJournal" is not set.
bool journalPath(char (&path)[260]) { return LuConfigString("Lu.SessionJournal", sizeof path, path) == 0 && path[0]; }

// Formats at most 2,047 characters and the terminator.
void format(char* buf, const char* fmt, va_list ap) {
    // A formatting error leaves an empty string, so the text passed on is always terminated.
    if (std::vsnprintf(buf, ModuleLog::kBufSize, fmt, ap) < 0) buf[0] = '\0';
}
}  // namespace

// Null brings back the stderr sink, so gSink can be called without a check.
void setDebugSink(DebugSink sink) { gSink = sink ? sink : stderrSink; }

ModuleLog::ModuleLog() {
    buf_[0] = '\0';
    char path[260];
    if (!journalPath(path)) return;
    FILE* f = LuFileOpen(path, "ab");
    if (!f) return;
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    std::fprintf(f, "[%04d-%02d-%02d %02d:%02d:%02d] Log start:\r\n", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                 t.tm_hour, t.tm_min, t.tm_sec);
    std::fclose(f);
}

void ModuleLog::vlog(int level, const char* fmt, va_list ap) {
    format(buf_, fmt, ap);
    toDebugger(buf_);
    char path[260];
    // Levels below Warning reach only the sink.
    if (level < Warning || !journalPath(path)) return;
    // The limit starts at 100 MB, that is 104,857,600 bytes, unless the setting changes it.
    double mb = 100.0;
    LuConfigVal("Lu.SessionJournalSize", &mb);
    const double limit = mb * 1048576.0;
    // Measured before writing, so the last message may carry the journal past the limit; a
    // negative size leads to appending.
    const int64_t size = LuFileSize(path);
    // A journal past its limit starts over.
    FILE* f = LuFileOpen(path, size >= 0 && static_cast<double>(size) > limit ? "wb" : "ab");
    if (!f) return;
    std::fputs(buf_, f);
    std::fputs("\r\n", f);
    std::fclose(f);
}

void ModuleLog::log(int level, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vlog(level, fmt, ap);
    va_end(ap);
}

void ModuleLog::error(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vlog(Error, fmt, ap);
    va_end(ap);
}

void ModuleLog::warning(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vlog(Warning, fmt, ap);
    va_end(ap);
}

// buf must hold ModuleLog::kBufSize characters, since format() is given no other size.
void debugPrint(char* buf, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    format(buf, fmt, ap);
    va_end(ap);
    toDebugger(buf);
}

}  // namespace PkDi
