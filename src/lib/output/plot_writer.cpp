/*
 * Collects text in a buffer and sends it to the file when the buffer runs full, at settle or at
 * close. A failed or short write sets failed_, which stays set until the next open, so callers may
 * go on putting text and check later. close hands the outcome to the replacement file, which
 * decides whether the older file gives way.
 */
#include "output/plot_writer.h"

#include <charconv>
#include <cstring>


namespace {
long long gFailAt = -1;
}  // namespace

void plotWriterFailAt(long long n) { gFailAt = n; }

PlotWriter::~PlotWriter() { discard(); }

bool PlotWriter::open(const char* path) {
    discard();
    failed_ = false;
    used_ = 0;
    written_ = 0;
    if (!file_.open(path, "wb")) return false;
    // The writer buffers; the stream must report a failed write when it happens.
    setvbuf(file_.stream(), nullptr, _IONBF, 0);
    return true;
}

void PlotWriter::fixed(double v, int prec) {
    // 400 digits hold the largest double in fixed notation.
    char tmp[400];
    // Sign, 309 digits and the point leave 89 places, the largest prec that fits every finite
    // value.
    const auto r = std::to_chars(tmp, tmp + sizeof tmp, v, std::chars_format::fixed, prec);
    put(std::string_view(tmp, static_cast<size_t>(r.ptr - tmp)));
}

void PlotWriter::integer(long long v) {
    char tmp[24];
    const auto r = std::to_chars(tmp, tmp + sizeof tmp, v);
    put(std::string_view(tmp, static_cast<size_t>(r.ptr - tmp)));
}

bool PlotWriter::room(size_t n) {
    if (failed_ || !file_.isOpen()) {
        failed_ = true;
        return false;
    }
    (void)n;   // a text longer than the buffer goes straight through in copy()
    return flush();
}

void PlotWriter::copy(const char* p, size_t n) {
    if (failed_) return;
    // room() has just emptied the buffer, so this holds only for a text above kCap (65536 bytes),
    // and writing it directly keeps the order.
    if (n > kCap - used_) {
        writeOut(p, n);
        return;
    }
    std::memcpy(buf_ + used_, p, n);
    used_ += n;
}

bool PlotWriter::writeOut(const char* p, size_t n) {
    if (failed_ || !file_.isOpen()) {
        failed_ = true;
        return false;
    }
    size_t take = n;
    // With gFailAt 100 and 90 bytes written, a block of 30 is cut to 10; the short count then
    // marks the failure.
    if (gFailAt >= 0 && written_ + static_cast<long long>(n) > gFailAt)
        take = written_ < gFailAt ? static_cast<size_t>(gFailAt - written_) : 0;
    const size_t done = take ? fwrite(p, 1, take, file_.stream()) : 0;
    written_ += static_cast<long long>(done);
    if (done != n) failed_ = true;
    return !failed_;
}

bool PlotWriter::flush() {
    if (failed_ || !file_.isOpen()) {
        failed_ = true;
        used_ = 0;
        return false;
    }
    const size_t n = used_;
    // Cleared before the write, so a failed block is not sent a second time.
    used_ = 0;
    return n == 0 || writeOut(buf_, n);
}

bool PlotWriter::close() {
    if (!file_.isOpen()) return false;
    const bool good = flush();
    used_ = 0;
    return file_.commit(good);
}

void PlotWriter::discard() {
    file_.abandon();
    used_ = 0;
}
