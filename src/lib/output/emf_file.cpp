// The EMF plot file: the metafile on the reference printer's device context at open, the
// end at close.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "disp/QmDispVars.h"
#include "disp/output.h"
#include "disp/plotdc.h"
#include "disp/sheets.h"
#include "output/emf_state.h"
#include "norx_core.h"
#include "output/plot_attr.h"

EmfState& emfState() {
    static EmfState s;
    return s;
}

namespace {

void restoreScale(EmfState& s) { QmDispPubVars::get()->plot.lineScale = s.savedScale; }

// Closes the metafile: the null pen in, what it replaces deleted; the brush likewise, so that
// no object of the file outlives it. False when the file could not be completed.
bool closeFile(EmfState& s) {
    if (!s.dc) return false;
    for (int stock : {NULL_PEN, NULL_BRUSH}) {
        HGDIOBJ old = SelectObject(s.dc, GetStockObject(stock));
        if (old) DeleteObject(old);
    }
    HENHMETAFILE mf = CloseEnhMetaFile(s.dc);
    s.dc = nullptr;
    if (!mf) return false;
    DeleteEnhMetaFile(mf);
    return true;
}

// Stretches the companion bitmap over the plot area (its sides exchanged for a plot turned
// by 90 or 270 degrees) with its palette realised; false when a call fails.
bool drawBackground(EmfState& s, const char* file) {
    HBITMAP bmp = nullptr;
    HPALETTE pal = nullptr;
    if (diPlotBmpLoad(file, &bmp, &pal, 0, 0, 0) != 0) return false;
    DIBSECTION ds{};
    bool ok = GetObjectA(bmp, sizeof ds, &ds) == int(sizeof ds);
    HPALETTE old = ok ? SelectPalette(s.dc, pal, PF_FALSE) : nullptr;
    ok = old && RealizePalette(s.dc) != kGdiError;
    if (ok) {
        // The colour table rides behind the header, as a packed DIB has it.
        std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD), 0);
        std::memcpy(info.data(), &ds.dsBmih, sizeof ds.dsBmih);
        if (ds.dsBmih.biClrUsed) {
            HDC mem = CreateCompatibleDC(nullptr);
            HGDIOBJ prev = mem ? SelectObject(mem, bmp) : nullptr;
            ok = prev && GetDIBColorTable(mem, 0, ds.dsBmih.biClrUsed,
                                          reinterpret_cast<RGBQUAD*>(info.data() + sizeof(BITMAPINFOHEADER))) ==
                             ds.dsBmih.biClrUsed;
            if (prev) SelectObject(mem, prev);
            if (mem) DeleteDC(mem);
        }
        const auto at = [&](float v) { return static_cast<int>(std::trunc(v * s.scale + 0.5)); };
        const int x0 = at(LgPlotArea[0]), x1 = at(LgPlotArea[1]), y0 = at(LgPlotArea[2]), y1 = at(LgPlotArea[3]);
        int w = x1 - x0, h = y1 - y0;
        const i32 rot = s.rec.plotRotation;
        if (rot == 90 || rot == 270) std::swap(w, h);
        ok = ok && StretchDIBits(s.dc, x0, y0, w, h, 0, 0, ds.dsBm.bmWidth, ds.dsBm.bmHeight, ds.dsBm.bmBits,
                                 reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS, SRCCOPY) != 0;
    }
    if (old) SelectPalette(s.dc, old, PF_FALSE);
    DeleteObject(bmp);
    DeleteObject(pal);
    return ok;
}

// The reference printer: the record's name whole, or the part before ";", or "DEFAULT".
std::string printerOf(const DplotParam& p) {
    std::string name(p.printerName, strnlen(p.printerName, sizeof p.printerName));
    if (p.emfWholeName == 1) return name;
    const size_t semi = name.find(';');
    return semi == std::string::npos ? "DEFAULT" : name.substr(0, semi);
}

