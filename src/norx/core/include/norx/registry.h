// A small registry: text values under key paths, kept in a file.
//
// The store is the file $DISP_REGISTRY, else ~/.config/disp/registry. Each line holds a
// root, a key path, a value name and a value, separated by tabs (tab, line feed and
// backslash written as \t, \n and \\). Writes replace the file whole, under a lock on
// "<store>.lock" shared by every process and thread, through a file of their own flushed to
// disk; a store that is a symbolic link is written through to its target; lines that are not
// entries are kept as they stand. A failed write logs error 80 of the core tools.
#pragma once

#include <cstddef>

// root 0 is the current user. Writes a value; 0 on success, 1 when the store cannot be
// written or an argument is null.
int LuRegistrySet(int root, const char* keyPath, const char* valueName, const char* value);

// Reads a value into buf; 0 when found and it fits, 1 otherwise (buf then empty).
int LuRegistryGet(int root, const char* keyPath, const char* valueName, char* buf, size_t size);

// For tests and hosts: use another store file (null returns to the default).
void LuRegistrySetFile(const char* path);

// The company identifier that fills the "%s" of registry key paths.
extern char LgCompanyId[64];
