#include "output/magick_handlers.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "disp/output.h"
#include "norx_core.h"

namespace {
constexpr int kNoReasonError = 197;
constexpr int kNoReasonWarning = 198;
constexpr int kReport = 199;
constexpr int kWarningFlag = 1;   // the log entry is a warning

// The reason (at most 256 bytes), the description and, for errors, the system's last error.
std::string text(const char* reason, const char* description, bool withErrno) {
    std::string t(reason, strnlen(reason, 256));
    if (description && *description) t += " (" + std::string(description, strnlen(description, 1024)) + ")";
    if (withErrno && errno != 0) {
        const char* sys = std::strerror(errno);
        t += " [" + std::string(sys, strnlen(sys, 1024)) + "]";
    }
    return t;
}
}  // namespace

void diMagickErrorHandler(const ExceptionType severity, const char* reason, const char* description) {
    if (!reason) {
        LuErrLogNum(LuImgErrID(), kNoReasonError, "");
        return;
    }
    // Severity 410 is a resource-limit error: errno says nothing about it.
    LuErrLogNum(LuImgErrID(), kReport, text(reason, description, severity != 410).c_str());
}

void diMagickWarningHandler(const ExceptionType, const char* reason, const char* description) {
    if (!reason) {
        LuErrLogNum(LuImgErrID(), kNoReasonWarning, "", kWarningFlag);
        return;
    }
    LuErrLogNum(LuImgErrID(), kReport, text(reason, description, false).c_str(), kWarningFlag);
}