// The paper the reference device context is set up with must be a size the metafile holds:
// finite, positive and at most a kilometre a side, longer than any roll of plotter paper. A
// 32-bit frame in hundredths of a millimetre holds that, and so do 32-bit coordinates of a
// reference device of up to 2,000 units a millimetre. Logged with the sizes when it is not.
constexpr double kMaxPaperMm = 1e6;
constexpr int kErrPaper = 1;

bool paperFits(const DplotParam& p) {
    double w = 0, h = 0;
    plotPaper(p, &w, &h);
    const auto fits = [](double v) { return std::isfinite(v) && v > 0 && v <= kMaxPaperMm; };
    if (fits(w) && fits(h)) return true;
    char detail[96];
    LuSprintf(detail, sizeof detail, "%g x %g mm", w, h);
    LuErrLogNum(LuEmfErrID(), kErrPaper, detail);
    return false;
}

}  // namespace

i32 emfFail() {
    EmfState& s = emfState();
    if (s.dc) {
        closeFile(s);
        restoreScale(s);
    }
    return 1;
}

i32 d_emf_open(const char* fileName, const DplotParam* plot) {
    EmfState& s = emfState();
    if (s.dc) emfFail();
    if (!fileName || !plot) return 1;
    const std::string bitmap = std::string(fileName) + ".bmp";
    // The companion bitmap is the host's, and only a background asks for it.
    auto dropBitmap = [&] {
        if (plot->plotBackground) std::remove(bitmap.c_str());
    };
    // The reference device below takes its paper from the global plot record, so that is
    // the paper checked.
    if (!paperFits(LgPlotParam)) {
        dropBitmap();
        return 1;
    }
    double dwg = 1;
    if (diGetDwgScale(&dwg)) return 1;
    DspPlotVars& pv = QmDispPubVars::get()->plot;
    s.savedScale = pv.lineScale;
    pv.lineScale = static_cast<float>(plot->plotScale);
    s.rec = *plot;
    std::memcpy(s.penMap, plot->penMap, sizeof s.penMap);
    std::memcpy(s.penMap2, plot->altPenMap, sizeof s.penMap2);
    s.reset = true;
    s.faceColor = 99;
    i32 plotRect[4], printable[4];
    double units = 0;
    HDC prt = diPlotPrtDCOpen(printerOf(*plot).c_str(), plotRect, printable, &units);
    if (!prt) {
        restoreScale(s);
        dropBitmap();
        return 1;
    }
    s.unitsPerMm = units;
    s.unitsPerMmScaled = units * dwg;
    s.scale = s.unitsPerMmScaled;
    // The frame: the plot area in hundredths of a millimetre.
    const RECT frame{static_cast<int32_t>(LgPlotArea[0] * 100.0 * dwg), static_cast<int32_t>(LgPlotArea[2] * 100.0 * dwg),
                     static_cast<int32_t>(LgPlotArea[1] * 100.0 * dwg), static_cast<int32_t>(LgPlotArea[3] * 100.0 * dwg)};
    const bool hasArea = LgPlotArea[1] > LgPlotArea[0] && LgPlotArea[3] > LgPlotArea[2];
    s.dc = CreateEnhMetaFileA(prt, fileName, hasArea ? &frame : nullptr, nullptr);
    diPlotPrtDCClose(prt);
    if (!s.dc) {
        restoreScale(s);
        dropBitmap();
        return 1;
    }
    const LOGBRUSH black{BS_SOLID, 0, 0};
    const DWORD width = static_cast<DWORD>(std::fmax(0.0, pv.lineScale * s.unitsPerMm + 0.5));
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID, width, &black, 0, nullptr);
    HGDIOBJ old = pen ? SelectObject(s.dc, pen) : nullptr;
    if (!old) {
        if (pen) DeleteObject(pen);
        dropBitmap();
        return emfFail();
    }
    DeleteObject(old);
    if (plot->plotBackground && !drawBackground(s, bitmap.c_str())) {
        dropBitmap();
        return emfFail();
    }
    dropBitmap();
    return 0;
}

i32 d_emf_close() {
    EmfState& s = emfState();
    if (!s.dc) return 1;
    const bool good = closeFile(s);
    restoreScale(s);
    return good ? 0 : 1;
}
