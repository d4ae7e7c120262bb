/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target. open
 * picks the target and the way of writing, the caller writes through stream(), and commit closes
 * and renames; abandon is a commit that is told to fail. The two helpers at the end run that
 * sequence for a memory block and for a file copy. Failures are reported through errno, so it is
 * saved wherever cleanup calls could change it.
 */
#include "core/util/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "norx_core.h"

namespace {
// The mode a new file gets under the process's umask. Read where the system tells it, so
// that the umask is not changed, even for a moment, under other threads making files.
mode_t creationMode() {
    mode_t mask = 0;
    bool known = false;
    if (FILE* st = std::fopen("/proc/self/status", "r")) {
        char line[128];
        unsigned m = 0;
        while (!known && std::fgets(line, sizeof line, st))
            known = std::sscanf(line, "Umask: %o", &m) == 1;
        std::fclose(st);
        mask = static_cast<mode_t>(m);
    }
    if (!known) {
        // The umask can be read by this call only by setting it, so it is put back at once.
        mask = umask(0);
        umask(mask);
    }
    return 0666 & ~mask;
}
}  // namespace

bool ReplaceFile::open(const char* path, const char* mode) {
    abandon();
    if (!path || !*path || !mode) {
        errno = ENOENT;
        return false;
    }
    target_ = path;
    // A link is followed: the file it names is replaced, the link stays.
    struct stat st {};
    if (lstat(path, &st) == 0 && S_ISLNK(st.st_mode)) {
        char real[PATH_MAX];
        if (realpath(path, real)) target_ = real;
    }
    // stat follows links, so st now describes the file itself; its type, owner and mode are used
    // below.
    const bool exists = stat(target_.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        inPlace_ = true;
        f_ = LuFileOpen(target_.c_str(), mode);
        return f_ != nullptr;
    }
    const size_t slash = target_.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    std::vector<char> name(folder.begin(), folder.end());
    // The temporary file shares the target's folder because rename cannot cross file systems. For
    // out/plot.ps the pattern is out/.plot.ps.XXXXXX, and mkstemp writes the final letters into
    // the buffer, which must therefore be writable and end in a zero.
    const std::string tail = "." + base + ".XXXXXX";
    name.insert(name.end(), tail.begin(), tail.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        // A folder that takes no new file, while the file itself may still be written: the
        // old way, in place.
        if (errno != EACCES && errno != EPERM) return false;
        inPlace_ = true;
        f_ = LuFileOpen(target_.c_str(), mode);
        return f_ != nullptr;
    }
    temp_ = name.data();
    // mkstemp makes the file readable by its owner alone, so the old file's rights are carried
    // over. The owner is set before the mode because a change of owner can clear the set-user and
    // set-group bits. A refused change of owner is tolerated.
    if (exists) {
        (void)fchown(fd, st.st_uid, st.st_gid);
        fchmod(fd, st.st_mode & 07777);
    } else {
        fchmod(fd, creationMode());
    }
    f_ = fdopen(fd, mode);
    if (!f_) {
        const int e = errno;
        close(fd);
        unlink(temp_.c_str());
        temp_.clear();
        errno = e;
        return false;
    }
    return true;
}

// Once a file was open, it is closed on every path, so stream() is null afterwards and a second
// commit returns false.
bool ReplaceFile::commit(bool ok) {
    if (!f_) {
        if (ok) errno = EBADF;
        return false;
    }
    if (std::ferror(f_)) ok = false;
    // e keeps the first failure; later ones do not overwrite it. EIO stands in when the stream has
    // failed but errno is 0.
    int e = ok ? 0 : (errno ? errno : EIO);
    // Buffered data may reach the disk only at the flush or the close, so a full disk can show up
    // here after every fwrite has succeeded. The rename has to wait for both.
    if (std::fflush(f_) != 0 && ok) ok = false, e = errno;
    if (std::fclose(f_) != 0 && ok) ok = false, e = errno;
    f_ = nullptr;
    if (!inPlace_) {
        if (ok && std::rename(temp_.c_str(), target_.c_str()) != 0) ok = false, e = errno;
        if (!ok) unlink(temp_.c_str());
    }
    temp_.clear();
    inPlace_ = false;
    if (!ok) errno = e;
    return ok;
}

void ReplaceFile::abandon() {
    if (!f_) return;
    // This also runs from the destructor, where it must not disturb the errno a caller is about to
    // read.
    const int e = errno;
    commit(false);
    errno = e;
}

bool diWriteWhole(const char* path, const void* data, size_t n) {
    ReplaceFile f;
    if (!f.open(path, "wb")) return false;
    // With n at 0 the data pointer is not touched, and an empty file is put in place.
    return f.commit(n == 0 || std::fwrite(data, 1, n, f.stream()) == n);
}

bool diCopyWhole(const char* from, const char* path) {
    // The source is opened first, so a missing one leaves the target alone.
    FILE* in = from ? std::fopen(from, "rb") : nullptr;
    if (!in) return false;
    ReplaceFile f;
    bool ok = f.open(path, "wb");
    std::vector<char> buf(1 << 16);
    while (ok) {
        const size_t n = std::fread(buf.data(), 1, buf.size(), in);
        // A short read is not the end; only a read of 0 is, and ferror then tells a read error
        // from the end of the file.
        if (n == 0) {
            if (std::ferror(in)) ok = false, errno = EIO;
            break;
        }
        ok = std::fwrite(buf.data(), 1, n, f.stream()) == n;
    }
    std::fclose(in);
    // A failed open has left nothing to commit, and its errno should not become the EBADF that
    // commit sets.
    if (!f.isOpen()) return false;
    return f.commit(ok);
}
