// Raw memory blocks. Blocks handed between libraries are always released with LuMemFree.
#pragma once

#include <cstddef>

// Allocates size bytes (at least one) into *out. Returns 0 on success; on failure returns 1
// and sets *out to null.
int LuMemAlloc(size_t size, void** out);
template <class T>
inline int LuMemAlloc(size_t size, T** out) {
    void* p = nullptr;
    int r = LuMemAlloc(size, &p);
    *out = static_cast<T*>(p);
    return r;
}

// Resizes the block *ptr to size bytes, keeping its contents; a null *ptr allocates.
// On failure returns 1 and leaves the old block in place.
int LuMemResize(size_t size, void** ptr);
template <class T>
inline int LuMemResize(size_t size, T** ptr) {
    void* p = *ptr;
    int r = LuMemResize(size, &p);
    *ptr = static_cast<T*>(p);
    return r;
}

// Releases the block *ptr (null is fine) and clears the pointer, so that a released
// buffer reads as empty to its owner.
void LuMemFree(void** ptr);
template <class T>
inline void LuMemFree(T** ptr) {
    void* p = *ptr;
    LuMemFree(&p);
    *ptr = nullptr;
}

void LuMemCpy(void* dst, const void* src, size_t n);
void LuMemZero(void* dst, size_t n);

// For tests: the number of blocks allocated and not yet released.
long LuMemBlockCount();
// For tests: makes the allocation that comes after `skip` further successful ones fail
// (LuMemAlloc and LuMemResize both count); a negative skip switches the failure off.
void LuMemFailAfter(long skip);
