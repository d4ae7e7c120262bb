// File helpers.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Opens a file with a C mode text ("r", "wb", "wb+"...); null on failure.
FILE* LuFileOpen(const char* path, const char* mode);

// fprintf independent of the process locale; returns what fprintf returns.
int LuFprintf(FILE* f, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Nonzero when something exists at path.
int LuFileExists(const char* path);

// Size in bytes of the file at path, -1 when it cannot be had.
int64_t LuFileSize(const char* path);

// Reads the whole regular file at path into out, at most maxBytes bytes. The reader of every
// file whose name comes from outside: a FIFO, a device, a socket or a folder is refused
// without waiting (it is opened without blocking, and only once it is known to be a regular
// file), and so is a file larger than maxBytes, so a reader never hangs or reads without end.
// 0 on success; nonzero on failure with out empty and errno set: that of the failed call,
// EINVAL for what is no regular file, EFBIG for a file larger than maxBytes.
int LuFileReadAll(const char* path, uint64_t maxBytes, std::string* out);
