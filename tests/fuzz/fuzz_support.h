// What the fuzz targets share: the display module's alert file, a support folder of their
// own into which each input is written, and the error-log check of the loaders.
#pragma once
#include <cstddef>
#include <cstdint>

namespace dispfuzz {

// Loads the alert and message files once and makes the fuzzer's own support folder current.
void start();
// Writes the input as the support file "input" and returns its name.
const char* writeInput(const uint8_t* data, size_t size);
// Aborts when a load's answer and the error log disagree: 1 must have logged an error,
// 0 must not. `before` is the log's count taken before the load.
void checkLoad(int result, size_t before, const char* what);

}  // namespace dispfuzz
