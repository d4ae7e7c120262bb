/*
 * Turns the attributes and texts of plot records into values that a plot file can hold.
 * plotWireAttr is the main path: it limits style and width, finds a colour index through the
 * lookup it is given, lets diPlotMapAttributes change all three and limits them again. The lookups
 * search the shared LgColorEnv table from entry 1, so their answers follow its current content.
 * The text functions work on fields of a given size and stop at a null byte or at that size.
 */
#include "output/plot_attr.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "disp/QmDispVars.h"
#include "disp/colors.h"

namespace {

// Brings the count into 0 to kPlotMaxColor, so the loops that run up to and including it stay
// within index 47.
i32 colorCount() {
    const i32 n = LgColorEnv.paletteCount;
    if (n < 0) return 0;
    return n > kPlotMaxColor ? kPlotMaxColor : n;
}

int diff(int a, int b) { return a > b ? a - b : b - a; }

bool isSep(char c) { return c == ' ' || c == ',' || c == '\t'; }

// strtod without the locale: a number at p, or 0 when there is none.
double number(const char* p, const char* end, const char** next) {
    // from_chars rejects a leading plus sign, which strtod accepts.
    if (p < end && *p == '+') ++p;
    double v = 0;
    const auto r = std::from_chars(p, end, v);
    if (r.ec == std::errc::invalid_argument) {
        *next = p;
        return 0;
    }
    *next = r.ptr;
    // Overflow, "inf" and "nan" give 0, yet next still moves past the text that was read.
    return r.ec == std::errc() && std::isfinite(v) ? v : 0;
}

}  // namespace

i32 plotColorCount() { return colorCount(); }

_Dcolor plotTableColor(i32 i) {
    if (i < 1 || i > colorCount()) return _Dcolor{0, 0, 0};
    return LgColorEnv.colors[i];
}

