// The buffered text writer of the plot files: numbers go through std::to_chars, so the
// bytes never depend on the locale, into one buffer per file that reaches the file in
// large writes.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "disp/types.h"
#include "core/util/replace_file.h"

class PlotWriter {
public:
    PlotWriter() = default;
    ~PlotWriter();
    PlotWriter(const PlotWriter&) = delete;
    PlotWriter& operator=(const PlotWriter&) = delete;

    // Opens the file for writing; false when it cannot be opened. The file takes the place
    // of an older one only when close() succeeds.
    bool open(const char* path);
    bool isOpen() const { return file_.isOpen(); }
    // False once a write has failed; what follows is dropped.
    bool ok() const { return !failed_; }

    void put(std::string_view s) {
        if (s.size() > kCap - used_ && !room(s.size())) return;
        copy(s.data(), s.size());
    }
    void put(char c) {
        if (used_ == kCap && !room(1)) return;
        buf_[used_++] = c;
    }
    // A number as "%.<prec>f" writes it in the C locale.
    void fixed(double v, int prec = 6);
    void integer(long long v);

    // Writes the buffer out once it holds more than the flush mark; false on a failed write.
    bool settle() { return used_ < kFlushMark ? !failed_ : flush(); }
    bool flush();
    // Flushes and closes; false when anything failed (an older file then stays as it was).
    // The writer is closed afterwards.
    bool close();
    // Closes without writing what is left and drops what was written; for files given up
    // after a failure.
    void discard();

    static constexpr size_t kCap = 1 << 16;
    static constexpr size_t kFlushMark = kCap - 4096;

private:
    bool room(size_t n);
    void copy(const char* p, size_t n);
    bool writeOut(const char* p, size_t n);

    ReplaceFile file_;
    bool failed_ = false;
    size_t used_ = 0;
    long long written_ = 0;
    char buf_[kCap];
};

// Test seam: every plot file fails to take the bytes from number n on (counted from the
// start of each file); a negative n turns the seam off.
void plotWriterFailAt(long long n);
