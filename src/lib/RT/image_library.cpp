/*
 * Starts ImageMagick on demand, checks image sizes against its resource limits, and turns its
 * errors and warnings into entries of the application's error log. The two handlers share one text
 * builder; warnings carry a flag that errors do not. Unreadable files are logged through a small
 * static table of names and times, so a file requested over and over does not flood the log.
 */
#include "RT/image_library.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "disp/output.h"
#include "norx_core.h"
#include "platform/platform.h"

void diMagickStart() {
    // MagickFalse keeps the library from installing its own signal handlers in the process.
    if (!IsMagickCoreInstantiated()) MagickCoreGenesis(nullptr, MagickFalse);
}

bool diMagickSizeAllowed(long w, long h) {
    const MagickSizeType maxW = GetMagickResourceLimit(WidthResource);
    const MagickSizeType maxH = GetMagickResourceLimit(HeightResource);
    const MagickSizeType maxArea = GetMagickResourceLimit(AreaResource);
    const MagickSizeType mw = static_cast<MagickSizeType>(w), mh = static_cast<MagickSizeType>(h);
    // Each side is tested before the area. With limits of 30000 a side and 100000000 pixels, 20000
    // x 20000 passes both sides but fails on its 400000000 pixels.
    if (mw <= maxW && mh <= maxH && mw * mh <= maxArea) return true;
    char text[256];
    LuSprintf(text, sizeof text, "%ld x %ld pixels are beyond the image library's limits (%llu x %llu, %llu pixels)",
              w, h, static_cast<unsigned long long>(maxW), static_cast<unsigned long long>(maxH),
              static_cast<unsigned long long>(maxArea));
    LuErrLogNum(LuImgErrID(), 199, text);
    return false;
}

namespace {
constexpr int kNoReasonError = 197;
constexpr int kNoReasonWarning = 198;
constexpr int kReport = 199;
constexpr int kWarningFlag = 1;   // the log entry is a warning

// The reason (at most 256 bytes), the description and, for errors, the system's last error.
std::string text(const char* reason, const char* description, bool withErrno) {
    // strnlen bounds each part, so the text is at most 256 + 1024 + 3 + 1024 + 3 = 2310 bytes,
    // brackets and spaces included.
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

// Differs from the error handler in its number for a missing reason, in the warning flag, and in
// never adding errno.
void diMagickWarningHandler(const ExceptionType, const char* reason, const char* description) {
    if (!reason) {
        LuErrLogNum(LuImgErrID(), kNoReasonWarning, "", kWarningFlag);
        return;
    }
    LuErrLogNum(LuImgErrID(), kReport, text(reason, description, false).c_str(), kWarningFlag);
}

namespace {
// Unreadable files are reported once a minute at most; four names are remembered.
struct Report {
    char name[256];
    int64_t at;
};
Report gReports[4];
int gReportCount = 0;
constexpr int64_t kReportGapUs = 60 * 1000000LL;
constexpr i32 kUnreadable = 10;
}  // namespace

// The minute runs from the last logged report, and suppressed calls do not extend it. For a file
// failing at 0, 30 and 61 seconds, the first and third are logged.
void diImageReportUnreadable(const char* path) {
    if (!path) path = "";
    const int64_t now = LuTimeNowUs();
    for (int i = 0; i < gReportCount; ++i) {
        // Only the 255 bytes a slot can hold are compared, so longer paths with the same first 255
        // bytes count as one file.
        if (std::strncmp(gReports[i].name, path, sizeof gReports[i].name - 1) != 0) continue;
        if (now - gReports[i].at < kReportGapUs) return;
        // The slot is refreshed in place, so the table stays in order of first entry, not of
        // latest report.
        gReports[i].at = now;
        LuErrLogNum(LuImgErrID(), kUnreadable, path);
        return;
    }
    if (gReportCount == 4) {
        // Full: the oldest name goes, the last three move up.
        std::memmove(gReports, gReports + 1, 3 * sizeof(Report));
        // With a, b, c and d held, a failure of e leaves b, c, d, e. The next failure of a is then
        // logged at once, even within its minute.
        gReportCount = 3;
    }
    Report& r = gReports[gReportCount++];
    std::snprintf(r.name, sizeof r.name, "%s", path);
    r.at = now;
    LuErrLogNum(LuImgErrID(), kUnreadable, path);
}

// Resetting the count is enough, since slots at or beyond it are not read before being rewritten.
void diImageReportsClear() { gReportCount = 0; }
