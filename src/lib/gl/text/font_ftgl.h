// FTGL over font bytes in memory, and UTF-16 text for its wide-character calls.
#pragma once

#include <FTGL/ftgl.h>

#include <cstddef>
#include <string>

#include "disp/types.h"

// FTGL's plain interface loads fonts from files only; these load and release a bitmap font
// made from bytes in memory, to check that the bytes are a usable font.
FTFont* ftglCreateBitmapFont2(const unsigned char* bytes, size_t length);
void ftglDestroyFont(FTFont* font);

// FTGL's wide characters are 32-bit: UTF-16 units with surrogate pairs joined. n < 0 reads
// up to the terminating zero.
std::wstring fontWide(const char16_t* text, ptrdiff_t n = -1);
