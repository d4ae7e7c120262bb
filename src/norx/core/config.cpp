// Configuration keys from the configuration file, with in-memory settings on top.
#include "norx/config.h"

#include <strings.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "norx/msg.h"
#include "paths_internal.h"

namespace {
// Guards the four variables below.
std::recursive_mutex gMutex;
bool gLoaded = false;
std::map<std::string, std::string> gFile;
// Settings made in memory, which win over the file. An entry without a value hides the file's
// value, so the key reads as not set.
std::map<std::string, std::optional<std::string>> gSet;
std::set<std::string> gReported;

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string configPath() {
    const char* e = std::getenv("DISP_CONFIG");
    // A variable that is set but empty counts as not set, and the home folder is used.
    if (e && *e) return e;
    std::string home = norx::homeFolder();
    return home.empty() ? std::string() : home + "/.config/disp/disp.cfg";
}

bool goodKey(const std::string& k) {
    // A key needs at least one character after the prefix, so "Lu." alone is refused.
    if (k.size() <= 3 || k.compare(0, 3, "Lu.") != 0) return false;
    for (char c : k)
        if (c == ' ' || c == '\t') return false;
    return true;
}

void load() {
    if (gLoaded) return;
    // Set before the file is opened, so a missing file is not looked for again on each lookup;
    // LuConfigReload allows another try.
    gLoaded = true;
    gFile.clear();
    std::string path = configPath();
    if (path.empty()) return;
    std::ifstream in(path);
    if (!in) return;
    std::string line;
    int n = 0;
    std::vector<int> bad;
    while (std::getline(in, line)) {
        ++n;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        size_t eq = t.find('=');
        // A line without an equals sign gets an empty key, which goodKey refuses, so it is
        // reported with the other bad lines.
        std::string key = eq == std::string::npos ? std::string() : trim(t.substr(0, eq));
        if (!goodKey(key)) {
            bad.push_back(n);
            continue;
        }
        // Only the first equals sign separates: "Lu.A = b=c" gives the value "b=c".
        std::string value = trim(t.substr(eq + 1));
        // The quotes come off after trimming, so blanks inside them are kept. The length test
        // keeps a lone quote character from being taken for a pair.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // When a key occurs twice, the later line wins.
        gFile[key] = value;
    }
    for (int b : bad) {
        std::string d = path + " line " + std::to_string(b);
        LuErrLogNum(LuToolsErrID(), 78, d.c_str());
    }
}

std::optional<std::string> lookup(const char* key) {
    if (!key) return std::nullopt;
    std::lock_guard<std::recursive_mutex> lock(gMutex);
    load();
    auto s = gSet.find(key);
    // Returned even when it holds no value; going on to the file would bring a hidden key back.
    if (s != gSet.end()) return s->second;
    auto f = gFile.find(key);
    if (f != gFile.end()) return f->second;
    return std::nullopt;
}

// An unusable value is reported once per key (until the next reload).
void reportBad(const char* key, const std::string& value) {
    {
        std::lock_guard<std::recursive_mutex> lock(gMutex);
        // insert tells whether the key is new, so test and mark are one step under the lock. The
        // block ends before the logging, which runs without this function's lock.
        if (!gReported.insert(key).second) return;
    }
    std::string d = std::string(key) + " = " + value;
    LuErrLogNum(LuToolsErrID(), 79, d.c_str());
}

template <class T>
bool parseWhole(const std::string& s, T* out) {
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // std::from_chars doesn't accept a leading plus sign, so it is stepped over here.
    if (b != e && *b == '+') ++b;
    if (b == e) return false;
    auto [p, ec] = std::from_chars(b, e, *out);
    // The whole text must be used up: "12" passes, "12px" does not.
    return ec == std::errc() && p == e;
}

std::vector<std::string> splitAny(const std::string& s, const char* seps) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i <= s.size()) {
        size_t j = s.find_first_of(seps, i);
        if (j == std::string::npos) j = s.size();
        std::string w = trim(s.substr(i, j - i));
        // Empty pieces are dropped, so a comma followed by a blank counts as one separator: "255,
        // 128 0" gives three parts.
        if (!w.empty()) out.push_back(w);
        i = j + 1;
    }
    return out;
}
}  // namespace

