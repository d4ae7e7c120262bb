// Screen line styles and plot dash patterns from the line-style file.
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/disp_err.h"
#include "core/support/support_records.h"
#include "disp/QmDispVars.h"
#include "disp/attrib.h"
#include "disp/lstyle.h"
#include "norx_core.h"

namespace {

constexpr int kStyleValues = 15;   // the factor and up to 14 runs

// The index between the first and second commas, for records whose index lies in 0..last.
i32 styleIndex(std::string_view f, long long* out) {
    long long v;
    if (!dspFieldInt(f, &v)) return 124;
    if (v < 0 || v > kLstyleCount - 1) return 142;
    *out = v;
    return 0;
}

// "P_label,index,total,dash,...": the dash text of a plot style.
i32 dashRecord(std::string_view rec, QmDispPubVars* pv) {
    std::string_view f[64];
    const int n = dspSplitFields(rec, f, 64);
    if (n >= 0 && n < 3) return 124;
    long long index;
    if (const i32 e = styleIndex(f[1], &index)) return e;
    // A record with more fields than fit any dash text is too long whatever the numbers.
    if (n < 0) return 192;
    double total;
    if (!dspFieldReal(f[2], &total)) return 124;
    char text[kPlotDashLen];
    if (LuSprintf(text, sizeof text, "%.3lf", total)) return 192;
    double sum = 0;
    for (int i = 3; i < n; ++i) {
        double d;
        if (!dspFieldReal(f[i], &d)) return 124;
        char part[kPlotDashLen];
        if (LuSprintf(part, sizeof part, ",%.3lf", d) || LuStrCat(text, part, sizeof text)) return 192;
        sum += d;
    }
    if (!(std::fabs(sum - total) <= 1e-12)) return 193;
    std::memcpy(pv->face.plotDash[index], text, sizeof text);
    return 0;
}

// "label,index,factor,run,...": a screen line style. Returns an error number, or -1 when
// diSetLstyleDef refused the definition (it has logged why).
i32 styleRecord(std::string_view rec) {
    std::string_view f[2 + kStyleValues];
    const int n = dspSplitFields(rec, f, 2 + kStyleValues);
    if (n >= 0 && n < 3) return 124;
    long long index;
    if (const i32 e = styleIndex(f[1], &index)) return e;
    if (n < 0) return 143;
    char def[kStyleValues + 1] = {};
    long long sum = 0;
    for (int i = 2; i < n; ++i) {
        long long v;
        if (!dspFieldInt(f[i], &v)) return 124;
        if (i == 2) {
            if (v < 1 || v > 127) return 124;
        } else {
            if (v < 1 || v > 16) return 191;
            sum += v;
        }
        def[i - 2] = static_cast<char>(v);
    }
    if (sum != 1 && sum != 2 && sum != 4 && sum != 8 && sum != 16) return 191;
    return diSetLstyleDef(static_cast<u32>(index), def) ? -1 : 0;
}

}  // namespace

i32 diLoadLstyle(const char* name) {
    char path[1024];
    if (!name || LuStrCpy(path, name, sizeof path) || !LuPathFindIn(path, sizeof path, "supp", 1)) {
        dspErr(140);
        return 1;
    }
    FILE* f = LuFileOpen(path, "r");
    if (!f) {
        dspErr(140);
        return 1;
    }
    QmDispPubVars* pv = QmDispPubVars::get();
    for (u32 i = 0; i < kLstyleCount; ++i) {
        diSetLstyleDef(i, "\x01\x01");
        pv->face.plotDash[i][0] = '\0';
    }
    char rec[1024];
    i32 len, result = 0;
    for (i32 r; (r = dspNextRecord(f, rec, sizeof rec, &len)) != kRecordEnd;) {
        if (r == kRecordTooLong) {
            result = 1;
            break;
        }
        const std::string_view s(rec, static_cast<size_t>(len));
        const i32 e = s.substr(0, 2) == "P_" ? dashRecord(s, pv) : styleRecord(s);
        if (e) {
            if (e > 0) dspErr(e);
            result = 1;
            break;
        }
    }
    std::fclose(f);
    return result;
}
