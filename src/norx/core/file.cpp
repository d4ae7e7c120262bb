/*
 * Wraps file opening, printing, size queries and whole-file reading. The reader checks the path by
 * name, opens it, checks the open descriptor again, then copies blocks until end of file. Once out
 * is known to be non-null, its failures leave through refuse, which closes, empties and sets errno
 * in one place.
 */
#include "norx/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

namespace {
// The error arrives as an argument, read before close runs, since close may overwrite errno; fd -1
// means nothing is open yet.
int refuse(int fd, int err, std::string* out) {
    if (fd >= 0) ::close(fd);
    out->clear();
    errno = err;
    return 1;
}
}  // namespace

int LuFileReadAll(const char* path, uint64_t maxBytes, std::string* out) {
    if (!out) {
        errno = EINVAL;
        return 1;
    }
    out->clear();
    if (!path || !*path) return refuse(-1, ENOENT, out);
    // Looked at before it is opened: opening some devices already does something.
    struct stat st;
    if (::stat(path, &st) != 0) return refuse(-1, errno, out);
    if (!S_ISREG(st.st_mode)) return refuse(-1, EINVAL, out);
    // Without blocking, in case the name was changed into a FIFO since.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return refuse(-1, errno, out);
    // Asks the descriptor, not the name, so the answer holds for the very file that will be read.
    if (::fstat(fd, &st) != 0) return refuse(fd, errno, out);
    if (!S_ISREG(st.st_mode)) return refuse(fd, EINVAL, out);
    if (uint64_t(st.st_size) > maxBytes) return refuse(fd, EFBIG, out);
    out->reserve(size_t(st.st_size));
    // A file that grows while it is read is still held to the cap.
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(fd, errno, out);
        if (n == 0) break;
        // out never exceeds maxBytes, so the subtraction cannot wrap: with a cap of 10 and 8 bytes
        // held, a block of 3 is refused.
        if (uint64_t(n) > maxBytes - out->size()) return refuse(fd, EFBIG, out);
        out->append(buf, size_t(n));
    }
    ::close(fd);
    return 0;
}

int LuWinOs() { return 10; }
