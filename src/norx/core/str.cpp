/*
 * Bounded C string helpers, along with conversion from UTF-8 to UTF-16. LuStrCpy and LuStrCat keep
 * what fits, end it with a terminator and return 1 for a cut, while LuStrToUTF8 empties the output
 * instead. The converter and LuSurrogateToUTF32 return a count or a flag, so there 0 does not mean
 * success.
 */
#include "norx/str.h"

#include <cstdarg>
#include <cstring>

#include "locale_c.h"

// "abcdef" into 4 bytes leaves "abc" and returns 1. The copy is a memmove, so src may overlap dst.
int LuStrCpy(char* dst, const char* src, size_t dstSize) {
    if (!dst || dstSize == 0) return 1;
    if (!src) {
        dst[0] = 0;
        return 1;
    }
    size_t n = std::strlen(src);
    size_t k = n < dstSize - 1 ? n : dstSize - 1;
    std::memmove(dst, src, k);
    dst[k] = 0;
    return k == n ? 0 : 1;
}

int LuStrCat(char* dst, const char* src, size_t dstSize) {
    if (!dst || dstSize == 0 || !src) return 1;
    size_t have = strnlen(dst, dstSize);
    if (have == dstSize) {  // no terminator inside the buffer: make one, report the cut
        dst[dstSize - 1] = 0;
        return 1;
    }
    // have is below dstSize here, so at least the terminator's byte is left for LuStrCpy.
    return LuStrCpy(dst + have, src, dstSize - have);
}

int LuSprintf(char* buf, size_t size, const char* fmt, ...) {
    if (!buf || size == 0 || !fmt) return 1;
    va_list ap;
    va_start(ap, fmt);
    int n = norx::vformatC(buf, size, fmt, ap);
    va_end(ap);
    if (n < 0) {
        buf[0] = 0;
        return 1;
    }
    return static_cast<size_t>(n) < size ? 0 : 1;
}

int LuStrSame(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") == 0; }

// The terminator is counted: "ab" gives 3 and "" gives 1, which sets an empty string apart from
// null with 0.
int LuStrByteLen(const char* s) { return s ? static_cast<int>(std::strlen(s)) + 1 : 0; }

// The bytes are copied as they stand, without conversion. A text that does not fit is not cut,
// which could split a character; a null input counts as empty and succeeds.
int LuStrToUTF8(const char* in, char* out, size_t size) {
    if (!out || size == 0) return 1;
    size_t n = in ? std::strlen(in) : 0;
    if (n + 1 > size) {
        out[0] = 0;
        return 1;
    }
    std::memmove(out, in ? in : "", n + 1);
    return 0;
}

namespace {
// Decodes one UTF-8 character at s (n bytes left); returns its length (>= 1) and the code
// point, U+FFFD for a malformed sequence (which then counts one byte).
int decodeUtf8(const unsigned char* s, size_t n, uint32_t* cp) {
    unsigned c = s[0];
    int len;
    uint32_t v;
    if (c < 0x80) {
        *cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        len = 2;
        v = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        v = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        v = c & 0x07;
    } else {
        *cp = 0xFFFD;
        return 1;
    }
    // A sequence cut off by the end of the input uses up just its first byte; the bytes left are
    // then decoded on their own.
    if (static_cast<size_t>(len) > n) {
        *cp = 0xFFFD;
        return 1;
    }
    for (int i = 1; i < len; ++i) {
        if ((s[i] & 0xC0) != 0x80) {
            *cp = 0xFFFD;
            return 1;
        }
        v = (v << 6) | (s[i] & 0x3F);
    }
    // The smallest code point for each length, indexed by len, to refuse overlong forms: C0 80
    // decodes to 0, below the 0x80 that two bytes must reach. Surrogates and values past 0x10FFFF
    // are refused as well.
    static const uint32_t minFor[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < minFor[len] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
        *cp = 0xFFFD;
        return 1;
    }
    *cp = v;
    return len;
}
}  // namespace

int LuMultiByteToWideChar(const char* src, int srcLen, char16_t* dst, int dstCap) {
    if (!src) return 0;
    // A negative srcLen includes the terminator, so the result is terminated too; with an explicit
    // length one appears only if it lies within those bytes.
    size_t n = srcLen < 0 ? std::strlen(src) + 1 : static_cast<size_t>(srcLen);
    const unsigned char* s = reinterpret_cast<const unsigned char*>(src);
    // Without a usable destination the loop only counts, and the result is the number of units
    // needed.
    bool measure = !dst || dstCap <= 0;
    long out = 0;
    size_t i = 0;
    while (i < n) {
        uint32_t cp;
        i += decodeUtf8(s + i, n - i, &cp);
        int units = cp >= 0x10000 ? 2 : 1;
        if (!measure) {
            // Both halves of a pair must fit, so none is written alone. On this return dst may
            // already hold earlier characters.
            if (out + units > dstCap) return 0;
            if (units == 2) {
                // For U+1F600 v is 0xF600; its upper bits 0x3D give D83D and its lower ten bits
                // 0x200 give DE00.
                uint32_t v = cp - 0x10000;
                dst[out] = static_cast<char16_t>(0xD800 + (v >> 10));
                dst[out + 1] = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
            } else {
                dst[out] = static_cast<char16_t>(cp);
            }
        }
        out += units;
    }
    return static_cast<int>(out);
}

// Joins a valid pair, D83D and DE00 giving 0x1F600, and returns 1. Otherwise it returns 0 and
// passes hi through as the code point, without using lo.
int LuSurrogateToUTF32(uint16_t hi, uint16_t lo, uint32_t* cp) {
    bool pair = hi >= 0xD800 && hi <= 0xDBFF && lo >= 0xDC00 && lo <= 0xDFFF;
    uint32_t v = pair ? 0x10000 + ((uint32_t(hi) - 0xD800) << 10) + (uint32_t(lo) - 0xDC00) : hi;
    if (cp) *cp = v;
    return pair ? 1 : 0;
}

// A run of separators counts as one, so no empty words arise, and a blank text succeeds with a
// count of 0.
int LuStrParse256(const char* text, const char* seps, char (*words)[256], int maxWords, int* count) {
    if (count) *count = 0;
    if (!text || !words || maxWords < 0) return 1;
    const char* sep = seps && *seps ? seps : " ";
    int n = 0;
    const char* p = text;
    while (*p) {
        while (*p && std::strchr(sep, *p)) ++p;
        if (!*p) break;
        const char* b = p;
        while (*p && !std::strchr(sep, *p)) ++p;
        size_t len = static_cast<size_t>(p - b);
        // 255 characters leave room for the terminator. On this failure *count stays 0, although
        // earlier words have already been stored.
        if (n >= maxWords || len > 255) return 1;
        std::memcpy(words[n], b, len);
        words[n][len] = 0;
        ++n;
    }
    if (count) *count = n;
    return 0;
}

void LuStrClean(char* s) {
    if (!s) return;
    // Taking the byte as unsigned keeps UTF-8 bytes from 0x80 up out of the junk; as negative
    // chars they would compare below a space.
    auto junk = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    size_t n = std::strlen(s);
    size_t b = 0;
    while (b < n && junk(static_cast<unsigned char>(s[b]))) ++b;
    size_t e = n;
    while (e > b && junk(static_cast<unsigned char>(s[e - 1]))) --e;
    // Source and target overlap when leading junk is removed, hence memmove. Junk between words
    // stays.
    std::memmove(s, s + b, e - b);
    s[e - b] = 0;
}
