// Growable lists of fixed-size items.
#pragma once

#include <cstddef>

struct LuList;

// Makes a list of items of itemSize bytes, with room for `initial` items, growing by `grow`
// items when full. kind is a tag kept with the list; flags bit 0 zeroes room as it grows.
// Null when an argument is bad or the memory cannot be had.
LuList* LuListMk(int kind, int itemSize, int initial, int grow, int flags);
void LuListFree(LuList** list);

int LuListCount(const LuList* list);
int LuListItemSize(const LuList* list);
int LuListKind(const LuList* list);

// Appends a copy of item (itemSize bytes; null appends a zeroed item). 0 on success.
int LuListAdd(LuList* list, const void* item);
// Inserts before index k (0..count), or removes item k. 0 on success, 1 for a bad index.
int LuListIns(LuList* list, int k, const void* item);
int LuListDel(LuList* list, int k);
// Pointer to item k into *item; 1 (and null) for an index outside the list. The pointer is
// valid until the list grows or shrinks.
int LuListGetPtr(const LuList* list, int k, void** item);
template <class T>
inline int LuListGetPtr(const LuList* list, int k, T** item) {
    void* p = nullptr;
    int r = LuListGetPtr(list, k, &p);
    *item = static_cast<T*>(p);
    return r;
}
// Copies item k out or in. 0 on success, 1 for a bad index.
int LuListGet(const LuList* list, int k, void* item);
int LuListSet(LuList* list, int k, const void* item);
// Empties the list (keeps its room).
void LuListReset(LuList* list);

// Copies the items into one block from LuMemAlloc (the caller releases it with LuMemFree);
// the list stays as it is. An empty list gives a null array and count 0. 0 on success.
int LuListCnvrtArr(const LuList* list, void** array, int* count);

// Reports to the error log that a list does not hold what the caller expected (an item size
// or an index, given as `value`); returns 1.
int LuListSizeError(const LuList* list, int value);
