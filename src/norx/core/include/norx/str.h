// Text helpers. Texts are UTF-8; wide texts are UTF-16 in char16_t units.
#pragma once

#include <cstddef>
#include <cstdint>

// Bounded copy and append: the destination always ends with a zero. Return 0 when the whole
// source fitted, 1 when it was cut (or an argument is null).
int LuStrCpy(char* dst, const char* src, size_t dstSize);
int LuStrCat(char* dst, const char* src, size_t dstSize);

// printf-style formatting into buf, independent of the process locale (a decimal point is
// always '.'). Returns 0 when the whole text fitted, 1 when it was cut or the format failed.
int LuSprintf(char* buf, size_t size, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

// Nonzero when both texts are equal byte for byte; a null text equals the empty text.
int LuStrSame(const char* a, const char* b);

// Byte length of a text including its terminating zero (1 for the empty text, 0 for null).
int LuStrByteLen(const char* s);

// Converts a path to UTF-8 into out. Paths here are UTF-8 already, so this is a checked copy:
// 0 on success, 1 when out is too small (out is then empty).
int LuStrToUTF8(const char* in, char* out, size_t size);

// UTF-8 to UTF-16. srcLen < 0 converts up to and including the terminating zero. With
// dst null or dstCap 0 returns the number of units needed; otherwise the number written,
// or 0 when dst is too small. Malformed bytes become U+FFFD.
int LuMultiByteToWideChar(const char* src, int srcLen, char16_t* dst, int dstCap);

// The code point of the character that starts with unit hi (followed by unit lo) into *cp.
// Returns nonzero exactly when hi and lo form a surrogate pair.
int LuSurrogateToUTF32(uint16_t hi, uint16_t lo, uint32_t* cp);

// Splits text at any of the separator characters (blank when seps is null) into at most
// maxWords words of at most 255 bytes each; empty words are skipped. Returns 0 and the word
// count on success, 1 when there are more words or a word is longer (count is then 0).
int LuStrParse256(const char* text, const char* seps, char (*words)[256], int maxWords, int* count);

// Cleans a word in place: leading and trailing blanks and control characters go.
void LuStrClean(char* s);