int LuConfigOpt(const char* key, const char* words) {
    auto v = lookup(key);
    if (!v) return 0;
    std::string list = words ? words : "";
    int index = 0;
    size_t i = 0;
    while (i <= list.size()) {
        size_t j = list.find(',', i);
        if (j == std::string::npos) j = list.size();
        // Positions count from 1, which leaves 0 for a key that is not set or matches no word.
        // With the words "off,low,high" the value "Low" gives 2, as case is ignored.
        ++index;
        if (strcasecmp(trim(list.substr(i, j - i)).c_str(), v->c_str()) == 0) return index;
        i = j + 1;
    }
    reportBad(key, *v);
    return 0;
}

// Returns 0 on success and 1 when the key is not set or unusable. On 1, *out is untouched, so a
// caller can put its default there first.
int LuConfigYesOrNo(const char* key, int32_t* out) {
    auto v = lookup(key);
    if (!v) return 1;
    static const char* yes[] = {"yes", "true", "on", "1"};
    static const char* no[] = {"no", "false", "off", "0"};
    for (const char* w : yes)
        if (strcasecmp(v->c_str(), w) == 0) {
            if (out) *out = 1;
            return 0;
        }
    for (const char* w : no)
        if (strcasecmp(v->c_str(), w) == 0) {
            if (out) *out = 0;
            return 0;
        }
    reportBad(key, *v);
    return 1;
}

int LuConfigYes(const char* key) {
    int32_t v = 0;
    // The sense is the other way round from LuConfigYesOrNo: 1 means a clear yes, and a missing or
    // bad value counts as no.
    return LuConfigYesOrNo(key, &v) == 0 && v == 1;
}

int LuConfigInt(const char* key, int32_t* out) {
    auto v = lookup(key);
    if (!v) return 1;
    int32_t n;
    if (!parseWhole(*v, &n)) {
        reportBad(key, *v);
        return 1;
    }
    if (out) *out = n;
    return 0;
}

int LuConfigVal(const char* key, double* out) {
    auto v = lookup(key);
    if (!v) return 1;
    double d;
    // std::from_chars reads "inf" and "nan" as numbers, so they have to be refused separately.
    if (!parseWhole(*v, &d) || !std::isfinite(d)) {
        reportBad(key, *v);
        return 1;
    }
    if (out) *out = d;
    return 0;
}

int LuConfigRGB(const char* key, int32_t* r, int32_t* g, int32_t* b) {
    auto v = lookup(key);
    if (!v) return 1;
    auto parts = splitAny(*v, ", \t");
    int32_t c[3];
    bool ok = parts.size() == 3;
    // Stops at the first part that is no number from 0 to 255. The outputs are written only after
    // all three have passed, so a bad value changes none of them.
    for (size_t i = 0; ok && i < 3; ++i) ok = parseWhole(parts[i], &c[i]) && c[i] >= 0 && c[i] <= 255;
    if (!ok) {
        reportBad(key, *v);
        return 1;
    }
    if (r) *r = c[0];
    if (g) *g = c[1];
    if (b) *b = c[2];
    return 0;
}

uint8_t LuConfigColor(const char* key, uint8_t fallback) {
    auto v = lookup(key);
    if (!v) return fallback;
    int32_t n;
    if (!parseWhole(*v, &n) || n < 0 || n > 47) {
        reportBad(key, *v);
        return fallback;
    }
    return static_cast<uint8_t>(n);
}

int LuConfigString(const char* key, size_t capacity, char* buf) {
    // Emptied first, so that after any failure the caller's buffer holds an empty string.
    if (buf && capacity) buf[0] = 0;
    auto v = lookup(key);
    if (!v) return 1;
    // One byte goes to the terminator: a buffer of 8 takes at most 7 characters. A longer value is
    // reported, not cut short.
    if (!buf || v->size() + 1 > capacity) {
        reportBad(key, *v);
        return 1;
    }
    std::memcpy(buf, v->c_str(), v->size() + 1);
    return 0;
}

void LuConfigSet(const char* key, const char* value) {
    if (!key) return;
    std::lock_guard<std::recursive_mutex> lock(gMutex);
    gSet[key] = value ? std::optional<std::string>(value) : std::nullopt;
    // Forgetting the earlier report lets a new bad value for this key be reported too.
    gReported.erase(key);
}

void LuConfigReload() {
    std::lock_guard<std::recursive_mutex> lock(gMutex);
    // The file's entries stay until the next lookup, when load clears and reads them again. The
    // in-memory settings are dropped at once.
    gLoaded = false;
    gSet.clear();
    gReported.clear();
}
