/*
 * Finds support files and takes path strings apart. A lookup cleans the requested name with
 * safeRelative, picks the folders to search from LuPathSupp, and accepts a hit only if findInside
 * shows that it resolves to a place inside the folder searched. The finders return 1 for found and
 * 0 for not found, whereas LuPathReal, LuPathDir and LuPathName return 0 for success. Results are
 * written whole or not at all, and backslashes in names count as slashes.
 */
#include "norx/path.h"

#include <dlfcn.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "norx/msg.h"
#include "norx/str.h"
#include "paths_internal.h"

#ifndef NORX_DATA_DIR
#define NORX_DATA_DIR "data"
#endif
#ifndef NORX_INSTALLED_DATA_DIR
// Relative to the folder that holds the library; dataFolder joins it to a "/" at compile time, so
// it has to be a string literal.
#define NORX_INSTALLED_DATA_DIR "../share/disp"
#endif

char LgPathTemp[1024] = "/tmp";

namespace {
std::string gSuppOverride;

// Runs when the binary is loaded, ahead of main. An unset, empty or overlong TMPDIR leaves "/tmp"
// in place.
__attribute__((constructor)) void initTempFolder() {
    const char* t = std::getenv("TMPDIR");
    if (!t || !*t) return;
    std::string s(t);
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    if (s.size() < sizeof LgPathTemp) std::memcpy(LgPathTemp, s.c_str(), s.size() + 1);
}

std::string withSlashes(const char* p) {
    std::string s(p ? p : "");
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

std::string trimSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// Writes text into buf when it fits whole; reports and fails otherwise.
int putWhole(const std::string& text, char* buf, size_t size) {
    // The terminator needs a byte too: a text of 9 characters fits a size of 10 but not 9. On
    // failure buf keeps its old content.
    if (!buf || text.size() + 1 > size) {
        LuErrLogNum(LuToolsErrID(), 76, text.c_str());
        return 0;
    }
    std::memcpy(buf, text.c_str(), text.size() + 1);
    return 1;
}

std::optional<std::string> findName(const char* name, const char* folder) {
    auto rel = norx::safeRelative(name);
    if (!rel) return std::nullopt;
    std::string sub;
    if (folder && *folder && !LuStrSame(folder, "supp")) {
        auto f = norx::safeRelative(folder);
        if (!f) return std::nullopt;
        sub = *f + "/";
    }
    auto folders = norx::supportFolders();
    if (!sub.empty() || !folder || !*folder) {
        for (const auto& base : folders)
            if (auto hit = norx::findInside(base, sub + *rel)) return hit;
        return std::nullopt;
    }
    return norx::findInside(folders.front(), *rel);  // "supp": the supp folder alone
}
}  // namespace

namespace norx {
// For example "a\.\b//c" becomes "a/b/c". A ".." part is refused even where the path would stay
// inside, as in "a/../b".
std::optional<std::string> safeRelative(const char* name) {
    std::string s = withSlashes(name);
    if (s.empty() || s[0] == '/') return std::nullopt;
    if (s.size() >= 2 && s[1] == ':') return std::nullopt;  // a drive letter
    std::string out;
    size_t i = 0;
    while (i <= s.size()) {
        size_t j = s.find('/', i);
        if (j == std::string::npos) j = s.size();
        std::string part = s.substr(i, j - i);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        i = j + 1;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

// The supp folder must come first, as findName uses front() for it. "/opt/disp/supp" also yields
// "/opt/disp"; a folder with no slash, or only a leading one, has no parent added.
std::vector<std::string> supportFolders() {
    std::string supp = LuPathSupp();
    std::vector<std::string> v{supp};
    size_t k = supp.rfind('/');
    if (k != std::string::npos && k > 0) v.push_back(supp.substr(0, k));
    return v;
}

std::optional<std::string> findInside(const std::string& folder, const std::string& rel) {
    std::string cand = folder + "/" + rel;
    struct stat st;
    if (::stat(cand.c_str(), &st) != 0) return std::nullopt;
    char realFolder[PATH_MAX], realCand[PATH_MAX];
    // Both sides are resolved so that symbolic links are followed before comparing; a link inside
    // the folder that leads out of it is refused.
    if (!::realpath(folder.c_str(), realFolder) || !::realpath(cand.c_str(), realCand)) return std::nullopt;
    std::string f(realFolder), c(realCand);
    // The character after the prefix must be a slash, or "/data/supp2/x" would pass as lying
    // inside "/data/supp". The size test also rejects the folder itself and keeps the index in
    // range.
    if (c.size() <= f.size() || c.compare(0, f.size(), f) != 0 || (f != "/" && c[f.size()] != '/'))
        return std::nullopt;
    return c;
}

bool makeFolders(const std::string& folder) {
    if (folder.empty()) return false;
    std::string cur;
    size_t i = 0;
    while (i <= folder.size()) {
        size_t j = folder.find('/', i);
        if (j == std::string::npos) j = folder.size();
        cur = folder.substr(0, j);
        // The result is ignored because a parent that already exists makes mkdir fail; the stat
        // after the loop decides. For "/a/b" the steps are "/a", then "/a/b".
        if (!cur.empty()) ::mkdir(cur.c_str(), 0777);
        i = j + 1;
    }
    struct stat st;
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The data folder: an installed library's own (found from the folder this library was
// loaded from), else the build tree's.
const std::string& dataFolder() {
    // Worked out once, on first use, and kept for the life of the process.
    static const std::string folder = [] {
        Dl_info info{};
        // dladdr maps the address of a function in this library to the file it was loaded from.
        if (::dladdr(reinterpret_cast<void*>(&LuPathSupp), &info) && info.dli_fname) {
            std::string lib(info.dli_fname);
            const size_t k = lib.rfind('/');
            if (k != std::string::npos) {
                const std::string installed = lib.substr(0, k) + "/" NORX_INSTALLED_DATA_DIR;
                struct stat st;
                if (::stat((installed + "/supp").c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return installed;
            }
        }
        return std::string(NORX_DATA_DIR);
    }();
    return folder;
}

std::string homeFolder() {
    const char* h = std::getenv("HOME");
    return h ? std::string(h) : std::string();
}
}  // namespace norx

// The override comes first, then DISP_SUPP, then the data folder, and the choice is made anew at
// each call. The pointer refers to a shared string that the next call may change, so copy it if it
// must last.
const char* LuPathSupp() {
    static std::string current;
    if (!gSuppOverride.empty()) {
        current = gSuppOverride;
    } else {
        const char* e = std::getenv("DISP_SUPP");
        const std::string supp = e && *e ? std::string(e) : norx::dataFolder() + "/supp";
        current = trimSlash(withSlashes(supp.c_str()));
    }
    return current.c_str();
}

// Null or an empty string removes the override.
void LuPathSetSupp(const char* folder) { gSuppOverride = folder ? trimSlash(withSlashes(folder)) : std::string(); }

// name is both input and output: the full path replaces it on success, and it stays as it was on
// failure.
int LuPathFind(char* name, size_t size) {
    if (!name) return 0;
    auto hit = findName(name, nullptr);
    return hit ? putWhole(*hit, name, size) : 0;
}

int DmPathFind(char* name, size_t size) { return LuPathFind(name, size); }

// A null folder means the supp folder alone here, while an empty one searches each support folder.
// With fullPath zero the call only tells whether the file exists and leaves name alone.
int LuPathFindIn(char* name, size_t size, const char* folder, int fullPath) {
    if (!name) return 0;
    auto hit = findName(name, folder ? folder : "supp");
    if (!hit) return 0;
    return fullPath ? putWhole(*hit, name, size) : 1;
}

int DmFileFind(const char* name, char* path, size_t size) {
    if (path && size) path[0] = 0;
    auto hit = findName(name, nullptr);
    return hit ? putWhole(*hit, path, size) : 0;
}

// Works on the text alone: the path need not exist and symbolic links are not followed. From
// "/home/u", "../x/./y" becomes "/home/x/y".
int LuPathReal(int, const char* in, char* out, size_t size) {
    if (!in || !out) return 1;
    std::string s = withSlashes(in);
    if (s.empty() || s[0] != '/') {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd)) return 1;
        s = std::string(cwd) + "/" + s;
    }
    std::vector<std::string> parts;
    size_t i = 0;
    while (i <= s.size()) {
        size_t j = s.find('/', i);
        if (j == std::string::npos) j = s.size();
        std::string part = s.substr(i, j - i);
        if (part == "..") {
            // A ".." at the root has nothing to remove and is dropped, so "/../a" gives "/a".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = j + 1;
    }
    std::string r;
    for (const auto& p : parts) r += "/" + p;
    if (r.empty()) r = "/";
    if (r.size() + 1 > size) return 1;
    std::memcpy(out, r.c_str(), r.size() + 1);
    return 0;
}

// "/a/b" gives "/a", "/a" gives "/", and a name without a slash gives an empty string.
int LuPathDir(const char* path, char* out, size_t size) {
    if (!path || !out) return 1;
    std::string s = withSlashes(path);
    size_t k = s.rfind('/');
    std::string d = k == std::string::npos ? std::string() : (k == 0 ? std::string("/") : s.substr(0, k));
    if (d.size() + 1 > size) return 1;
    std::memcpy(out, d.c_str(), d.size() + 1);
    return 0;
}

// A path that ends in a slash gives an empty name.
int LuPathName(const char* path, char* out, size_t size) {
    if (!path || !out) return 1;
    std::string s = withSlashes(path);
    size_t k = s.rfind('/');
    std::string n = k == std::string::npos ? s : s.substr(k + 1);
    if (n.size() + 1 > size) return 1;
    std::memcpy(out, n.c_str(), n.size() + 1);
    return 0;
}
