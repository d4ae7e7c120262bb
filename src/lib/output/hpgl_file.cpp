// The HP-GL/2 plot file: initialisation, palette and line types at open, the end at close.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "disp/plot.h"
#include "output/hpgl_state.h"

// Opens and closes a plot through the one static HpglState that both ends share. Opening turns the
// settings into plotter units, begins the file, then writes the start text, the scaling points,
// the line types, the palette and the pen velocities in that order. Closing works only on a file
// that is still live.
HpglState& hpglState() {
    static HpglState s;
    return s;
}

// Both numbers index arrays directly: type must lie in 0 to kHpglTypes and style in 0 to
// kPlotMaxStyle. The dashes go out as stored, so lineStyles must have scaled them first.
void hpglUserType(HpglState& s, i32 type, i32 style) {
    PlotWriter& w = s.file.out;
    w.put("UL");
    w.integer(type);
    for (double v : s.dashes[style].dashes) {
        w.put(',');
        w.fixed(v, 4);
    }
    s.typeOwner[type] = style;
}

namespace {

constexpr double kDefaultMmPerUnit = 0.025;

// The values, comma separated.
void integers(PlotWriter& w, std::initializer_list<long long> values) {
    bool first = true;
    for (long long v : values) {
        if (!first) w.put(',');
        w.integer(v);
        first = false;
    }
}

// Reads the line styles of the record into the state; with the extensions, user line types
// 1 to 8 go out at once. False when a definition the extensions need has no comma.
bool lineStyles(HpglState& s, const DplotParam& p) {
    // Turns dash lengths into plotter units: with dashFactor and plotScale 1 and 40 units, a dash
    // of 2 becomes 80.
    const double factor = p.dashFactor * p.plotScale * s.units;
    for (i32 k = 0; k <= kHpglTypes; ++k) s.typeOwner[k] = 0;
    for (i32 k = 1; k <= kPlotMaxStyle; ++k) {
        PlotDashes& d = s.dashes[k];
        s.patternLength[k] = 0;
        s.styleDashed[k] = false;
        d = PlotDashes{};
        if (!plotStyleNamed(p, k)) continue;
        // The parse stands left of s.ext, so it runs for plain HP-GL too; there a bad definition
        // is tolerated, with the extensions it ends the open.
        if (!plotParseDashes(p.lineStyles[k], sizeof p.lineStyles[k], &d) && s.ext) return false;
        for (double& v : d.dashes) v *= factor;
        // The loop above scales the dashes but not d.total, so the factor is applied here once
        // more.
        s.patternLength[k] = d.total * factor;
        s.styleDashed[k] = s.patternLength[k] > 0 && (!s.ext || d.drawable());
        // Style k starts out in type k; styles above kHpglTypes get no type at open.
        if (s.ext && k <= kHpglTypes && s.styleDashed[k]) hpglUserType(s, k, k);
    }
    return true;
}

}  // namespace

i32 d_hpgl_open(const char* fileName, const DplotParam* plot) {
    HpglState& s = hpglState();
    if (!plot) return 1;
    const double mmPerUnit = plot->hpglMmPerUnit > 0 ? plot->hpglMmPerUnit : kDefaultMmPerUnit;
    s.units = 1.0 / mmPerUnit;
    std::memcpy(s.penMap, plot->penMap, sizeof s.penMap);
    std::memcpy(s.altMap, plot->altPenMap, sizeof s.altMap);
    std::memcpy(s.velocityMap, plot->velocityMap, sizeof s.velocityMap);
    // Any other kind leaves ext as it stands: true at first, later what the previous open chose.
    if (plot->hpglKind == 1) s.ext = false;
    else if (plot->hpglKind == 2) s.ext = true;
    s.adaptive = plot->hpglAdaptive != 0;
    s.wearLimit = plot->penWearLength > 0 ? plot->penWearLength * s.units : 0;
    s.wear = 0;
    if (!s.file.begin(fileName, *plot)) return 1;
    PlotFile& f = s.file;
    const DplotParam& p = f.rec;
    PlotWriter& w = f.out;
    if (p.hpglStartText[0]) w.put(plotExpandEsc(p.hpglStartText, sizeof p.hpglStartText));
    if (s.ext) w.put("BP");

    double pw = 0, ph = 0;
    plotPaper(p, &pw, &ph);
    const double sc = f.dwgScale;
    const double W = std::trunc(s.units * pw + 0.5), H = std::trunc(s.units * ph + 0.5);
    // The paper is centred on the origin. The casts cut towards zero: 297 mm at 40 units and scale
    // 1 gives W 11880, p1x -5939 and p2x 5941, so the span stays 11880.
    s.p1x = static_cast<i32>(0.5 - W * 0.5 * sc);
    s.p1y = static_cast<i32>(0.5 - H * 0.5 * sc);
    s.p2x = static_cast<i32>(W * sc + s.p1x + 0.5);
    s.p2y = static_cast<i32>(H * sc + s.p1y + 0.5);
    w.put("INRO0IP");
    integers(w, {s.p1x, s.p1y, s.p2x, s.p2y});
    w.put("SC;");
    if (!lineStyles(s, p)) return f.fail();

    const i32 n = plotColorCount();
    if (s.ext) {
        w.put("NP");
        // One more than the colours, because pen 0 counts too; the loop defines pens 1 to n only.
        w.integer(n + 1);
        for (i32 i = 1; i <= n; ++i) {
            const _Dcolor c = plotConvertColor(plotTableColor(i), p.colorConvert);
            w.put("PC");
            integers(w, {i, c.r, c.g, c.b});
        }
    }
    // The velocity map has an entry for colours below 32 only.
    for (i32 i = 1; i <= n && i < kPlotPenMap; ++i) {
        w.put("VS");
        integers(w, {s.velocityMap[i], i});
    }
    if (s.ext) {
        w.put("ST");
        w.integer(p.hpglSort);
        w.put("WU0");
    }
    // Plain HP-GL has no pen widths.
    w.put(s.ext ? "PUPA0,0LTPUPWSP16" : "PUPA0,0LTPUSP16");
    // The text just written ends in SP16, not PU, so coordinates cannot follow directly. The state
    // outlives a plot, hence the resets here.
    s.penUp = false;
    s.style = s.width = s.pen = 99;
    s.resetRequest = true;
    return f.settle();
}

i32 d_hpgl_close() {
    PlotFile& f = hpglState().file;
    if (!f.live()) return 1;
    // Lifts the pen and puts it away before any closing text follows.
    f.out.put("PUSP0;");
    if (f.rec.pclEndOn) f.out.put(plotExpandEsc(f.rec.pclEndText, sizeof f.rec.pclEndText));
    return f.finish();
}
