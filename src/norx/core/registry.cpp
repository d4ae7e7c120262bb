// The registry store: one text file of (root, key, name, value) lines.
#include "norx/registry.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "norx/file.h"
#include "norx/msg.h"
#include "paths_internal.h"

char LgCompanyId[64] = "Norx";

namespace {
// Far more than any store of settings.
constexpr uint64_t kMaxStore = uint64_t(16) << 20;
std::string gFileOverride;
// Writers of one process take turns; other processes are held off by the lock file.
std::mutex gMutex;

std::string storePath() {
    if (!gFileOverride.empty()) return gFileOverride;
    const char* e = std::getenv("DISP_REGISTRY");
    if (e && *e) return e;
    std::string home = norx::homeFolder();
    return home.empty() ? std::string() : home + "/.config/disp/registry";
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file the store's name stands for: a symbolic link is followed to its target, so
// writing replaces the target and leaves the link in place. Empty when a link cannot be
// followed (a loop, or a target that is no file name).
std::string resolveStore(const std::string& path) {
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(p.c_str(), buf, sizeof buf - 1);
        if (n <= 0) return {};
        buf[n] = 0;
        p = buf[0] == '/' ? std::string(buf) : folderOf(p) + "/" + buf;
    }
    return {};
}

std::string escape(const std::string& s) {
    std::string o;
    for (char c : s) {
        if (c == '\\') o += "\\\\";
        else if (c == '\t') o += "\\t";
        else if (c == '\n') o += "\\n";
        else if (c == '\r') o += "\\r";
        else o += c;
    }
    return o;
}

std::string unescape(const std::string& s) {
    std::string o;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            o += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            o += s[i];
        }
    }
    return o;
}

// One line of the store. Lines that are not entries (another program's, a root that is no
// number) are kept as they stand and written back unchanged.
struct Line {
    std::string raw;
    bool entry = false;
    int root = 0;
    std::string key, name, value;
};

bool parseRoot(const std::string& s, int* root) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, *root);
    return !s.empty() && r.ec == std::errc() && r.ptr == end;
}

Line parseLine(const std::string& raw) {
    Line l;
    l.raw = raw;
    const size_t a = raw.find('\t');
    const size_t b = a == std::string::npos ? a : raw.find('\t', a + 1);
    const size_t c = b == std::string::npos ? b : raw.find('\t', b + 1);
    if (c == std::string::npos || !parseRoot(raw.substr(0, a), &l.root)) return l;
    l.entry = true;
    l.key = unescape(raw.substr(a + 1, b - a - 1));
    l.name = unescape(raw.substr(b + 1, c - b - 1));
    l.value = unescape(raw.substr(c + 1));
    return l;
}

// Error 80 with what failed, the file and errno's text.
void logFailure(const char* what, const std::string& path) {
    const std::string detail = std::string(what) + " " + path;
    LuErrLogSys(LuToolsErrID(), 80, detail.c_str());
}

// The store's lines, none when there is no store yet; false (logged) when something is there
// that cannot be read (no regular file, larger than the cap), which is then left alone.
bool readStore(const std::string& path, std::vector<Line>* lines) {
    lines->clear();
    std::string text;
    if (LuFileReadAll(path.c_str(), kMaxStore, &text) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return true;
        logFailure(errno == EINVAL ? "no regular file:" : "not read:", path);
        return false;
    }
    size_t at = 0;
    while (at < text.size()) {
        const size_t nl = text.find('\n', at);
        const size_t end = nl == std::string::npos ? text.size() : nl;
        lines->push_back(parseLine(text.substr(at, end - at)));
        at = end + 1;
    }
    return true;
}

bool same(const Line& l, int root, const char* key, const char* name) {
    return l.entry && l.root == root && l.key == key && l.name == name;
}

std::string entryText(int root, const std::string& key, const std::string& name, const std::string& value) {
    return std::to_string(root) + "\t" + escape(key) + "\t" + escape(name) + "\t" + escape(value);
}

bool writeAll(int fd, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        const ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Writes the lines to a file of its own beside the store, flushed to disk, then moves it over
// the store and flushes the folder: a reader sees the old store or the new one, never a part.
bool replaceStore(const std::string& path, const std::vector<Line>& lines) {
    std::string text;
    for (const Line& l : lines) text += l.raw + "\n";
    std::string tmp = path + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        logFailure("no file beside", path);
        return false;
    }
    struct stat st;
    const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        logFailure("not replaced:", path);
        std::remove(tmp.c_str());
        return false;
    }
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// An exclusive lock on the lock file beside the store for the life of the object.
class StoreLock {
public:
    explicit StoreLock(const std::string& store) {
        const std::string path = store + ".lock";
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) {
            logFailure("lock file not opened:", path);
            return;
        }
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                logFailure("not locked:", path);
                ::close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~StoreLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
}  // namespace

int LuRegistrySet(int root, const char* keyPath, const char* valueName, const char* value) {
    if (!keyPath || !valueName || !value) return 1;
    const std::string name = storePath();
    if (name.empty()) return 1;
    const std::string path = resolveStore(name);
    if (path.empty()) {
        errno = ELOOP;
        logFailure("link not followed:", name);
        return 1;
    }
    norx::makeFolders(folderOf(path));
    std::lock_guard<std::mutex> inProcess(gMutex);
    StoreLock lock(path);
    if (!lock.held()) return 1;
    std::vector<Line> lines;
    if (!readStore(path, &lines)) return 1;
    const std::string text = entryText(root, keyPath, valueName, value);
    bool found = false;
    for (Line& l : lines)
        if (same(l, root, keyPath, valueName)) {
            l.raw = text;
            found = true;
        }
    if (!found) lines.push_back(parseLine(text));
    return replaceStore(path, lines) ? 0 : 1;
}

int LuRegistryGet(int root, const char* keyPath, const char* valueName, char* buf, size_t size) {
    if (buf && size) buf[0] = 0;
    if (!keyPath || !valueName || !buf) return 1;
    std::string path = storePath();
    if (path.empty()) return 1;
    std::vector<Line> lines;
    if (!readStore(path, &lines)) return 1;
    const Line* hit = nullptr;
    for (const Line& l : lines)
        if (same(l, root, keyPath, valueName)) hit = &l;   // the last line of a key counts
    if (!hit || hit->value.size() + 1 > size) return 1;
    std::memcpy(buf, hit->value.c_str(), hit->value.size() + 1);
    return 0;
}

void LuRegistrySetFile(const char* path) {
    std::lock_guard<std::mutex> lock(gMutex);
    gFileOverride = path ? path : "";
}
