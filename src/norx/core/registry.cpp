// The registry store: one text file of (root, key, name, value) lines.
#include "norx/registry.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <tuple>

#include "paths_internal.h"

char LgCompanyId[64] = "Norx";

namespace {
using Key = std::tuple<int, std::string, std::string>;
std::string gFileOverride;

std::string storePath() {
    if (!gFileOverride.empty()) return gFileOverride;
    const char* e = std::getenv("DISP_REGISTRY");
    if (e && *e) return e;
    std::string home = norx::homeFolder();
    return home.empty() ? std::string() : home + "/.config/disp/registry";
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

std::map<Key, std::string> readStore(const std::string& path) {
    std::map<Key, std::string> m;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        size_t a = line.find('\t');
        size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        size_t c = b == std::string::npos ? b : line.find('\t', b + 1);
        if (c == std::string::npos) continue;  // not a line of ours: skipped
        int root = std::atoi(line.substr(0, a).c_str());
        m[Key{root, unescape(line.substr(a + 1, b - a - 1)), unescape(line.substr(b + 1, c - b - 1))}] =
            unescape(line.substr(c + 1));
    }
    return m;
}
}  // namespace

int LuRegistrySet(int root, const char* keyPath, const char* valueName, const char* value) {
    if (!keyPath || !valueName || !value) return 1;
    std::string path = storePath();
    if (path.empty()) return 1;
    auto m = readStore(path);
    m[Key{root, keyPath, valueName}] = value;
    size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) norx::makeFolders(path.substr(0, slash));
    // Written to a side file and moved over the store, so a failed write loses nothing.
    std::string tmp = path + ".new" + std::to_string(::getpid());
    FILE* f = std::fopen(tmp.c_str(), "w");
    if (!f) return 1;
    bool ok = true;
    for (const auto& [k, v] : m)
        ok = ok && std::fprintf(f, "%d\t%s\t%s\t%s\n", std::get<0>(k), escape(std::get<1>(k)).c_str(),
                                escape(std::get<2>(k)).c_str(), escape(v).c_str()) >= 0;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}

int LuRegistryGet(int root, const char* keyPath, const char* valueName, char* buf, size_t size) {
    if (buf && size) buf[0] = 0;
    if (!keyPath || !valueName || !buf) return 1;
    std::string path = storePath();
    if (path.empty()) return 1;
    auto m = readStore(path);
    auto it = m.find(Key{root, keyPath, valueName});
    if (it == m.end() || it->second.size() + 1 > size) return 1;
    std::memcpy(buf, it->second.c_str(), it->second.size() + 1);
    return 0;
}

void LuRegistrySetFile(const char* path) { gFileOverride = path ? path : ""; }
