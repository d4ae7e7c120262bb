// What the fuzzers share: a check that stops the run with a message (an oracle beyond
// crashes), a scratch folder of the process, and writing an input to a file.
//
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
//       const std::string path = fuzz::scratch() + "/input";
//       fuzz::writeFile(path, data, size);
//       FUZZ_CHECK(readBack(path) == expected, "what went wrong");
//       return 0;
//   }
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(cond, what)                                                             \
    do {                                                                                   \
        if (!(cond)) {                                                                     \
            std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", __FILE__, __LINE__, #cond, what); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)

namespace fuzz {

// A folder of this process under the temporary folder, made on first use.
inline const std::string& scratch() {
    static const std::string dir = [] {
        const char* t = std::getenv("TMPDIR");
        std::string tmpl = std::string(t && *t ? t : "/tmp") + "/disp-fuzz-XXXXXX";
        if (!::mkdtemp(tmpl.data())) std::abort();
        return tmpl;
    }();
    return dir;
}

// Points the error log at a folder that cannot exist, so that a run writes no log file;
// scripts/fuzz.sh closes standard error during a run and shows it when replaying a finding.
inline void quietLog() { ::setenv("DISP_LOG", "/dev/null/disp-fuzz", 1); }

inline void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

// The input as text without zero bytes, at most max bytes.
inline std::string text(const uint8_t* data, size_t size, size_t max = 4096) {
    std::string s;
    for (size_t i = 0; i < size && s.size() < max; ++i)
        if (data[i]) s += char(data[i]);
    return s;
}

}  // namespace fuzz
