// Pattern markers: copious-data drawings read from the marker file, scaled on demand so that
// a marker keeps its size on the screen whatever the zoom.
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "core/copious/copious_walk.h"
#include "core/disp_err.h"
#include "core/support/support_records.h"
#include "disp/QmDispVars.h"
#include "disp/lstyle.h"
#include "norx_core.h"

// Each filled slot owns a heap copy of one marker's unscaled values. Its size is in bytes, four
// per value, and 0 means the slot is empty.
DpMark LgDpMark[kPmarkCount] = {};
i32 LgDpMarkBuf = 0;
// Shared by two phases: the loader parses each record into it, and diGetPmark leaves the scaled
// marker in it. LgDpMarkBuf is its size in bytes.
float* LgDpMarkScratch = nullptr;

namespace {

constexpr i32 kMarkRecordMax = 4096;

// The latest successful diGetPmark: index, size and the view extent it was scaled for.
struct MarkCache {
    i32 index = -1;
    i32 size = std::numeric_limits<i32>::min();
    float extent = 0.0f;
};
MarkCache gCache;

// Returns the count from the "MAX_REALS" record that must open the file, or -1 when the record is
// malformed or the count is below 4.
i32 maxReals(std::string_view rec) {
    std::string_view f[2];
    long long n;
    if (dspSplitFields(rec, f, 2) != 2 || f[0] != "MAX_REALS" || !dspFieldInt(f[1], &n)) return -1;
    // The scratch buffer's byte size is an i32.
    if (n <= 3 || n > std::numeric_limits<i32>::max() / 4) return -1;
    return static_cast<i32>(n);
}

// "label,index,value,...": one marker. An error number, or 0.
i32 markRecord(std::string_view rec, i32 maxVals) {
    const size_t c1 = rec.find(',');
    const size_t c2 = c1 == std::string_view::npos ? c1 : rec.find(',', c1 + 1);
    if (c2 == std::string_view::npos) return 124;
    long long index;
    if (!dspFieldInt(rec.substr(c1 + 1, c2 - c1 - 1), &index)) return 124;
    if (index < 0 || index >= kPmarkCount) return 125;
    std::string_view rest = rec.substr(c2 + 1);
    i32 n = 0;
    for (;;) {
        const size_t c = rest.find(',');
        double v;
        // One slot of the buffer always stays unused: with MAX_REALS 100 a marker may hold 99
        // values, and a further one gives error 124.
        if (n >= maxVals - 1 || !dspFieldReal(rest.substr(0, c), &v)) return 124;
        // Tested again after narrowing, because a finite double can still be too large for a
        // float.
        const float fv = static_cast<float>(v);
        if (!std::isfinite(fv)) return 124;
        LgDpMarkScratch[n++] = fv;
        if (c == std::string_view::npos) break;
        rest.remove_prefix(c + 1);
    }
    // The stream must be whole: every count usable and every primitive inside the values.
    int64_t total;
    if (copWalk(LgDpMarkScratch, n, &total) != kCopWalkOk) return 124;
    DpMark& mk = LgDpMark[index];
    // The old marker is dropped only once the new record has passed its checks, so a repeated
    // index replaces the earlier one. Size 0 keeps the slot empty if the allocation below fails.
    LuMemFree(&mk.vals);
    mk.size = 0;
    float* vals;
    // A negative result makes the loader fail without logging a message number itself.
    if (LuMemAlloc(static_cast<size_t>(n) * sizeof(float), &vals)) return -1;
    std::memcpy(vals, LgDpMarkScratch, static_cast<size_t>(n) * sizeof(float));
    mk.vals = vals;
    mk.size = 4 * n;
    return 0;
}

}  // namespace

i32 diFreePmark() {
    LuMemFree(&LgDpMarkScratch);
    LgDpMarkBuf = 0;
    for (DpMark& mk : LgDpMark) {
        LuMemFree(&mk.vals);
        mk.size = 0;
    }
    // The cache vouches for the scratch buffer's contents, so it must be forgotten together with
    // the buffer.
    gCache = MarkCache{};
    return 0;
}

