#include "output/magick_handlers.h"

#include <string>

#include "disp/module.h"
#include "norx_core.h"

namespace {
std::string joined(const char* reason, const char* description) {
    std::string t = reason ? reason : "";
    if (description && *description) t += std::string(" (") + description + ")";
    return t;
}
}  // namespace

void diMagickErrorHandler(const ExceptionType, const char* reason, const char* description) {
    LuErrLogSys(LuDispErrID(), 0, joined(reason, description).c_str());
}

void diMagickWarningHandler(const ExceptionType, const char* reason, const char* description) {
    LuErrLogMsg(LuDispErrID(), joined(reason, description).c_str());
}
