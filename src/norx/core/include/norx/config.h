// Configuration keys ("Lu." and a name), read from a text file of `key = value` lines.
//
// The file is $DISP_CONFIG, else ~/.config/disp/disp.cfg; a missing file sets no key. Lines
// beginning with '#' and blank lines are skipped. A malformed line (no '=', an empty key, a
// key that does not begin with "Lu.") is reported once to the error log, with its line
// number, and ignored. A later line for the same key wins. The file is read on first use.
//
// Readers: unless said otherwise they return 0 when the key is set to a usable value and fill
// their outputs; an unset key, or a value they cannot read (reported once per key), returns
// nonzero and leaves the outputs alone.
#pragma once

#include <cstddef>
#include <cstdint>

// 1-based index of the configured value in the comma-separated word list (case ignored),
// 0 when the key is unset or its value is not in the list.
int LuConfigOpt(const char* key, const char* words);

// yes/no (also true/false, on/off, 1/0, case ignored): *out = 1 for yes, 0 for no.
int LuConfigYesOrNo(const char* key, int32_t* out);

// Nonzero when the key is set to yes.
int LuConfigYes(const char* key);

// A whole number within the range of int32_t.
int LuConfigInt(const char* key, int32_t* out);

// A finite real number (a '.' decimal point whatever the locale).
int LuConfigVal(const char* key, double* out);

// Three whole numbers 0 to 255, separated by commas or blanks.
int LuConfigRGB(const char* key, int32_t* r, int32_t* g, int32_t* b);

// An entry number 0 to 47 of the display colour table; `fallback` when unset or unusable.
uint8_t LuConfigColor(const char* key, uint8_t fallback = 0);

// The value as text into buf (capacity bytes). Unset: buf becomes empty and the result is
// nonzero. A value longer than the buffer is refused the same way (and reported), never cut.
int LuConfigString(const char* key, size_t capacity, char* buf);

// For hosts and tests: set a key in memory (a null value unsets it), on top of the file.
void LuConfigSet(const char* key, const char* value);
// For hosts and tests: drop every in-memory setting and read the file again on next use
// (the malformed-line reports then come again).
void LuConfigReload();
