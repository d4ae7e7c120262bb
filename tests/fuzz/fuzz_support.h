// What the fuzz targets share: a scratch folder of the process, an error log that writes no
// file, the display module's alert file and a support folder of their own into which each
// input is written, the error-log check of the loaders, and a check that stops the run with
// a message (an oracle beyond crashes).
//
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
//       dispfuzz::start();
//       const char* name = dispfuzz::writeInput(data, size);
//       FUZZ_CHECK(load(name) == 0, "a readable file did not load");
//       return 0;
//   }
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(cond, what)                                                                     \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stdout, "%s:%d: check failed: %s (%s)\n", __FILE__, __LINE__, #cond, what); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace dispfuzz {

// A folder of this process under /tmp, made on first use and removed at exit.
const std::string& scratch();
// Sends the error log's file nowhere (it would grow with every input); the entries kept in
// memory stay, for the checks.
void quietLog();
// quietLog, the alert and message files loaded once, and the fuzzer's own support folder made
// current.
void start();
// Writes the input as the support file "input" and returns its name.
const char* writeInput(const uint8_t* data, size_t size);
// Aborts when a load's answer and the error log disagree: 1 must have logged an error,
// 0 must not. `before` is the log's count taken before the load.
void checkLoad(int result, size_t before, const char* what);

void writeFile(const std::string& path, const uint8_t* data, size_t size);
// The input as text without zero bytes, at most max bytes.
std::string text(const uint8_t* data, size_t size, size_t max = 4096);

}  // namespace dispfuzz
