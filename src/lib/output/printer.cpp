// Printers through the spooler: the list, the default, papers, trays and the device mode
// with the plot settings applied.
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "disp/callbacks.h"
#include "disp/plot.h"
#include "disp/plotdc.h"
#include "disp/printer.h"
#include "norx/mem.h"
#include "output/plot_attr.h"
#include "output/printer_cache.h"
#include "platform/platform.h"

namespace {

// A printer list buffer takes kListMax * kNameSize = 130048 bytes; callers of diPrinterListGet
// must supply all of it.
constexpr int kNameSize = 512, kListMax = 254, kPaperName = 64, kTrayName = 24;

// The last device mode the user confirmed, for its printer.
std::vector<uint8_t> gCachedMode;
char gCachedPrinter[256] = "";

// strncpy adds no terminator when src fills the space, so the last byte is set by hand. size must
// be at least 1, since size - 1 would wrap at 0.
void copyBounded(char* dst, size_t size, const char* src) {
    std::strncpy(dst, src ? src : "", size - 1);
    dst[size - 1] = '\0';
}

char* dupText(const char* s) {
    const size_t n = std::strlen(s) + 1;
    char* out = nullptr;
    if (LuMemAlloc(n, &out) != 0) return nullptr;
    std::memcpy(out, s, n);
    return out;
}

// One capability array into a LuMemAlloc block of count × item bytes.
template <typename T>
i32 capability(const char* printer, const char* port, uint16_t cap, size_t item, i32* count, T** out) {
    if (count) *count = 0;
    if (out) *out = nullptr;
    if (!printer || !count || !out) return 1;
    // With a null output the call only counts the items; 0 or a negative answer means the
    // capability is not there.
    const int32_t n = DeviceCapabilitiesA(printer, port, cap, nullptr, nullptr);
    if (n <= 0) return 1;
    void* block = nullptr;
    if (LuMemAlloc(size_t(n) * item, &block) != 0) return 1;
    std::memset(block, 0, size_t(n) * item);
    // The block was sized from the first count, so a different second count makes its contents
    // unusable and it is released.
    if (DeviceCapabilitiesA(printer, port, cap, static_cast<char*>(block), nullptr) != n) {
        LuMemFree(&block);
        return 1;
    }
    *out = static_cast<T*>(block);
    *count = n;
    return 0;
}

// size covers the driver's private bytes behind the public DEVMODEA fields; copying
// sizeof(DEVMODEA) would lose them.
DEVMODEA* modeCopy(const uint8_t* data, size_t size) {
    DEVMODEA* m = nullptr;
    if (LuMemAlloc(size, &m) != 0) return nullptr;
    std::memcpy(m, data, size);
    return m;
}

}  // namespace

// After this diPrinterDevGet starts from the driver's own mode again, until a dialog is confirmed.
void dspPrinterCacheForget() {
    gCachedMode.clear();
    gCachedPrinter[0] = '\0';
}

// The last CUPS error's text, else errno's, as a status message to the host; nothing when
// neither has one.
void diPlotLastErrorShow() {
    std::string text = PfSpoolErrorText();
    if (text.empty() && errno) text = std::strerror(errno);
    if (text.empty()) return;
    LgDspPtrs.dspStatusMsg(text.c_str(), 1);
}

i32 diPrinterListGet(i32* count, char* buffer) {
    if (count) *count = 0;
    if (!buffer) return 1;
    // Clears all 254 slots, so unused ones read as empty names.
    std::memset(buffer, 0, size_t(kListMax) * kNameSize);
    uint32_t need = 0, n = 0;
    // Called without a buffer to learn the size; its return value says nothing useful, only need
    // counts.
    EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &need, &n);
    if (need == 0) return 1;
    std::vector<uint8_t> buf(need);
    if (!EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, buf.data(), need, &need, &n) || n == 0)
        return 1;
    const auto* info = reinterpret_cast<const PRINTER_INFO_4A*>(buf.data());
    // Printers past the 254th are left out. The names point into buf, so they are copied before it
    // goes.
    const uint32_t shown = n < uint32_t(kListMax) ? n : uint32_t(kListMax);
    for (uint32_t i = 0; i < shown; ++i) copyBounded(buffer + size_t(i) * kNameSize, kNameSize, info[i].pPrinterName);
    if (count) *count = i32(shown);
    return 0;
}

