// The EPS plot file: header and prologue at open, trailer at close.
#include <cstring>
#include <string>

#include "disp/plot.h"
#include "disp/QmDispVars.h"
#include "output/eps_background.h"
#include "output/eps_state.h"
#include "output/plot_attr.h"

EpsState& epsState() {
    static EpsState s;
    return s;
}

namespace {

constexpr double kPtPerMm = 2.8346457481384277;

// The dash list of style k for setdash; solid when the style cannot be drawn dashed.
// False when the definition has no comma.
bool styleDef(PlotWriter& w, const DplotParam& p, i32 k, double factor) {
    w.put("/LT");
    w.integer(k);
    w.put(" {[");
    if (plotStyleNamed(p, k)) {
        PlotDashes d;
        if (!plotParseDashes(p.lineStyles[k], sizeof p.lineStyles[k], &d)) return false;
        for (double& v : d.dashes) v *= factor;
        if (d.drawable()) {
            for (double v : d.dashes) {
                w.fixed(v, 4);
                w.put(' ');
            }
        }
    }
    w.put("] 0 setdash} def\n");
    return true;
}

void colorDef(PlotWriter& w, i32 i, _Dcolor c) {
    w.put("/C");
    w.integer(i);
    w.put(" {");
    w.fixed(c.r / 255.0, 2);
    w.put(' ');
    w.fixed(c.g / 255.0, 2);
    w.put(' ');
    w.fixed(c.b / 255.0, 2);
    w.put(" setrgbcolor} def\n");
}

void header(PlotWriter& w, bool page, i32 width, i32 height) {
    w.put(page ? "%!PS-Adobe-3.0\n" : "%!PS-Adobe-3.0 EPSF-3.0\n");
    w.put("%%BoundingBox: 0 0 ");
    w.integer(width);
    w.put(' ');
    w.integer(height);
    w.put('\n');
    if (page) {
        w.put("%%DocumentMedia: Regular ");
        w.integer(width);
        w.put(' ');
        w.integer(height);
        w.put(" 0 () ()\n");
    }
    w.put("%%Creator: LU\n%%EndComments\n%%BeginDefaults\n");
    if (page) w.put("%%PageMedia: Regular\n");
    w.put("%%EndDefaults\n%%BeginProlog\n%%EndProlog\n%%BeginSetup\n");
    if (page) {
        w.put("<</PageSize [");
        w.integer(width);
        w.put(' ');
        w.integer(height);
        w.put("] >> setpagedevice\n");
    }
    w.put("%%EndSetup\n%%Page: plot 1\nsave\n");
}

// The display background at the window's pixel size (within the raster memory cap), under
// everything the slots draw; false when it cannot be rendered.
bool background(PlotWriter& w, const DplotParam& p, double pageW, double pageH) {
    const DwinRec* win = QmDispPubVars::get()->win;
    if (!win) return false;
    i32 width = win->width, height = win->height;
    diPlotRasterCap(&width, &height);
    RasterImage img;
    if (!epsRenderBackground(width, height, img)) return false;
    epsWriteBackground(w, img, LgPlotArea, pageW, pageH, p.plotRotation);
    return true;
}

}  // namespace

i32 d_eps_open(const char* fileName, const DplotParam* plot) {
    EpsState& s = epsState();
    if (!plot || !s.file.begin(fileName, *plot)) return 1;
    PlotFile& f = s.file;
    const DplotParam& p = f.rec;
    std::memcpy(s.penMap, p.penMap, sizeof s.penMap);
    s.style = s.width = s.color = 99;
    PlotWriter& w = f.out;

    double pw = 0, ph = 0;
    plotPaper(p, &pw, &ph);
    const i32 width = static_cast<i32>(pw * kPtPerMm * f.dwgScale + 0.5);
    const i32 height = static_cast<i32>(ph * kPtPerMm * f.dwgScale + 0.5);
    // The start text (a printer job header, say) goes before the PostScript, on its own line.
    if (p.pclInitOn) {
        w.put(plotExpandEsc(p.pclInitText, sizeof p.pclInitText));
        w.put('\n');
    }
    header(w, p.plotPageKind == 8, width, height);
    w.fixed(kPtPerMm);
    w.put(' ');
    w.fixed(kPtPerMm);
    w.put(" scale\n");
    // Points are strokes of no length: round caps make them dots.
    w.put("/S {stroke} def\n/M {moveto} def\n/D {lineto} def\n/LW {setlinewidth} def\n"
          "/LT0 {[] 0 setdash} def\n1 setlinecap\n");
    const double factor = p.dashFactor * p.plotScale;
    for (i32 k = 1; k <= kPlotMaxStyle; ++k) {
        if (!styleDef(w, p, k, factor)) return f.fail();
    }
    const i32 n = plotColorCount();
    for (i32 i = 0; i <= kPlotMaxColor; ++i) {
        const _Dcolor c = i >= 1 && i <= n ? plotConvertColor(plotTableColor(i), p.colorConvert) : _Dcolor{0, 0, 0};
        colorDef(w, i, c);
    }
    // Helvetica with the Latin-1 encoding, so that the octal escapes of the text print the
    // characters the host gave.
    w.put("/Helvetica findfont dup length dict begin {1 index /FID ne {def} {pop pop} ifelse} forall\n"
          "/Encoding ISOLatin1Encoding def currentdict end /Helvetica-ISOLatin1 exch definefont pop\n"
          "/Helvetica-ISOLatin1 findfont 4 scalefont setfont\n");
    if (p.plotBackground && !background(w, p, pw * f.dwgScale, ph * f.dwgScale)) return f.fail();
    return f.settle();
}

i32 d_eps_close() {
    PlotFile& f = epsState().file;
    if (!f.live()) return 1;
    PlotWriter& w = f.out;
    w.put("\nrestore\nshowpage\n%%EOF\n");
    if (f.rec.pclEndOn) w.put(plotExpandEsc(f.rec.pclEndText, sizeof f.rec.pclEndText));
    return f.finish();
}

void epsPutText(PlotWriter& w, const char* text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        unsigned cp = *p;
        int len = 1;
        if (cp >= 0x80) {
            // UTF-8: a two-byte sequence below U+0100 is Latin-1; anything else prints "?".
            len = cp >= 0xF0 ? 4 : cp >= 0xE0 ? 3 : cp >= 0xC0 ? 2 : 1;
            int got = 1;
            while (got < len && (p[got] & 0xC0) == 0x80) ++got;
            if (got == len && len == 2) cp = ((cp & 0x1F) << 6) | (p[1] & 0x3F);
            else cp = '?';
            if (cp < 0xA0 && cp >= 0x80) cp = '?';
            len = got;
        }
        if (cp == '(' || cp == ')' || cp == '\\') {
            w.put('\\');
            w.put(static_cast<char>(cp));
        } else if (cp < 0x20 || cp == 0x7F) {
            w.put('?');
        } else if (cp >= 0x80) {
            const char oct[5] = {'\\', char('0' + (cp >> 6)), char('0' + ((cp >> 3) & 7)), char('0' + (cp & 7)), 0};
            w.put(oct);
        } else {
            w.put(static_cast<char>(cp));
        }
        p += len;
    }
}
