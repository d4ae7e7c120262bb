// The message writer of the rendering object layer: every message goes to the debugger
// output; warnings and errors also go to the session journal named by "Lu.SessionJournal".
#pragma once
#include <cstdarg>

#include "disp/api.h"

namespace PkDi {

class DISP_API ModuleLog {
public:
    enum Level { Debug = 1, Warning = 2, Error = 3 };
    static constexpr int kBufSize = 2048;

    // Marks the start of a run in the journal.
    ModuleLog();
    void log(int level, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
    void error(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void warning(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // The last formatted message.
    const char* last() const { return buf_; }

private:
    void vlog(int level, const char* fmt, va_list ap);
    char buf_[kBufSize];
};

// Formats into buf (at least 2,048 bytes) and sends it to the debugger output only.
DISP_API void debugPrint(char* buf, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Where debugger output goes (standard error unless replaced); null restores the default.
typedef void (*DebugSink)(const char* text);
DISP_API void setDebugSink(DebugSink sink);

}  // namespace PkDi