// name must hold 512 bytes. When no default can be read, the first printer of the list is taken,
// and the result is then that of the list call.
i32 diPrinterDefaultGet(char* name, i32* a, i32* b) {
    if (a) *a = 1;
    if (b) *b = 1;
    if (!name) return 1;
    uint32_t size = 0;
    GetDefaultPrinterA(nullptr, &size);
    if (size > 0 && size <= uint32_t(kNameSize) && GetDefaultPrinterA(name, &size)) return 0;
    diPlotLastErrorShow();
    std::vector<char> list(size_t(kListMax) * kNameSize);
    i32 count = 0;
    const i32 r = diPrinterListGet(&count, list.data());
    // A failed list call leaves the zeroed list behind, so name becomes empty rather than
    // undefined.
    copyBounded(name, kNameSize, list.data());
    return r;
}

// Gives driver and port as separate LuMemAlloc blocks that the caller frees. Any output may be
// null if it is not wanted.
i32 diPrinterInfoGet(const char* printer, char** driver, char** port, i32* attributes) {
    if (driver) *driver = nullptr;
    if (port) *port = nullptr;
    HANDLE h = nullptr;
    if (!printer || !OpenPrinterA(printer, &h, nullptr)) {
        diPlotLastErrorShow();
        return 1;
    }
    uint32_t need = 0;
    GetPrinterA(h, 2, nullptr, 0, &need);
    std::vector<uint8_t> buf(need ? need : 1);
    const bool ok = need && GetPrinterA(h, 2, buf.data(), need, &need);
    // Closed before the result is looked at, so both outcomes release the handle; the data is
    // already in buf.
    ClosePrinter(h);
    if (!ok) {
        diPlotLastErrorShow();
        return 1;
    }
    const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buf.data());
    if (driver) *driver = dupText(info->pDriverName);
    if (port) *port = dupText(info->pPortName);
    if (attributes) *attributes = i32(info->Attributes);
    // Both texts or neither: if one copy fails, the other is not left for the caller to free.
    if ((driver && !*driver) || (port && !*port)) {
        if (driver) LuMemFree(driver);
        if (port) LuMemFree(port);
        return 1;
    }
    return 0;
}

// Codes and names come from separate queries in the same order, so one index serves both, and
// paperIndex refers to this order.
i32 diPrinterSizeGet(const char* printer, const char* port, i32* count, i16** codes) {
    return capability(printer, port, DC_PAPERS, 2, count, codes);
}
i32 diPrinterSizeNamesGet(const char* printer, const char* port, i32* count, char** names) {
    // Each name has a fixed field of 64 bytes; one that fills it has no terminator, so read it
    // with a bound.
    return capability(printer, port, DC_PAPERNAMES, kPaperName, count, names);
}
i32 diPrinterTrayGet(const char* printer, const char* port, i32* count, i16** codes) {
    return capability(printer, port, DC_BINS, 2, count, codes);
}
i32 diPrinterTrayNameGet(const char* printer, const char* port, i32* count, char** names) {
    // Here the fields are 24 bytes wide, with the same care needed for a full one.
    return capability(printer, port, DC_BINNAMES, kTrayName, count, names);
}

i32 diPrinterPaperSizeGet(const char* printer, const char* port, i32 index, double* a, double* b) {
    i32 n = 0;
    int32_t* sizes = nullptr;
    // Each item is a pair of 32-bit numbers, width and height, hence 8 bytes.
    if (capability(printer, port, DC_PAPERSIZE, 8, &n, &sizes) != 0) return 1;
    // An index outside the list is an error, not a read past it.
    if (index < 0 || index >= n) {
        LuMemFree(&sizes);
        return 1;
    }
    // The spooler reports tenths of a millimetre: 2100 by 2970 becomes 210.0 by 297.0.
    const double w = sizes[2 * index] / 10.0, h = sizes[2 * index + 1] / 10.0;
    LuMemFree(&sizes);
    const double lo = w < h ? w : h, hi = w < h ? h : w;
    // Orientation code 1 puts the long side in a: 297 and 210 for that sheet. Other codes put the
    // short side first, whichever way the driver lists it.
    const bool longFirst = LgPlotParam.orientationCode == 1;
    if (a) *a = longFirst ? hi : lo;
    if (b) *b = longFirst ? lo : hi;
    return 0;
}

