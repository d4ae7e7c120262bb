#include "norx/file.h"

#include <sys/stat.h>

#include <cstdarg>

#include "locale_c.h"
#include "norx/system.h"

FILE* LuFileOpen(const char* path, const char* mode) {
    if (!path || !*path || !mode) return nullptr;
    return std::fopen(path, mode);
}

int LuFprintf(FILE* f, const char* fmt, ...) {
    if (!f || !fmt) return -1;
    va_list ap;
    va_start(ap, fmt);
    int n = norx::vprintC(f, fmt, ap);
    va_end(ap);
    return n;
}

int LuFileExists(const char* path) {
    struct stat st;
    return path && *path && ::stat(path, &st) == 0;
}

int64_t LuFileSize(const char* path) {
    struct stat st;
    if (!path || ::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

int LuWinOs() { return 10; }
