// The metafile converter on any file: both forms, never a crash. Whenever it answers 0 the
// input was a whole metafile (the size its header declares inside the file, whole records
// up to an end-of-file record) and the bitmap is of the asked size; whenever it answers 1 an
// existing bitmap is left as it was and one error was logged. Each input is also tried cut
// where its last whole record begins, so that a cut at a record boundary is tried often.
#include <cairo.h>

#include <cstdlib>
#include <cstring>

#include "disp/output.h"
#include "disp/plot.h"
#include "fuzz_support.h"
#include "norx_core.h"

namespace {

uint32_t word(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// The records from the header on stay inside the declared size and reach an end-of-file
// record.
bool wholeMetafile(const uint8_t* d, size_t n) {
    if (n < 108) return false;
    const uint32_t header = word(d + 4), declared = word(d + 48);
    if (header < 108 || header > n || declared < header || declared > n || declared % 4) return false;
    for (size_t at = header; at + 8 <= declared;) {
        const uint32_t type = word(d + at), size = word(d + at + 4);
        if (size < 8 || size % 4 || size > declared - at) return false;
        if (type == 14) return true;
        at += size;
    }
    return false;
}

const char kBefore[] = "a bitmap there before";

std::string slurp(const std::string& path) {
    std::string s;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
        std::fclose(f);
    }
    return s;
}

// Where the last whole record from the header on begins; 0 when there is none.
size_t lastRecord(const uint8_t* d, size_t n) {
    if (n < 108) return 0;
    size_t last = 0;
    for (size_t at = word(d + 4); at >= 108 && at + 8 <= n;) {
        const uint32_t size = word(d + at + 4);
        if (size < 8 || size % 4 || size > n - at) break;
        last = at;
        at += size;
    }
    return last;
}

// Converts the metafile of n bytes at d in both forms and holds each answer to what the
// bytes are.
void convertBoth(const uint8_t* d, size_t n) {
    const std::string name = dispfuzz::scratch() + "/input.emf", out = dispfuzz::scratch() + "/out.bmp";
    dispfuzz::writeFile(name, d, n);
    const bool whole = wholeMetafile(d, n);
    for (const int w : {64, 0}) {
        dispfuzz::writeFile(out, reinterpret_cast<const uint8_t*>(kBefore), sizeof kBefore - 1);
        LuErrLogClear();
        const i32 r = d_emf_to_bmp(name.c_str(), out.c_str(), w, w ? 48 : 0);
        if (r == 0) {
            FUZZ_CHECK(whole, "a metafile cut short or without its end converted");
            FUZZ_CHECK(LuErrLogCount() == 0, "a conversion that succeeded logged an error");
            const std::string bmp = slurp(out);
            FUZZ_CHECK(bmp.size() >= 26 && bmp[0] == 'B' && bmp[1] == 'M', "a converted metafile left no bitmap");
            if (w) FUZZ_CHECK(word(reinterpret_cast<const uint8_t*>(bmp.data()) + 18) == 64 &&
                                  word(reinterpret_cast<const uint8_t*>(bmp.data()) + 22) == 48,
                              "the bitmap is not of the asked size");
        } else {
            FUZZ_CHECK(slurp(out) == kBefore, "a failed conversion changed the existing bitmap");
            FUZZ_CHECK(LuErrLogCount() == 1, "a failed conversion did not log one error");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dispfuzz::start();
    // The module's error texts, from the shipped support folder (the fuzzer's own is current).
    static const bool emfTexts = [] {
        const std::string own = LuPathSupp();
        LuPathSetSupp(DISP_SUPP_DIR);
        const bool loaded = LuEmfInit(0, 0) == 0;
        LuPathSetSupp(own.c_str());
        // cairo keeps the fonts that text was drawn with until it is told to let them go; at
        // exit, before the leak check.
        std::atexit([] { cairo_debug_reset_static_data(); });
        return loaded;
    }();
    FUZZ_CHECK(emfTexts, "the metafile module's texts did not load");
    convertBoth(data, size);
    // The same bytes cut where their last whole record begins (for a metafile that ends with
    // its end-of-file record: the file without it).
    if (const size_t cut = lastRecord(data, size)) convertBoth(data, cut);
    return 0;
}
