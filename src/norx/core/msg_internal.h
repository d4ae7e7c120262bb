// Lookups between the message files and the error log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace norx {
// Module name and message text of (id, num); false when either is unknown.
bool messageInfo(int32_t id, int32_t num, std::string* module, std::string* text);
// Copies src whole into dst; 1 when it does not fit.
int copyWhole(const char* src, char* dst, size_t size);
}  // namespace norx
