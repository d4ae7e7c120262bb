// UTF-8 to UTF-16: the measured length is what a conversion writes, a destination one unit
// short is refused without a write past its end (the buffers are sized exactly, so the
// address checker sees any), and surrogate pairs decode into the supplementary planes.
#include <cstring>
#include <memory>
#include <string>

#include "disp/tess.h"
#include "fuzz_support.h"
#include "norx_core.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (dispfuzz::quietLog(), true);
    (void)quiet;
    if (size > 65536) return 0;
    const char* src = reinterpret_cast<const char*>(data);
    const int n = static_cast<int>(size);
    const int need = LuMultiByteToWideChar(src, n, nullptr, 0);
    FUZZ_CHECK(need >= 0 && need <= 2 * n, "measured more than two units a byte");
    if (need > 0) {
        std::unique_ptr<char16_t[]> exact(new char16_t[size_t(need)]);
        FUZZ_CHECK(LuMultiByteToWideChar(src, n, exact.get(), need) == need, "wrote other than it measured");
        std::unique_ptr<char16_t[]> shorter(new char16_t[size_t(need - 1 > 0 ? need - 1 : 1)]);
        if (need > 1) FUZZ_CHECK(LuMultiByteToWideChar(src, n, shorter.get(), need - 1) == 0, "a short destination");
        for (int i = 0; i + 1 < need; ++i) {
            uint32_t cp = 0;
            if (LuSurrogateToUTF32(exact[size_t(i)], exact[size_t(i) + 1], &cp))
                FUZZ_CHECK(cp >= 0x10000 && cp <= 0x10FFFF, "a pair outside the supplementary planes");
        }
    }
    // Zero-terminated: the terminator is counted and written.
    const std::string z(src, size);
    const int needZ = LuMultiByteToWideChar(z.c_str(), -1, nullptr, 0);
    FUZZ_CHECK(needZ >= 1, "the terminator was not counted");
    std::unique_ptr<char16_t[]> zbuf(new char16_t[size_t(needZ)]);
    FUZZ_CHECK(LuMultiByteToWideChar(z.c_str(), -1, zbuf.get(), needZ) == needZ, "zero-terminated");
    FUZZ_CHECK(zbuf[size_t(needZ) - 1] == 0, "no terminator written");
    // A checked copy never cuts: it fits whole or fails.
    const size_t cap = size % 64;
    std::unique_ptr<char[]> out(new char[cap + 1]);
    if (LuStrToUTF8(z.c_str(), out.get(), cap + 1) == 0) FUZZ_CHECK(std::strcmp(out.get(), z.c_str()) == 0, "copy");
    // Lines: every line is zero-terminated and holds no line feed.
    i32 count = 0;
    char16_t** lines = nullptr;
    if (drStringToUTF16(z.c_str(), &count, &lines) == 0) {
        for (i32 i = 0; i < count; ++i) {
            for (const char16_t* p = lines[i]; *p; ++p) FUZZ_CHECK(*p != u'\n', "a line feed inside a line");
            LuMemFree(&lines[i]);
        }
        LuMemFree(&lines);
    }
    return 0;
}
