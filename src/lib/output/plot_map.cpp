// The plot attribute mapping: colour, line style and width looked up in one another's
// tables in the order the plot record names.
#include "disp/plot.h"

namespace {

// entry of a table of n entries at index i; 0 (no replacement) outside the table.
i32 entry(const i32* table, i32 n, i32 i) { return i >= 0 && i < n ? table[i] : 0; }

void replace(i32* v, i32 e) {
    if (e > 0) *v = e;
}

void byColour(const DplotParam& p, i32* c, i32* s, i32* w) {
    const i32 k = *c;
    replace(s, entry(p.mapColorStyle, 18, k));
    replace(w, entry(p.mapColorWidth, 18, k));
}

void byStyle(const DplotParam& p, i32* c, i32* s, i32* w) {
    const i32 k = *s;
    // The style tables are indexed by style 1 to 17; entry 0 is never read.
    if (k < 1) return;
    replace(c, entry(p.mapStyleColor, 18, k));
    replace(w, entry(p.mapStyleWidth, 18, k));
}

void byWidth(const DplotParam& p, i32* c, i32* s, i32* w) {
    const i32 k = *w;
    replace(c, entry(p.mapWidthColor, 8, k));
    replace(s, entry(p.mapWidthStyle, 8, k));
}

using Step = void (*)(const DplotParam&, i32*, i32*, i32*);

}  // namespace

i32 diPlotMapAttributes(i32* colour, i32* style, i32* width) {
    const DplotParam& p = LgPlotParam;
    if (p.plotMapOff) return 0;
    const Step steps[4] = {nullptr, byColour, byStyle, byWidth};
    const i32 order = p.plotMapOrder;
    const i32 d[3] = {order / 100, order / 10 % 10, order % 10};
    // Only the six orders of the three digits 1, 2 and 3 map anything.
    const bool known = order >= 100 && order <= 999 && d[0] >= 1 && d[0] <= 3 && d[1] >= 1 && d[1] <= 3 &&
                       d[2] >= 1 && d[2] <= 3 && d[0] != d[1] && d[0] != d[2] && d[1] != d[2];
    if (!known) return 0;
    ++*style;
    for (i32 k : d) steps[k](p, colour, style, width);
    --*style;
    return 0;
}