i32 diPrinterPreviewSizeGet(i32 rect[4]) {
    const DplotParam& p = LgPlotParam;
    double w = 0, h = 0;
    // Custom sizes are taken as entered, without regard to the orientation code.
    if (p.useCustomPaper) {
        w = p.customWidthMm;
        h = p.customHeightMm;
    } else {
        double a = 0, b = 0;
        if (diPrinterPaperSizeGet(p.printerName, nullptr, p.paperIndex, &a, &b) != 0) return 1;
        // Width comes from b and height from a, so orientation code 1 gives an upright 210 by 297
        // page and other codes a 297 by 210 one.
        w = b;
        h = a;
    }
    rect[0] = rect[1] = 0;
    // Cut down to whole millimetres: 215.9 becomes 215.
    rect[2] = i32(std::floor(w));
    rect[3] = i32(std::floor(h));
    return 0;
}

// Builds the device mode in layers: the driver's default or the last confirmed mode, then the plot
// settings on top, then the user's changes if prompt is set. The caller owns the block in out and
// frees it with LuMemFree.
i32 diPrinterDevGet(void* window, i32 prompt, const char* printer, DEVMODEA** out) {
    if (!out) return 1;
    *out = nullptr;
    if (!printer) return 1;
    HANDLE h = nullptr;
    if (!OpenPrinterA(printer, &h, nullptr)) return 1;
    // Mode 0 asks for the size in bytes, which differs between drivers because of their private
    // data.
    const int32_t size = DocumentPropertiesA(static_cast<HWND>(window), h, printer, nullptr, nullptr, 0);
    if (size <= 0) {
        ClosePrinter(h);
        return 1;
    }
    std::vector<uint8_t> mode(size_t(size), 0);
    auto* m = reinterpret_cast<DEVMODEA*>(mode.data());
    // The size is compared as well as the name, since a mode of another length does not fit what
    // the driver now expects.
    const bool cached = !gCachedMode.empty() && gCachedMode.size() == mode.size() && std::strcmp(gCachedPrinter, printer) == 0;
    if (cached) {
        mode = gCachedMode;
        // The vector assignment may move the storage, so the pointer is taken again.
        m = reinterpret_cast<DEVMODEA*>(mode.data());
    } else if (DocumentPropertiesA(static_cast<HWND>(window), h, printer, m, nullptr, DM_OUT_BUFFER) < 0) {
        ClosePrinter(h);
        return 1;
    }
    const DplotParam& p = LgPlotParam;
    i32 n = 0;
    i16* codes = nullptr;
    if (capability(printer, nullptr, DC_PAPERS, 2, &n, &codes) == 0) {
        // An index outside the list leaves the paper of the starting mode in place; the tray below
        // works the same way.
        if (p.paperIndex >= 0 && p.paperIndex < n) m->dmPaperSize = codes[p.paperIndex];
        LuMemFree(&codes);
    }
    if (capability(printer, nullptr, DC_BINS, 2, &n, &codes) == 0) {
        if (p.trayIndex >= 0 && p.trayIndex < n) m->dmDefaultSource = codes[p.trayIndex];
        LuMemFree(&codes);
    }
    // These also overwrite a cached mode, so the current plot settings win over what was confirmed
    // in an earlier dialog.
    m->dmOrientation = p.orientationCode;
    m->dmCopies = int16_t(p.printCopies);
    m->dmColor = p.plotColorMode ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
    // A driver heeds only the fields flagged here, so a newly set field needs its flag too.
    m->dmFields |= DM_PAPERSIZE | DM_DEFAULTSOURCE | DM_ORIENTATION | DM_COPIES | DM_COLOR;
    if (prompt) {
        // The dialog writes to a second buffer, so cancelling leaves mode with the plot settings
        // as they were.
        std::vector<uint8_t> answer(mode.size());
        const int32_t r = DocumentPropertiesA(static_cast<HWND>(window), h, printer,
                                              reinterpret_cast<DEVMODEA*>(answer.data()), m,
                                              DM_IN_BUFFER | DM_OUT_BUFFER | DM_IN_PROMPT);
        // Only a confirmed dialog changes the mode and the cache. Cancelling is not an error: the
        // function still returns the unprompted mode.
        if (r == IDOK) {
            mode = answer;
            gCachedMode = mode;
            copyBounded(gCachedPrinter, sizeof gCachedPrinter, printer);
        }
    }
    ClosePrinter(h);
    *out = modeCopy(mode.data(), mode.size());
    return *out ? 0 : 1;
}