// Loading is all or nothing: the old markers go first, and one bad record discards those already
// read. Returns 0 on success, otherwise 1.
i32 diLoadPmark(const char* name) {
    diFreePmark();
    char path[kMarkRecordMax];
    FILE* f = nullptr;
    if (name && !LuStrCpy(path, name, sizeof path) && LuPathFindIn(path, sizeof path, "supp", 1))
        f = LuFileOpen(path, "r");
    if (!f) {
        dspErr(122);
        return 1;
    }
    char rec[kMarkRecordMax];
    i32 len;
    const i32 first = dspNextRecord(f, rec, sizeof rec, &len);
    if (first != kRecordRead) {
        if (first == kRecordEnd) dspErr(122);
        std::fclose(f);
        return 1;
    }
    const i32 n = maxReals(std::string_view(rec, static_cast<size_t>(len)));
    if (n < 0) {
        std::fclose(f);
        dspErr(124);
        return 1;
    }
    if (LuMemAlloc(static_cast<size_t>(n) * sizeof(float), &LgDpMarkScratch)) {
        std::fclose(f);
        return 1;
    }
    LgDpMarkBuf = 4 * n;
    i32 result = 0;
    for (i32 r; (r = dspNextRecord(f, rec, sizeof rec, &len)) != kRecordEnd;) {
        const i32 e = r == kRecordTooLong ? -1 : markRecord(std::string_view(rec, static_cast<size_t>(len)), n);
        if (e) {
            if (e > 0) dspErr(e);
            result = 1;
            break;
        }
    }
    if (result) diFreePmark();
    std::fclose(f);
    return result;
}

// Leaves marker index in LgDpMarkScratch, scaled for the current view, and returns 0. It starts
// from the stored copy each time, so repeated zooming does not build up rounding errors.
i32 diGetPmark(i32 index, i32 size) {
    const DviewRec* v = QmDispPubVars::get()->curVu;
    const float extent = v ? v->extent : 0.0f;
    if (index == gCache.index && size == gCache.size && std::fabs(extent - gCache.extent) < 1e-6f) return 0;
    // The unsigned cast turns a negative index into a huge one, so one comparison covers both
    // ends.
    if (static_cast<u32>(index) >= kPmarkCount) {
        dspErr(125);
        return 1;
    }
    const DpMark& mk = LgDpMark[index];
    if (!mk.vals || mk.size <= 0 || !LgDpMarkScratch || mk.size > LgDpMarkBuf) {
        dspErr(129);
        return 1;
    }
    const int64_t n = mk.size / 4;
    std::memcpy(LgDpMarkScratch, mk.vals, static_cast<size_t>(mk.size));
    float* s = LgDpMarkScratch;
    int64_t total;
    const i32 w = copWalk(s, n, &total);
    if (w != kCopWalkOk) {
        dspErr(w == kCopWalkTooMany ? 136 : 204);
        return 1;
    }
    // For extent 200 and size 2 this is 1.0 * 2.0, so the coordinates double; size 0 would leave
    // them as they are.
    const float f = static_cast<float>(extent * 0.005f) * static_cast<float>(size * 0.5f + 1.0f);
    const int64_t count = s[0] > 0 ? static_cast<int64_t>(s[0]) : 0;
    int64_t pos = 1;
    for (int64_t i = 0; i < count; ++i) {
        CopPrim p;
        copPrim(s, n, pos, &p);   // the walk above has checked every primitive
        int64_t from = p.vals, to = p.vals;
        switch (p.type) {
            case 1: case 2: case 5: to = p.vals + p.count; break;
            case 6: to = p.vals + 3; break;   // centre and radius; the angles stay
            case 3: from = p.vals + 1, to = p.vals + p.count; break;
            // Skips the count of loops and one count per loop. With loops of 3 and 4 points the
            // values begin 2, 3, 4, so scaling starts at the fourth.
            case 4: from = p.vals + 1 + copInt(s[p.vals]), to = p.vals + p.count; break;
            default: break;
        }
        for (int64_t k = from; k < to; ++k) s[k] *= f;
        // Counts were not scaled, so the step to the next type code is still right.
        pos = p.vals + p.count;
    }
    gCache = MarkCache{index, size, extent};
    return 0;
}
