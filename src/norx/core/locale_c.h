// Formatting that ignores the process locale.
#pragma once

#include <cstdarg>
#include <cstdio>

namespace norx {
// vsnprintf / vfprintf under the "C" locale of this thread, whatever the process set.
int vformatC(char* buf, size_t size, const char* fmt, va_list ap);
int vprintC(FILE* f, const char* fmt, va_list ap);
}  // namespace norx