namespace {
// A DC of the current printer with diPrinterDevGet's mode; null on failure.
HDC currentPrinterDC(bool info) {
    // Prompt 0, so asking for a DC never opens a dialog; a mode confirmed earlier for this printer
    // is still used.
    DEVMODEA* m = nullptr;
    if (diPrinterDevGet(nullptr, 0, LgPlotParam.printerName, &m) != 0) return nullptr;
    // An information context answers GetDeviceCaps but cannot be drawn on. Either kind is released
    // by the caller with DeleteDC.
    HDC dc = info ? CreateICA("WINSPOOL", LgPlotParam.printerName, nullptr, m)
                  : CreateDCA("WINSPOOL", LgPlotParam.printerName, nullptr, m);
    LuMemFree(&m);
    return dc;
}
}  // namespace

i32 diPrinterSizeGetMM(float* w, float* h) {
    HDC dc = currentPrinterDC(false);
    if (!dc) return 1;
    const int dx = GetDeviceCaps(dc, LOGPIXELSX), dy = GetDeviceCaps(dc, LOGPIXELSY);
    // Pixels to millimetres: 4960 pixels at 600 dpi give 4960 * 25.4 / 600 = 209.97. The whole
    // sheet is measured, including the unprintable edge.
    if (w) *w = dx > 0 ? float(GetDeviceCaps(dc, PHYSICALWIDTH) * 25.4 / dx) : 0.f;
    if (h) *h = dy > 0 ? float(GetDeviceCaps(dc, PHYSICALHEIGHT) * 25.4 / dy) : 0.f;
    DeleteDC(dc);
    // A missing resolution on either axis fails the call, although the other side may already be
    // filled in.
    return dx > 0 && dy > 0 ? 0 : 1;
}

i32 diPrinterSizeGetPixel(i32* w, i32* h) {
    HDC dc = currentPrinterDC(false);
    if (!dc) return 1;
    if (w) *w = GetDeviceCaps(dc, PHYSICALWIDTH);
    if (h) *h = GetDeviceCaps(dc, PHYSICALHEIGHT);
    DeleteDC(dc);
    return 0;
}

i32 diPrinterPaperMarginGet(i32, double* top, double* bottom, double* left, double* right) {
    HDC dc = currentPrinterDC(true);
    if (!dc) return 1;
    const int hr = GetDeviceCaps(dc, HORZRES), vr = GetDeviceCaps(dc, VERTRES);
    const int dx = GetDeviceCaps(dc, LOGPIXELSX), dy = GetDeviceCaps(dc, LOGPIXELSY);
    const double ox = GetDeviceCaps(dc, PHYSICALOFFSETX), oy = GetDeviceCaps(dc, PHYSICALOFFSETY);
    // All capabilities are read by now, so the DC can go before the checks and no early return
    // leaks it.
    DeleteDC(dc);
    if (hr <= 0 || vr <= 0 || dx <= 0 || dy <= 0) return 1;
    // Millimetres per device unit from the resolution, so that no rounding of the size enters.
    const double mx = 25.4 / dx, my = 25.4 / dy;
    const double l = ox * mx, t = oy * my;
    double pw = 0, ph = 0;
    plotPaper(LgPlotParam, &pw, &ph);
    // Left and top are the offsets of the printable area; right and bottom are what remains of the
    // paper. At 600 dpi, with 210 mm paper, 4760 printable pixels and an offset of 100, left is
    // 4.23 and right is 210 - 201.51 - 4.23 = 4.26.
    if (left) *left = l;
    if (top) *top = t;
    if (right) *right = pw - hr * mx - l;
    if (bottom) *bottom = ph - vr * my - t;
    return 0;
}

// Returns 0 whatever happens; a printer that is not found shows only in the empty texts. Either
// output may be null or have size 0.
i32 diPrinterServerInfoGet(const char* printer, char* server, i32 serverSize, char* share, i32 shareSize) {
    if (server && serverSize > 0) server[0] = '\0';
    if (share && shareSize > 0) share[0] = '\0';
    if (!printer) return 0;
    std::vector<char> list(size_t(kListMax) * kNameSize);
    i32 n = 0;
    if (diPrinterListGet(&n, list.data()) != 0) return 0;
    for (i32 i = 0; i < n; ++i) {
        const char* name = list.data() + size_t(i) * kNameSize;
        // Names match without regard to case, and share gets the spelling of the list, not the
        // caller's.
        if (strcasecmp(name, printer) != 0) continue;
        if (server && serverSize > 0) copyBounded(server, size_t(serverSize), PfSpoolServerName());
        if (share && shareSize > 0) copyBounded(share, size_t(shareSize), name);
        break;
    }
    return 0;
}
