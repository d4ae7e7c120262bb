// File helpers.
#pragma once

#include <cstdint>
#include <cstdio>

// Opens a file with a C mode text ("r", "wb", "wb+"...); null on failure.
FILE* LuFileOpen(const char* path, const char* mode);

// fprintf independent of the process locale; returns what fprintf returns.
int LuFprintf(FILE* f, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Nonzero when something exists at path.
int LuFileExists(const char* path);

// Size in bytes of the file at path, -1 when it cannot be had.
int64_t LuFileSize(const char* path);
