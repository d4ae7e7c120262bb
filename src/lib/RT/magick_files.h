// Image files through the image library under their names as they stand: the library is
// handed an open stream and an explicit coder, never a name to open, so no part of a name
// ("png:", "%d", "[0]", "|") is read as the library's own syntax.
#pragma once
#include <magick/MagickCore.h>

#include <string>

// The library's coder for the file's extension (after the last "." of the last part of the
// name), upper case; "" when there is none or the library has no such coder that can write
// (forWrite) or read it.
std::string diMagickCoderOf(const char* path, bool forWrite);
// Reads (or with ping only inspects) the file with the coder its first bytes show, else the
// extension's. Null, with the cause in ex, when it cannot be opened or decoded.
Image* diMagickReadFile(const char* path, bool ping, ExceptionInfo* ex);
// Whether the file is a regular, non-empty file that pings as the coder given.
bool diMagickFileIs(const char* path, const char* coder);
// Writes the image to path in the extension's coder, whole or not at all: a failure leaves
// an older file as it was. False, with the cause in ex, when the name is empty, names no
// coder that writes, or a step fails.
bool diMagickWriteFile(Image* im, const char* path, ExceptionInfo* ex);
