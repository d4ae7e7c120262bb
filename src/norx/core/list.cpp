/*
 * Keeps items of one fixed byte size side by side in a single block that grows on demand.
 * Appending is inserting at the end, and insertion asks reserve for room before it shifts
 * anything, so a failed allocation leaves the items as they were. Growth may move the block, which
 * ends pointers handed out earlier.
 */
#include "norx/list.h"

#include <cstring>
#include <string>

#include "norx/mem.h"
#include "norx/msg.h"

struct LuList {
    int kind;
    int itemSize;
    int grow;
    int flags;
    int count;
    int capacity;
    unsigned char* data;
};

namespace {
// Adds grow repeatedly until need fits: capacity 4, grow 3 and need 9 give 10. On failure data and
// capacity stay unchanged.
bool reserve(LuList* l, int need) {
    if (need <= l->capacity) return true;
    long cap = l->capacity;
    while (cap < need) cap += l->grow;
    void* p = l->data;
    if (LuMemResize(static_cast<size_t>(cap) * l->itemSize, &p) != 0) return false;
    l->data = static_cast<unsigned char*>(p);
    // Must run before capacity is updated, as the old value marks where the new room starts; slots
    // given up by a delete are not zeroed again.
    if (l->flags & 1)
        std::memset(l->data + static_cast<size_t>(l->capacity) * l->itemSize, 0,
                    static_cast<size_t>(cap - l->capacity) * l->itemSize);
    l->capacity = static_cast<int>(cap);
    return true;
}

unsigned char* at(const LuList* l, int k) { return l->data + static_cast<size_t>(k) * l->itemSize; }
}  // namespace

// A grow below 1 becomes 1, since the loop in reserve would otherwise never end.
LuList* LuListMk(int kind, int itemSize, int initial, int grow, int flags) {
    if (itemSize <= 0 || initial < 0) return nullptr;
    LuList* l = nullptr;
    if (LuMemAlloc(sizeof(LuList), &l) != 0) return nullptr;
    *l = LuList{kind, itemSize, grow > 0 ? grow : 1, flags, 0, 0, nullptr};
    if (initial > 0 && !reserve(l, initial)) {
        LuMemFree(&l);
        return nullptr;
    }
    return l;
}

void LuListFree(LuList** list) {
    if (!list || !*list) return;
    // The data block goes first, because its pointer lives in the struct freed next.
    LuMemFree(&(*list)->data);
    LuMemFree(list);
}

int LuListCount(const LuList* l) { return l ? l->count : 0; }
int LuListItemSize(const LuList* l) { return l ? l->itemSize : 0; }
int LuListKind(const LuList* l) { return l ? l->kind : 0; }

int LuListAdd(LuList* l, const void* item) { return l ? LuListIns(l, l->count, item) : 1; }

int LuListIns(LuList* l, int k, const void* item) {
    if (!l || k < 0 || k > l->count) return 1;
    if (!reserve(l, l->count + 1)) return 1;
    // Shifts the tail up one slot, with memmove because the ranges overlap: with count 5 and k 2,
    // items 2 to 4 move to 3 to 5.
    std::memmove(at(l, k + 1), at(l, k), static_cast<size_t>(l->count - k) * l->itemSize);
    if (item)
        std::memcpy(at(l, k), item, l->itemSize);
    else
        std::memset(at(l, k), 0, l->itemSize);
    ++l->count;
    return 0;
}

int LuListDel(LuList* l, int k) {
    if (!l || k < 0 || k >= l->count) return 1;
    std::memmove(at(l, k), at(l, k + 1), static_cast<size_t>(l->count - k - 1) * l->itemSize);
    --l->count;
    return 0;
}

int LuListGetPtr(const LuList* l, int k, void** item) {
    if (item) *item = nullptr;
    if (!l || !item || k < 0 || k >= l->count) return 1;
    *item = at(l, k);
    return 0;
}

int LuListGet(const LuList* l, int k, void* item) {
    if (!l || !item || k < 0 || k >= l->count) return 1;
    std::memcpy(item, at(l, k), l->itemSize);
    return 0;
}

int LuListSet(LuList* l, int k, const void* item) {
    if (!l || !item || k < 0 || k >= l->count) return 1;
    std::memcpy(at(l, k), item, l->itemSize);
    return 0;
}

void LuListReset(LuList* l) {
    if (l) l->count = 0;
}

int LuListCnvrtArr(const LuList* l, void** array, int* count) {
    if (array) *array = nullptr;
    if (count) *count = 0;
    if (!l || !array || !count) return 1;
    // An empty list succeeds with null and 0, so only the return value tells it from a failure.
    if (l->count == 0) return 0;
    size_t bytes = static_cast<size_t>(l->count) * l->itemSize;
    if (LuMemAlloc(bytes, array) != 0) return 1;
    std::memcpy(*array, l->data, bytes);
    *count = l->count;
    return 0;
}

int LuListSizeError(const LuList* l, int value) {
    std::string d = l ? "item size " + std::to_string(l->itemSize) + ", count " + std::to_string(l->count) +
                            ", asked " + std::to_string(value)
                      : std::string("no list");
    LuErrLogNum(LuToolsErrID(), 74, d.c_str());
    return 1;
}
