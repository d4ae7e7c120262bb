// The device context of the plot writers: a printer or the display, in a millimetre-based
// isotropic mapping of the paper.
#include <cmath>
#include <cstring>
#include <strings.h>

#include "disp/plot.h"
#include "disp/plotdc.h"
#include "disp/printer.h"
#include "norx/mem.h"
#include "norx_core.h"
#include "output/printer_cache.h"
#include "output/plot_attr.h"
#include "platform/platform.h"

namespace {

i32 round0(double v) { return static_cast<i32>(std::floor(v + 0.5)); }

}  // namespace

namespace {

// The device mode of the last printer open; rebuilt at every open.
DEVMODEA* gPrtMode = nullptr;

void releaseMode() {
    if (gPrtMode) LuMemFree(&gPrtMode);
}

// The printer's lists, freed on every path of the open.
struct PrinterLists {
    char* driver = nullptr;
    char* port = nullptr;
    i16* papers = nullptr;
    i16* trays = nullptr;
    i32 paperCount = 0, trayCount = 0;
    ~PrinterLists() {
        if (driver) LuMemFree(&driver);
        if (port) LuMemFree(&port);
        if (papers) LuMemFree(&papers);
        if (trays) LuMemFree(&trays);
    }
};

// Steps 5 to 8: the printer's mode with the plot settings merged in; false leaves no
// printer handle open.
bool buildMode(const char* name, const PrinterLists& lists, double pw, double ph) {
    const DplotParam& p = LgPlotParam;
    HANDLE h = nullptr;
    if (!OpenPrinterA(name, &h, nullptr)) return false;
    releaseMode();
    const int32_t size = DocumentPropertiesA(nullptr, h, name, nullptr, nullptr, 0);
    if (size <= 0 || LuMemAlloc(size_t(size), &gPrtMode) != 0) {
        ClosePrinter(h);
        return false;
    }
    std::memset(gPrtMode, 0, size_t(size));
    gPrtMode->dmSize = uint16_t(size);
    if (DocumentPropertiesA(nullptr, h, name, gPrtMode, nullptr, DM_OUT_BUFFER) < 0) {
        ClosePrinter(h);
        releaseMode();
        return false;
    }
    DEVMODEA* m = gPrtMode;
    const bool landscape = pw > ph;
    m->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    const double length = landscape ? pw : ph, other = landscape ? ph : pw;
    m->dmPaperLength = int16_t(std::floor(length * 10 + 0.5));
    m->dmPaperWidth = int16_t(std::floor(other * 10 + 0.5));
    m->dmColor = p.plotColorMode == 0 ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
    m->dmCopies = int16_t(p.printCopies);
    if (p.useCustomPaper)
        m->dmPaperSize = DMPAPER_USER;
    else if (p.paperIndex >= 0 && p.paperIndex < lists.paperCount)
        m->dmPaperSize = lists.papers[p.paperIndex];
    if (p.trayIndex >= 0 && p.trayIndex < lists.trayCount) m->dmDefaultSource = lists.trays[p.trayIndex];
    m->dmFields |= DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DEFAULTSOURCE | DM_COPIES | DM_COLOR;
    uint32_t mode = DM_IN_BUFFER | DM_OUT_BUFFER;
    if (p.savedPrinterOn == 0 && p.printPrompt == 1) mode |= DM_IN_PROMPT;
    const int32_t r = DocumentPropertiesA(nullptr, h, name, m, m, mode);
    ClosePrinter(h);
    if (r < 0 || r == IDCANCEL) {
        releaseMode();
        return false;
    }
    return gPrtMode != nullptr;
}

}  // namespace

void dspPlotPrtModeForget() { releaseMode(); }

HDC diPlotPrtDCOpen(const char* printer, i32* plotRect, i32* printable, double* unitsPerMm) {
    const DplotParam& p = LgPlotParam;
    double pw = 0, ph = 0;
    plotPaper(p, &pw, &ph);
    const char* name = printer ? printer : "";
    if (p.savedPrinterOn && std::strlen(p.savedPrinterName) > 1) name = p.savedPrinterName;
    PrinterLists lists;
    if (strcasecmp(name, "DEFAULT") != 0) {
        if (diPrinterInfoGet(name, &lists.driver, &lists.port, nullptr) != 0 ||
            diPrinterSizeGet(name, lists.port, &lists.paperCount, &lists.papers) != 0)
            return nullptr;
        diPrinterTrayGet(name, lists.port, &lists.trayCount, &lists.trays);
    } else {
        name = p.savedPrinterName;
    }
    const bool display = p.savedPrinterOn == 1 && std::strlen(name) <= 1;
    HDC dc = nullptr;
    if (display) {
        releaseMode();
        dc = CreateDCA("DISPLAY", name, nullptr, nullptr);
    } else {
        if (!buildMode(name, lists, pw, ph)) return nullptr;
        dc = CreateDCA(LuWinOs() >= 4 ? "WINSPOOL" : nullptr, name, nullptr, gPrtMode);
    }
    if (!dc) return nullptr;
    if (!SaveDC(dc)) {
        DeleteDC(dc);
        return nullptr;
    }
    double x = 0, y = 0;
    if (display) {
        const int hs = GetDeviceCaps(dc, HORZSIZE), vs = GetDeviceCaps(dc, VERTSIZE);
        if (hs <= 0 || vs <= 0) {
            diPlotPrtDCClose(dc);
            return nullptr;
        }
        x = double(GetDeviceCaps(dc, HORZRES)) / hs;
        y = double(GetDeviceCaps(dc, VERTRES)) / vs;
    } else {
        x = GetDeviceCaps(dc, LOGPIXELSX) / 25.4;
        y = GetDeviceCaps(dc, LOGPIXELSY) / 25.4;
        if (x <= 0 || y <= 0) {
            diPlotPrtDCClose(dc);
            return nullptr;
        }
    }
    const double units = x < y ? x : y;
    const i32 W = round0(x * pw), H = round0(y * ph);
    if (!SetMapMode(dc, MM_ISOTROPIC) || !SetWindowExtEx(dc, W, H, nullptr) || !SetViewportExtEx(dc, W, H, nullptr) ||
        !SetViewportOrgEx(dc, 0, 0, nullptr)) {
        diPlotPrtDCClose(dc);
        return nullptr;
    }
    if (plotRect) {
        plotRect[0] = plotRect[1] = 0;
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
