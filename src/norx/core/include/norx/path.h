// Support-file search and path helpers.
//
// Support files live in the "supp" folder: $DISP_SUPP, or the data folder's "supp" when the
// variable is unset. The searches look in the supp folder first and then in its parent (the
// data folder, which holds e.g. "shaders"). Names may use '/' or '\' between folders; a name
// that is absolute or holds a ".." part is never found, and a found path that leads outside
// the searched folder (through a link) is refused, so a name cannot escape the search.
#pragma once

#include <cstddef>

// The name "shaders" (and names inside it) is looked up in the shaders folder instead:
// $DISP_SHADERS, or the generated tree of the build when the variable is unset.
//
// Looks up the support file or folder named in name. Returns nonzero when found; name then
// holds the whole path. When the path does not fit in size bytes the search fails and name
// is left as it was: a path is never cut.
int LuPathFind(char* name, size_t size);
int DmPathFind(char* name, size_t size);

// Looks up name inside the support subfolder `folder` ("supp" is the supp folder itself;
// any other folder name is looked for as above). With fullPath nonzero name receives the
// whole path; with 0 it is left alone and only the answer counts. Nonzero when found.
int LuPathFindIn(char* name, size_t size, const char* folder, int fullPath);

// Looks up name as LuPathFind does and writes the whole path into path (size bytes).
// Nonzero when found; path is empty otherwise.
int DmFileFind(const char* name, char* path, size_t size = 512);

// Turns a name into an absolute, normalised path (relative names are taken from the current
// folder; the file need not exist). mode is kept for callers and not read. in and out may be
// the same buffer. Returns 0 on success, 1 when out is too small (out is then unchanged).
int LuPathReal(int mode, const char* in, char* out, size_t size);

// The folder part (without the last separator) and the file-name part of a path. in and out
// may be the same buffer. 0 on success, 1 when out is too small.
int LuPathDir(const char* path, char* out, size_t size);
int LuPathName(const char* path, char* out, size_t size);

// The supp folder in force. A host or a test may set another (null returns to $DISP_SUPP
// and the built-in default).
const char* LuPathSupp();
// The shaders folder in force (the folder that holds GL20, GL21 and GL32).
const char* LuPathShaders();
void LuPathSetSupp(const char* folder);

// The temporary folder ($TMPDIR, else /tmp), without a trailing separator.
extern char LgPathTemp[1024];