i32 plotNearestColor(u8 r, u8 g, u8 b) {
    i32 best = 15;
    // 195075 is 3 * 255 * 255, the distance from black to white and the largest there is. Only a
    // smaller distance replaces the best so far, so the first of equals wins.
    long bestD = 195075;
    for (i32 i = 1; i <= colorCount(); ++i) {
        const _Dcolor& c = LgColorEnv.colors[i];
        const long d = long(diff(c.r, r)) * diff(c.r, r) + long(diff(c.g, g)) * diff(c.g, g) +
                       long(diff(c.b, b)) * diff(c.b, b);
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

// Takes the first entry close enough, not the closest: an exact match further down loses to an
// earlier colour that is 5 off. A result of 15 or 16 can be a table hit as well as a fallback.
i32 plotNearColor(u8 r, u8 g, u8 b) {
    for (i32 i = 1; i <= colorCount(); ++i) {
        const _Dcolor& c = LgColorEnv.colors[i];
        if (diff(c.r, r) < 6 && diff(c.g, g) < 6 && diff(c.b, b) < 6) return i;
    }
    const bool alt = QmDispPubVars::get()->plot.bgAltFlag != 0;
    const _Dcolor& bg = LgColorEnv.colors[alt ? kClrSheetBg : kClrBackground];
    if (diff(bg.r, r) <= 5 && diff(bg.g, g) <= 5 && diff(bg.b, b) <= 5) return 16;
    return 15;
}

i32 plotExactColor(u8 r, u8 g, u8 b) {
    for (i32 i = 1; i <= colorCount(); ++i) {
        const _Dcolor& c = LgColorEnv.colors[i];
        if (c.r == r && c.g == g && c.b == b) return i;
    }
    // 0 is free to mean no match because the search starts at 1.
    return 0;
}

// Lets 0 through, so the "no match" of plotExactColor survives the limiting.
i32 plotLimitColor(i32 c) { return c >= 0 && c <= kPlotMaxColor ? c : 15; }

namespace {
i32 limitStyle(i32 s) { return s >= 0 && s <= kPlotMaxStyle ? s : 0; }
// kPlotWidths is a count, so 6 is the highest width, whereas kPlotMaxStyle is itself a valid
// style.
i32 limitWidth(i32 w) { return w >= 0 && w < kPlotWidths ? w : 1; }
}  // namespace

i32 plotWireAttr(const DwireAt& at, i32 (*lookup)(u8, u8, u8), PlotAttr* out) {
    const DspPlotVars& pv = QmDispPubVars::get()->plot;
    i32 style = limitStyle(at.style);
    i32 width = pv.thinLineMode == 1 && pv.thinLineKeep == 0 ? 1 : limitWidth(at.width);
    i32 color = lookup(at.red, at.green, at.blue);
    // The mapping may write anything into the three values, hence the second limiting. When it
    // fails, out is left untouched.
    if (diPlotMapAttributes(&color, &style, &width)) return 1;
    out->style = limitStyle(style);
    out->width = limitWidth(width);
    out->color = plotLimitColor(color);
    return 0;
}

i32 plotMapPen(const i32* map, i32 index) {
    if (index < 0 || index >= kPlotPenMap) return index;
    return plotLimitColor(map[index]);
}

_Dcolor plotConvertColor(_Dcolor c, i32 mode) {
    if (mode == 2) return _Dcolor{0, 0, 0};
    if (mode == 1) {
        // The fraction is cut off: (10, 20, 33) gives 3 + 12 + 3.3 = 18.3, stored as 18.
        const u8 g = static_cast<u8>(0.3 * c.r + 0.6 * c.g + 0.1 * c.b);
        return _Dcolor{g, g, g};
    }
    return c;
}

bool PlotDashes::drawable() const {
    bool any = false;
    for (double d : dashes) {
        // Written as a negation so that a NaN is refused too.
        if (!(d >= 0)) return false;
        any = any || d > 0;
    }
    return any;
}

bool plotParseDashes(const char* def, size_t size, PlotDashes* out) {
    // Reset first, so a definition without a comma leaves an empty result rather than an old one.
    out->total = 0;
    out->dashes.clear();
    const char* end = static_cast<const char*>(std::memchr(def, '\0', size));
    if (!end) end = def + size;
    const char* comma = static_cast<const char*>(std::memchr(def, ',', size_t(end - def)));
    if (!comma) return false;
    const char* p = def;
    while (p < comma && (*p == ' ' || *p == '\t')) ++p;
    const char* next = p;
    out->total = number(p, comma, &next);
    p = comma + 1;
    // Runs of separators count as one: "10, 4 2,,1" gives total 10 and dashes 4, 2 and 1.
    while (p < end) {
        while (p < end && isSep(*p)) ++p;
        if (p >= end) break;
        const char* q = p;
        while (q < end && !isSep(*q)) ++q;
        // Like atof: the number at the start of the token, 0 when there is none.
        out->dashes.push_back(number(p, q, &next));
        // Goes on from the end of the token, not of the number, so "4mm" is a single dash of 4.
        p = q;
    }
    return true;
}

bool plotStyleNamed(const DplotParam& p, i32 k) {
    // The range test must come first, as it guards the index into lineStyles.
    return k >= 0 && k <= kPlotMaxStyle && p.lineStyles[k][0] != '\0';
}

void plotPaper(const DplotParam& p, double* width, double* height) {
    *width = p.useCustomPaper ? p.customWidthMm : p.paperWidthMm;
    *height = p.useCustomPaper ? p.customHeightMm : p.paperHeightMm;
}

std::string plotExpandEsc(const char* text, size_t size) {
    std::string out;
    size_t n = 0;
    while (n < size && text[n]) ++n;
    for (size_t i = 0; i < n; ++i) {
        // Setting bit 0x20 turns an ASCII capital into its small letter. The match ignores word
        // limits, so the "esc" in "Descent" is replaced too.
        if (i + 2 < n && (text[i] | 0x20) == 'e' && (text[i + 1] | 0x20) == 's' && (text[i + 2] | 0x20) == 'c') {
            out += '\x1b';
            // Together with the loop's own step this skips all three letters: "ESC&l0O" shrinks
            // from 7 bytes to 5.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}
