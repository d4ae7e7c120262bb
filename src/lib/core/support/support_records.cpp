// Support-file records: a record ends at a semicolon, white space is dropped wherever it
// stands, and a record that begins with '#' is a comment up to its line end or semicolon.
#include "core/support/support_records.h"

#include <charconv>
#include <cmath>

#include "core/disp_err.h"
#include "disp/lstyle.h"

namespace {
bool blank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

i32 dspNextRecord(FILE* f, char* buf, i32 size, i32* len) {
    *len = 0;
    if (!f || !buf || size < 1) return kRecordEnd;
    buf[0] = '\0';
    i32 n = 0;
    bool comment = false;
    for (int c; (c = std::fgetc(f)) != EOF;) {
        if (comment) {
            // Tested before blanks are dropped, as the line end that closes a comment is itself a
            // blank. "#x;1,2;" gives the record "1,2".
            if (c == '\n' || c == ';') comment = false;
            continue;
        }
        if (blank(c)) continue;
        if (c == ';') {
            if (n == 0) continue;   // an empty record says nothing
            buf[n] = '\0';
            *len = n;
            return kRecordRead;
        }
        // Blanks before the sign do not count, since n is still 0; later in a record it is plain
        // text, as in "A#1".
        if (c == '#' && n == 0) {
            comment = true;
            continue;
        }
        // One byte is kept for the terminator: a size of 4 holds 3 characters. The rest of the
        // record stays unread in the file.
        if (n >= size - 1) {
            buf[0] = '\0';
            dspErr(123);
            return kRecordTooLong;
        }
        buf[n++] = static_cast<char>(c);
    }
    // Text after the last semicolon is no record.
    buf[0] = '\0';
    return kRecordEnd;
}

i32 diNextLine(FILE* f, char* buf, i32 size) {
    i32 len;
    return dspNextRecord(f, buf, size, &len) == kRecordRead ? 0 : 1;
}

int dspSplitFields(std::string_view rec, std::string_view* out, int max) {
    int n = 0;
    for (;;) {
        const size_t c = rec.find(',');
        // Tested before the write, so out needs max slots and no more. An empty record gives one
        // empty field, "a,,b" three.
        if (n == max) return -1;
        out[n++] = rec.substr(0, c);
        if (c == std::string_view::npos) return n;
        rec.remove_prefix(c + 1);
    }
}

bool dspFieldReal(std::string_view f, double* out) {
    if (!f.empty() && f[0] == '+') f.remove_prefix(1);
    // from_chars takes no plus sign, so one is stripped and a second refused. It does read inf and
    // nan: the letters are caught here, "-inf" by isfinite.
    if (f.empty() || f[0] == '+' || f[0] == 'i' || f[0] == 'I' || f[0] == 'n' || f[0] == 'N') return false;
    double v = 0;
    const auto r = std::from_chars(f.data(), f.data() + f.size(), v);
    if (r.ec != std::errc() || r.ptr != f.data() + f.size() || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

bool dspFieldInt(std::string_view f, long long* out) {
    if (!f.empty() && f[0] == '+') f.remove_prefix(1);
    if (f.empty() || f[0] == '+') return false;
    long long v = 0;
    const auto r = std::from_chars(f.data(), f.data() + f.size(), v);
    // Refuses a number too big for long long and any trailing text, so "3.0" fails at the point.
    if (r.ec != std::errc() || r.ptr != f.data() + f.size()) return false;
    *out = v;
    return true;
}
