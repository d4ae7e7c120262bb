// The device context of the plot writers: a printer or the display, in a millimetre-based
// isotropic mapping of the paper.
#include <cmath>
#include <cstring>
#include <strings.h>

#include "disp/plot.h"
#include "disp/plotdc.h"
#include "output/plot_attr.h"
#include "platform/platform.h"

namespace {

// Rounds to the nearest integer, halves upwards: 2.5 gives 3 and -2.5 gives -2.
i32 round0(double v) { return static_cast<i32>(std::floor(v + 0.5)); }

}  // namespace

HDC diPlotPrtDCOpen(const char* printer, i32* plotRect, i32* printable, double* unitsPerMm) {
    const DplotParam& p = LgPlotParam;
    double pw = 0, ph = 0;
    plotPaper(p, &pw, &ph);
    const char* name = printer ? printer : "";
    if (p.savedPrinterOn && std::strlen(p.savedPrinterName) > 1) name = p.savedPrinterName;
    if (strcasecmp(name, "DEFAULT") == 0) name = p.savedPrinterName;
    // Names of at most one character count as no name. The display is used only when
    // savedPrinterOn is exactly 1 and no longer name was found.
    const bool display = p.savedPrinterOn == 1 && std::strlen(name) <= 1;
    if (!display) {
        // Not built yet: printers through the spooler (information, papers, trays, device mode)
        return nullptr;
    }
    HDC dc = CreateDCA("DISPLAY", name, nullptr, nullptr);
    if (!dc) return nullptr;
    // This saved state is the one diPlotPrtDCClose restores. If saving fails there is nothing to
    // restore, so the DC is deleted directly.
    if (!SaveDC(dc)) {
        DeleteDC(dc);
        return nullptr;
    }
    const int hs = GetDeviceCaps(dc, HORZSIZE), vs = GetDeviceCaps(dc, VERTSIZE);
    if (hs <= 0 || vs <= 0) {
        diPlotPrtDCClose(dc);
        return nullptr;
    }
    // Pixels per millimetre: 1920 pixels over 480 mm give x = 4, so paper 210 mm wide gets W =
    // 840.
    const double x = double(GetDeviceCaps(dc, HORZRES)) / hs, y = double(GetDeviceCaps(dc, VERTRES)) / vs;
    const double units = x < y ? x : y;
    const i32 W = round0(x * pw), H = round0(y * ph);
    // The mode comes first because GDI ignores extents in the fixed mapping modes. Equal window
    // and viewport extents make one logical unit one pixel.
    if (!SetMapMode(dc, MM_ISOTROPIC) || !SetWindowExtEx(dc, W, H, nullptr) || !SetViewportExtEx(dc, W, H, nullptr) ||
        !SetViewportOrgEx(dc, 0, 0, nullptr)) {
        diPlotPrtDCClose(dc);
        return nullptr;
    }
    if (plotRect) {
        plotRect[0] = plotRect[1] = 0;
        // Hundredths of a millimetre: 840 * 100 / 4 = 21000 for 210 mm.
        plotRect[2] = round0(W * 100.0 / x);
        plotRect[3] = round0(H * 100.0 / y);
    }
    const i32 ox = GetDeviceCaps(dc, PHYSICALOFFSETX), oy = GetDeviceCaps(dc, PHYSICALOFFSETY);
    if (printable) {
        printable[0] = -ox;
        printable[1] = -oy;
        printable[2] = W - ox;
        printable[3] = H - oy;
    }
    if (unitsPerMm) *unitsPerMm = units;
    return dc;
}

i32 diPlotPrtDCClose(HDC dc) {
    RestoreDC(dc, -1);
    DeleteDC(dc);
    return 0;
}
