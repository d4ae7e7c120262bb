/*
 * Wraps malloc, realloc and free behind calls that return 0 for success and 1 for failure and pass
 * the block through the caller's pointer. Allocating and resizing first consult a shared countdown
 * that can force a failure, set by LuMemFailAfter. A second shared counter follows the blocks
 * currently held; resizing an existing block leaves it alone.
 */
#include "norx/mem.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {
std::atomic<long> gBlocks{0};
std::atomic<long> gFailSkip{-1};

// True when the failure hook says this allocation must fail.
bool failNow() {
    long s = gFailSkip.load();
    if (s < 0) return false;
    if (s == 0) {
        gFailSkip = -1;
        return true;
    }
    gFailSkip = s - 1;
    return false;
}
}  // namespace

int LuMemAlloc(size_t size, void** out) {
    if (!out) return 1;
    *out = nullptr;
    if (failNow()) return 1;
    // One byte stands in for a zero size, as malloc(0) may return null and would look like a
    // failure.
    void* p = std::malloc(size ? size : 1);
    if (!p) return 1;
    ++gBlocks;
    *out = p;
    return 0;
}

int LuMemResize(size_t size, void** ptr) {
    if (!ptr) return 1;
    if (!*ptr) return LuMemAlloc(size, ptr);
    if (failNow()) return 1;
    void* p = std::realloc(*ptr, size ? size : 1);
    // A failed realloc leaves the old block valid, so *ptr still owns it.
    if (!p) return 1;
    *ptr = p;
    return 0;
}

void LuMemFree(void** ptr) {
    if (!ptr || !*ptr) return;
    std::free(*ptr);
    --gBlocks;
    *ptr = nullptr;
}

void LuMemCpy(void* dst, const void* src, size_t n) {
    if (n && dst && src) std::memmove(dst, src, n);
}

void LuMemZero(void* dst, size_t n) {
    if (n && dst) std::memset(dst, 0, n);
}

long LuMemBlockCount() { return gBlocks.load(); }

// A skip of 2 lets two calls through, fails the third and then switches the hook off.
void LuMemFailAfter(long skip) { gFailSkip = skip < 0 ? -1 : skip; }
