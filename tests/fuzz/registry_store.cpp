// The registry store: any store file is read without a crash; a value written reads back,
// and every line of the store that is not the entry written survives the write unchanged.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "norx_core.h"

namespace {

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> v;
    std::string l;
    while (std::getline(in, l)) v.push_back(l);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string store = [] {
        dispfuzz::quietLog();
        const std::string p = dispfuzz::scratch() + "/store";
        LuRegistrySetFile(p.c_str());
        return p;
    }();
    // The input's first line (up to 3 parts split at '|') names the entry written; the rest
    // is the store as found.
    const std::string in(reinterpret_cast<const char*>(data), size);
    const size_t nl = in.find('\n');
    const std::string head = in.substr(0, nl);
    const std::string body = nl == std::string::npos ? std::string() : in.substr(nl + 1);
    dispfuzz::writeFile(store, reinterpret_cast<const uint8_t*>(body.data()), body.size());
    std::string parts[3] = {"Software\\Fuzz", "Name", "value"};
    for (size_t i = 0, at = 0; i < 3 && at <= head.size(); ++i) {
        const size_t bar = head.find('|', at);
        std::string p = head.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        p.erase(std::remove(p.begin(), p.end(), '\0'), p.end());
        if (!p.empty() || i == 2) parts[i] = p;
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    const std::vector<std::string> before = linesOf(store);
    FUZZ_CHECK(LuRegistrySet(0, parts[0].c_str(), parts[1].c_str(), parts[2].c_str()) == 0, "a write failed");
    std::vector<char> buf(parts[2].size() + 1);
    FUZZ_CHECK(LuRegistryGet(0, parts[0].c_str(), parts[1].c_str(), buf.data(), buf.size()) == 0, "not read back");
    FUZZ_CHECK(parts[2] == buf.data(), "read back another value");
    // Lines of the old store are kept in order; only lines of the entry written may change.
    const std::vector<std::string> after = linesOf(store);
    FUZZ_CHECK(after.size() >= before.size(), "lines were dropped");
    const std::string entryPrefix = "0\t";
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        FUZZ_CHECK(after[i].rfind(entryPrefix, 0) == 0, "a line other than the entry changed");
    }
    LuErrLogClear();
    return 0;
}
