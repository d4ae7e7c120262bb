// Alert and message files: loading, lookup and release.
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "msg_internal.h"
#include "norx/msg.h"
#include "norx/path.h"

namespace {
// One loaded file, held in gFiles under its id. Loading the same name and kind again adds a
// reference instead of a second entry, and release erases the entry when refs reaches zero.
struct MsgFile {
    std::string name;
    std::string module;
    bool alert = false;
    std::map<int32_t, std::string> texts;
    int refs = 0;
};

std::mutex gMutex;
std::map<int32_t, MsgFile> gFiles;
// Ids start at 1, which leaves 0 free to mean "not loaded yet" in LuToolsErrID.
int32_t gNextId = 1;

// Cuts at the first dot: "Tools.ALERT" gives "Tools", and a name without a dot is returned whole.
std::string moduleOf(const std::string& name) {
    size_t k = name.find('.');
    return k == std::string::npos ? name : name.substr(0, k);
}

// Parses one line; true with num and text for a message line, false for a malformed one.
// Blank and comment lines are reported through `skip`.
bool parseLine(std::string line, bool* skip, int32_t* num, std::string* text) {
    *skip = false;
    // getline strips only the newline, so a file with CRLF endings would otherwise carry '\r' into
    // the text and make blank lines look malformed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos || line[b] == '#') {
        *skip = true;
        return true;
    }
    const char* first = line.data() + b;
    const char* last = line.data() + line.size();
    auto [p, ec] = std::from_chars(first, last, *num);
    // The number must be followed by a blank or the line's end: "12 Disk full" gives 12 and "Disk
    // full", "12" alone gives an empty text, and "12a" or a number too large for int32_t is
    // malformed.
    if (ec != std::errc() || (p != last && *p != ' ' && *p != '\t')) return false;
    while (p != last && (*p == ' ' || *p == '\t')) ++p;
    text->assign(p, last);
    while (!text->empty() && (text->back() == ' ' || text->back() == '\t')) text->pop_back();
    return true;
}

// Loads a file into the table (no reports); 0 and its id, or 1. Malformed line numbers go
// to bad.
int loadInto(const char* name, bool alert, int32_t* id, std::vector<int>* bad) {
    if (!name || !*name || !id) return 1;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        for (auto& [k, f] : gFiles) {
            // The kind is part of the match, so one name loaded both as alert and as message file
            // gets two entries with separate ids.
            if (f.name == name && f.alert == alert) {
                ++f.refs;
                *id = k;
                return 0;
            }
        }
    }
    char path[4096];
    // LuPathFindIn replaces the name in path with the full path it found. The lock has been
    // released by now because a failing lookup can log through LuToolsErrID, which may take the
    // same non-recursive mutex.
    if (norx::copyWhole(name, path, sizeof path) != 0 || !LuPathFindIn(path, sizeof path, "supp", 1)) return 1;
    std::ifstream in(path);
    if (!in) return 1;
    MsgFile f;
    f.name = name;
    f.module = moduleOf(name);
    f.alert = alert;
    f.refs = 1;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        bool skip;
        int32_t num;
        std::string text;
        if (!parseLine(line, &skip, &num, &text)) {
            bad->push_back(lineNo);
            continue;
        }
        // When a number occurs twice in the file, the later text wins.
        if (!skip) f.texts[num] = text;
    }
    // getline stops at the end of the file and on a read error alike; bad() tells them apart, so a
    // partly read file never enters the table.
    if (in.bad()) return 1;
    std::lock_guard<std::mutex> lock(gMutex);
    *id = gNextId++;
    gFiles[*id] = std::move(f);
    return 0;
}

void reportBad(const char* name, const std::vector<int>& bad) {
    for (int n : bad) {
        std::string d = std::string(name) + " line " + std::to_string(n);
        LuErrLogNum(LuToolsErrID(), 77, d.c_str());
    }
}

int load(const char* name, bool alert, int32_t* id) {
    std::vector<int> bad;
    int r = loadInto(name, alert, id, &bad);
    // Logging waits until loadInto has let go of gMutex, since LuToolsErrID may need it. A load
    // that merely adds a reference reads no lines and therefore reports none.
    if (r == 0) reportBad(name, bad);
    return r;
}

// Ignores unknown ids and ids of the other kind, so LuMsgFree cannot drop an alert file.
void release(int32_t id, bool alert) {
    std::lock_guard<std::mutex> lock(gMutex);
    auto it = gFiles.find(id);
    if (it == gFiles.end() || it->second.alert != alert) return;
    if (--it->second.refs <= 0) gFiles.erase(it);
}
}  // namespace

namespace norx {
int copyWhole(const char* src, char* dst, size_t size) {
    size_t n = std::strlen(src);
    if (n + 1 > size) return 1;
    std::memcpy(dst, src, n + 1);
    return 0;
}

// Copies both strings while the lock is held, so they outlive the entry. An unknown id gives
// module "?", while a known id with an unknown num still gives the real module name, with empty
// text.
bool messageInfo(int32_t id, int32_t num, std::string* module, std::string* text) {
    std::lock_guard<std::mutex> lock(gMutex);
    auto it = gFiles.find(id);
    if (it == gFiles.end()) {
        *module = "?";
        text->clear();
        return false;
    }
    *module = it->second.module;
    auto t = it->second.texts.find(num);
    if (t == it->second.texts.end()) {
        text->clear();
        return false;
    }
    *text = t->second;
    return true;
}
}  // namespace norx

int LuErrLoadFile(const char* name, int32_t* id) { return load(name, true, id); }
int LuMsgLoadFile(const char* name, int32_t* id) { return load(name, false, id); }

// Gives "" rather than null when nothing matches. Otherwise the pointer leads into the table's own
// string and lasts only until the file's last reference is released.
const char* LuMsg(int32_t id, int32_t num) {
    std::lock_guard<std::mutex> lock(gMutex);
    auto it = gFiles.find(id);
    if (it == gFiles.end()) return "";
    auto t = it->second.texts.find(num);
    return t == it->second.texts.end() ? "" : t->second.c_str();
}

// Gives up one reference taken by LuErrLoadFile; the result is 0 even for an unknown id.
int LuErrDisplay(int32_t errId) {
    release(errId, true);
    return 0;
}

int LuMsgFree(int32_t msgId) {
    release(msgId, false);
    return 0;
}

int32_t LuToolsErrID() {
    static int32_t id = 0;
    if (id) return id;
    std::vector<int> bad;
    int32_t got = 0;
    if (loadInto("Tools.ALERT", true, &got, &bad) != 0) {
        // Without its file the id still names the module, so that errors keep their origin.
        std::lock_guard<std::mutex> lock(gMutex);
        got = gNextId++;
        MsgFile f;
        f.name = "Tools.ALERT";
        f.module = "Tools";
        f.alert = true;
        f.refs = 1;
        gFiles[got] = std::move(f);
    }
    id = got;
    // The id must be stored before this call, because reportBad asks LuToolsErrID for it and would
    // otherwise start loading the same file again.
    reportBad("Tools.ALERT", bad);
    return id;
}
