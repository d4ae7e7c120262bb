// The record reader of the support files (line styles, pattern markers, sheet sizes) and the
// field helpers their loaders share.
#pragma once
#include <cstdio>
#include <string_view>

#include "disp/types.h"

enum : i32 { kRecordRead = 0, kRecordEnd = 1, kRecordTooLong = 2 };

// Reads the next record into buf (size bytes, terminated) and its length into *len. Answers
// kRecordRead, kRecordEnd at the end of the file, or kRecordTooLong after logging error 123.
i32 dspNextRecord(FILE* f, char* buf, i32 size, i32* len);

// The comma-separated fields of a record, at most max of them; -1 when there are more.
int dspSplitFields(std::string_view rec, std::string_view* out, int max);

// A whole field as a finite real number or an integer; false for anything else.
bool dspFieldReal(std::string_view f, double* out);
bool dspFieldInt(std::string_view f, long long* out);
