// The print spooler over libcups: destinations, their media, sources and resolution.
#include "platform/spool.h"

#include <cups/cups.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pf_state.h"

// Answers the Windows spooler calls from what CUPS reports. A call that needs destinations builds
// a Dest, which loads the list and, for a named printer, its details, and frees them on return.
// Paper and tray codes are positions in the lists that CUPS gives, so the functions that hand out
// codes and those that read them back must count alike. A device mode starts in defaultMode, takes
// the caller's fields in merge, and is turned into pixels by printerPage or into CUPS names by
// paperMedia and trayName. Handles from OpenPrinterA are checked against pf::printers before use.
struct PfPrinter {
    std::string name;
};

namespace {

thread_local uint32_t gLastError = 0;
PfPrintDialogHook gDialog = nullptr;

// libcups keeps the server it first found; a change of CUPS_SERVER is followed.
void followServer() {
    // An unset variable counts as an empty one, so nothing is reset at the first call when
    // CUPS_SERVER is not set.
    static std::string seen;
    const char* env = std::getenv("CUPS_SERVER");
    const std::string now = env ? env : "";
    if (now == seen) return;
    seen = now;
    cupsSetServer(nullptr);
}

// One destination's answers, read at once and released with the object.
struct Dest {
    cups_dest_t* all = nullptr;
    int count = 0;
    cups_dest_t* dest = nullptr;
    cups_dinfo_t* info = nullptr;

    // Without a name only the list is loaded and dest stays null. The methods below use dest and
    // info unchecked, so callers test dest first.
    explicit Dest(const char* name) {
        followServer();
        count = cupsGetDests2(CUPS_HTTP_DEFAULT, &all);
        if (!name || !*name) return;
        dest = cupsGetDest(name, nullptr, count, all);
        if (dest) info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
        // A printer whose details cannot be had counts as missing, which leaves callers one
        // pointer to test.
        if (!info) dest = nullptr;
    }
    // dest points into all and is released with it, so it gets no free of its own.
    ~Dest() {
        if (info) cupsFreeDestInfo(info);
        cupsFreeDests(count, all);
    }
    Dest(const Dest&) = delete;
    Dest& operator=(const Dest&) = delete;

    const char* option(const char* key) const { return cupsGetOption(key, dest->num_options, dest->options); }

    std::vector<cups_size_t> media() const {
        std::vector<cups_size_t> out;
        const int n = cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT);
        for (int i = 0; i < n; ++i) {
            cups_size_t s{};
            if (cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest, info, i, CUPS_MEDIA_FLAGS_DEFAULT, &s))
                out.push_back(s);
        }
        return out;
    }
    std::string mediaName(cups_size_t& s) const {
        const char* t = cupsLocalizeDestMedia(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &s);
        return t ? t : s.media;
    }
    std::vector<std::string> sources() const {
        std::vector<std::string> out;
        ipp_attribute_t* a = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_SOURCE);
        for (int i = 0, n = a ? ippGetCount(a) : 0; i < n; ++i)
            if (const char* s = ippGetString(a, i, nullptr)) out.push_back(s);
        return out;
    }
    // The first value of the default is taken, or else of the supported list. With no usable
    // resolution both axes stay at 300.
    void resolution(int* x, int* y) const {
        ipp_attribute_t* a = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution");
        if (!a) a = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution");
        *x = *y = 300;
        if (!a || ippGetValueTag(a) != IPP_TAG_RESOLUTION) return;
        ipp_res_t units;
        int yres = 0;
        const int xres = ippGetResolution(a, 0, &yres, &units);
        if (xres <= 0 || yres <= 0) return;
        // Dots per centimetre become dots per inch: 118 gives 299.72, rounded to 300.
        const double f = units == IPP_RES_PER_CM ? 2.54 : 1.0;
        *x = int(std::lround(xres * f));
        *y = int(std::lround(yres * f));
    }
    // Finds the default by its media name. 0 is also the answer for an empty list, so a caller
    // must check for that before indexing.
    int defaultMedia(const std::vector<cups_size_t>& m) const {
        cups_size_t s{};
        if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &s))
            for (size_t i = 0; i < m.size(); ++i)
                if (std::strcmp(m[i].media, s.media) == 0) return int(i);
        return 0;
    }
};

// Paper codes skip the user size.
int16_t paperCode(size_t i) { return int16_t(i + 1 < size_t(DMPAPER_USER) ? i + 1 : i + 2); }
// Undoes paperCode: code 1 gives index 0, and codes above DMPAPER_USER step back over the gap.
// Code 0 gives -1, which callers refuse. DMPAPER_USER itself would give the index of the code
// before it, so callers must handle the user size separately.
int paperIndex(int16_t code) { return code < DMPAPER_USER ? code - 1 : code - 2; }

void copyName(char* dst, size_t size, const std::string& s) {
    // strncpy leaves a name that fills the buffer without an end, so the last byte is set by hand.
    // Longer names are cut.
    std::strncpy(dst, s.c_str(), size - 1);
    dst[size - 1] = '\0';
}

constexpr uint16_t kDevModeSize = sizeof(DEVMODEA);
constexpr uint16_t kDevModeExtra = 256;

// m must have room for kDevModeSize + kDevModeExtra bytes, as all of it is cleared and the extra
// part is written.
void defaultMode(const Dest& d, const char* name, DEVMODEA* m) {
    std::memset(m, 0, kDevModeSize + kDevModeExtra);
    copyName(m->dmDeviceName, sizeof m->dmDeviceName, name);
    // The extra bytes behind the structure hold the name again, with more room than a short
    // dmDeviceName.
    copyName(reinterpret_cast<char*>(m) + kDevModeSize, kDevModeExtra, name);
    m->dmSpecVersion = 0x401;
    m->dmSize = kDevModeSize;
    m->dmDriverExtra = kDevModeExtra;
    m->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES | DM_DEFAULTSOURCE |
                  DM_PRINTQUALITY | DM_COLOR | DM_YRESOLUTION;
    const auto media = d.media();
    const int i = d.defaultMedia(media);
    m->dmOrientation = DMORIENT_PORTRAIT;
    m->dmPaperSize = media.empty() ? int16_t(DMPAPER_USER) : paperCode(size_t(i));
    if (!media.empty()) {
        // CUPS gives hundredths of a millimetre and the device mode takes tenths: a width of 21000
        // becomes 2100.
        m->dmPaperWidth = int16_t(media[i].width / 10);
        m->dmPaperLength = int16_t(media[i].length / 10);
    }
    m->dmCopies = 1;
    // Tray codes start at 1 for the first source; 0 means that the printer lists none.
    m->dmDefaultSource = d.sources().empty() ? 0 : 1;
    int x, y;
    d.resolution(&x, &y);
    m->dmPrintQuality = int16_t(x);
    m->dmYResolution = int16_t(y);
    m->dmColor = DMCOLOR_COLOR;
}

// Copies just the fields that in marks as set. Print quality and vertical resolution are not among
// them, so those keep the printer's values from defaultMode.
void merge(DEVMODEA* m, const DEVMODEA* in) {
    const uint32_t f = in->dmFields;
    if (f & DM_ORIENTATION) m->dmOrientation = in->dmOrientation;
    if (f & DM_PAPERSIZE) m->dmPaperSize = in->dmPaperSize;
    if (f & DM_PAPERLENGTH) m->dmPaperLength = in->dmPaperLength;
    if (f & DM_PAPERWIDTH) m->dmPaperWidth = in->dmPaperWidth;
    if (f & DM_COPIES) m->dmCopies = in->dmCopies;
    if (f & DM_DEFAULTSOURCE) m->dmDefaultSource = in->dmDefaultSource;
    if (f & DM_COLOR) m->dmColor = in->dmColor;
}

}  // namespace

uint32_t GetLastError() { return gLastError; }
void SetLastError(uint32_t code) { gLastError = code; }
void PfSetPrintDialogHook(PfPrintDialogHook hook) { gDialog = hook; }
const char* PfSpoolServerName() {
    followServer();
    return cupsServer();
}
int PfOpenPrinterCount() { return int(pf::printers.size()); }
const char* PfSpoolErrorText() { return cupsLastError() == IPP_STATUS_OK ? "" : cupsLastErrorString(); }

BOOL EnumPrintersA(uint32_t flags, char*, uint32_t level, uint8_t* buf, uint32_t size, uint32_t* needed,
                   uint32_t* returned) {
    if (needed) *needed = 0;
    if (returned) *returned = 0;
    if (level != 4 || !(flags & (PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS))) return PF_FALSE;
    Dest d(nullptr);
    // Room is counted for a structure per destination, instances included, though instances are
    // skipped below. The text start further down uses the same count, so the two must change
    // together.
    size_t bytes = sizeof(PRINTER_INFO_4A) * size_t(d.count);
    for (int i = 0; i < d.count; ++i)
        if (!d.all[i].instance) bytes += std::strlen(d.all[i].name) + 1;
    // Set before the size test, so that a caller can ask with a null buffer, allocate and call
    // again.
    if (needed) *needed = uint32_t(bytes);
    if (!buf || size < bytes) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return PF_FALSE;
    }
    auto* info = reinterpret_cast<PRINTER_INFO_4A*>(buf);
    char* text = reinterpret_cast<char*>(buf) + sizeof(PRINTER_INFO_4A) * size_t(d.count);
    uint32_t n = 0;
    for (int i = 0; i < d.count; ++i) {
        if (d.all[i].instance) continue;
        const size_t len = std::strlen(d.all[i].name) + 1;
        std::memcpy(text, d.all[i].name, len);
        // The name points into the caller's buffer, so it outlives the Dest.
        info[n++] = PRINTER_INFO_4A{text, nullptr, 0};
        text += len;
    }
    if (returned) *returned = n;
    return PF_TRUE;
}

BOOL GetDefaultPrinterA(char* buf, uint32_t* size) {
    if (!size) return PF_FALSE;
    Dest d(nullptr);
    const cups_dest_t* def = nullptr;
    for (int i = 0; i < d.count && !def; ++i)
        if (d.all[i].is_default) def = &d.all[i];
    if (!def) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return PF_FALSE;
    }
    const uint32_t need = uint32_t(std::strlen(def->name) + 1);
    // The size counts the closing zero. It is written back on success and when the buffer is too
    // small.
    if (!buf || *size < need) {
        *size = need;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return PF_FALSE;
    }
    std::memcpy(buf, def->name, need);
    *size = need;
    return PF_TRUE;
}

BOOL OpenPrinterA(const char* name, HANDLE* printer, void*) {
    if (!printer) return PF_FALSE;
    *printer = nullptr;
    // A null name finds no destination and is refused here, before a string is built from it.
    Dest d(name);
    if (!d.dest) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return PF_FALSE;
    }
    *printer = new PfPrinter{name};
    pf::printers.insert(*printer);
    return PF_TRUE;
}

BOOL ClosePrinter(HANDLE printer) {
    // Erasing by pointer value comes first, so an unknown or already closed handle is refused
    // without being read.
    if (!pf::printers.erase(printer)) return PF_FALSE;
    delete printer;
    return PF_TRUE;
}

BOOL GetPrinterA(HANDLE printer, uint32_t level, uint8_t* buf, uint32_t size, uint32_t* needed) {
    if (!pf::printers.count(printer) || level != 2) return PF_FALSE;
    // The printer is looked up again, so a handle whose destination has since gone fails here.
    Dest d(printer->name.c_str());
    if (!d.dest) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return PF_FALSE;
    }
    const char* uri = d.option("device-uri");
    const char* model = d.option("printer-make-and-model");
    const char* type = d.option("printer-type");
    // The order must match the at[] assignments below: printer name, share name, port, driver. A
    // missing option becomes an empty string, so these pointers are not null.
    const std::string texts[] = {printer->name, printer->name, uri ? uri : "", model ? model : ""};
    size_t bytes = sizeof(PRINTER_INFO_2A);
    for (const auto& t : texts) bytes += t.size() + 1;
    if (needed) *needed = uint32_t(bytes);
    if (!buf || size < bytes) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return PF_FALSE;
    }
    auto* info = reinterpret_cast<PRINTER_INFO_2A*>(buf);
    std::memset(info, 0, sizeof *info);
    char* text = reinterpret_cast<char*>(buf) + sizeof(PRINTER_INFO_2A);
    char* at[4];
    for (int i = 0; i < 4; ++i) {
        at[i] = text;
        std::memcpy(text, texts[i].c_str(), texts[i].size() + 1);
        text += texts[i].size() + 1;
    }
    info->pPrinterName = at[0];
    info->pShareName = at[1];
    info->pPortName = at[2];
    info->pDriverName = at[3];
    info->Attributes = type ? uint32_t(std::strtoul(type, nullptr, 10)) : 0;
    return PF_TRUE;
}

int32_t DocumentPropertiesA(HWND, HANDLE printer, const char* device, DEVMODEA* out, const DEVMODEA* in,
                            uint32_t mode) {
    if (!pf::printers.count(printer)) return -1;
    // The size a caller must allocate for out, private bytes included.
    if (mode == 0) return kDevModeSize + kDevModeExtra;
    Dest d(printer->name.c_str());
    if (!d.dest) return -1;
    std::vector<uint8_t> work(kDevModeSize + kDevModeExtra);
    auto* m = reinterpret_cast<DEVMODEA*>(work.data());
    defaultMode(d, device && *device ? device : printer->name.c_str(), m);
    // The changes go to a work copy, so in and out may be the same buffer, and a cancelled dialog
    // leaves out as it was.
    if ((mode & DM_IN_BUFFER) && in) merge(m, in);
    if (mode & DM_IN_PROMPT) {
        const int answer = gDialog ? gDialog(printer->name.c_str(), m) : IDOK;
        if (answer != IDOK) return IDCANCEL;
    }
    if ((mode & DM_OUT_BUFFER) && out) {
        // A dmSize of 0 passes as a buffer not filled in yet; a smaller structure than ours is
        // refused.
        if (out->dmSize && out->dmSize < kDevModeSize) return -1;
        // Copies the whole size reported for mode 0, not just the structure.
        std::memcpy(out, work.data(), work.size());
    }
    return IDOK;
}

int32_t DeviceCapabilitiesA(const char* device, const char*, uint16_t capability, char* out, const DEVMODEA*) {
    Dest d(device);
    if (!d.dest) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return -1;
    }
    switch (capability) {
        case DC_PAPERS:
        case DC_PAPERSIZE:
        case DC_PAPERNAMES: {
            auto media = d.media();
            // A null out skips the loop and just the count is returned. Otherwise out needs room
            // for that many entries: 2 bytes for a code, 8 for a size, 64 for a paper name.
            for (size_t i = 0; out && i < media.size(); ++i) {
                if (capability == DC_PAPERS) {
                    const int16_t c = paperCode(i);
                    std::memcpy(out + 2 * i, &c, 2);
                } else if (capability == DC_PAPERSIZE) {
                    const int32_t wh[2] = {int32_t(std::lround(media[i].width / 10.0)),
                                           int32_t(std::lround(media[i].length / 10.0))};
                    std::memcpy(out + 8 * i, wh, 8);
                } else {
                    copyName(out + 64 * i, 64, d.mediaName(media[i]));
                }
            }
            return int32_t(media.size());
        }
        case DC_BINS:
        case DC_BINNAMES: {
            const auto src = d.sources();
            for (size_t i = 0; out && i < src.size(); ++i) {
                if (capability == DC_BINS) {
                    // Codes start at 1, and trayName takes the 1 off again. The copy by bytes puts
                    // no alignment demand on out.
                    const int16_t c = int16_t(i + 1);
                    std::memcpy(out + 2 * i, &c, 2);
                } else {
                    copyName(out + 24 * i, 24, src[i]);
                }
            }
            return int32_t(src.size());
        }
        default: return -1;
    }
}

namespace pf {
// OpenPrinterA adds a handle and ClosePrinter takes it out before deleting it, so membership is
// the test for a live handle.
std::set<HANDLE> printers;

std::string paperMedia(const char* device, const DEVMODEA* m) {
    Dest d(device);
    if (!d.dest) return "";
    if (m->dmPaperSize == DMPAPER_USER) {
        if (m->dmPaperWidth <= 0 || m->dmPaperLength <= 0) return "";
        char name[64];
        // Tenths of a millimetre are written as millimetres: 2100 by 2970 gives
        // "custom_210.0x297.0mm_210.0x297.0mm".
        std::snprintf(name, sizeof name, "custom_%.1fx%.1fmm_%.1fx%.1fmm", m->dmPaperWidth / 10.0,
                      m->dmPaperLength / 10.0, m->dmPaperWidth / 10.0, m->dmPaperLength / 10.0);
        return name;
    }
    const auto media = d.media();
    const int i = paperIndex(m->dmPaperSize);
    return i >= 0 && size_t(i) < media.size() ? media[i].media : "";
}

std::string trayName(const char* device, const DEVMODEA* m) {
    Dest d(device);
    if (!d.dest) return "";
    const auto src = d.sources();
    // Code 0, for no tray, becomes -1 and falls out at the range test.
    const int i = m->dmDefaultSource - 1;
    return i >= 0 && size_t(i) < src.size() ? src[i] : "";
}

// On failure page may already hold the new resolution, but its other fields are untouched.
bool printerPage(const char* device, const void* devMode, PrintPage* page) {
    Dest d(device);
    if (!d.dest) return false;
    std::vector<uint8_t> work(kDevModeSize + kDevModeExtra);
    auto* m = reinterpret_cast<DEVMODEA*>(work.data());
    defaultMode(d, device, m);
    if (devMode) merge(m, static_cast<const DEVMODEA*>(devMode));
    d.resolution(&page->dpiX, &page->dpiY);
    const auto media = d.media();
    const int i = paperIndex(m->dmPaperSize);
    // Hundredths of a millimetre.
    double w = m->dmPaperWidth * 10.0, h = m->dmPaperLength * 10.0, l = 0, t = 0, r = 0, b = 0;
    // A listed paper takes its exact size and margins from CUPS, whatever width and length the
    // mode carries. A user size, or a code not in the list, keeps the mode's size with no margins.
    if (m->dmPaperSize != DMPAPER_USER && i >= 0 && size_t(i) < media.size()) {
        w = media[i].width;
        h = media[i].length;
        l = media[i].left;
        r = media[i].right;
        t = media[i].top;
        b = media[i].bottom;
    }
    if (w <= 0 || h <= 0) return false;
    if (m->dmOrientation == DMORIENT_LANDSCAPE) {
        std::swap(w, h);
        const double l0 = l;
        // The margins turn with the sheet: left goes to the top, top to the right, right to the
        // bottom and bottom to the left. l0 saves the old left, which the first assignment
        // overwrites.
        l = b, b = r, r = t, t = l0;
    }
    // 2540 hundredths of a millimetre make an inch: a width of 21000 at 300 dpi gives 2480 pixels.
    auto px = [](double v, int dpi) { return int(std::lround(v / 2540.0 * dpi)); };
    page->physW = px(w, page->dpiX);
    page->physH = px(h, page->dpiY);
    page->offX = px(l, page->dpiX);
    page->offY = px(t, page->dpiY);
    // The printable width is the sheet less both margins: 2480 pixels with 50 on either side leave
    // 2380.
    page->resW = page->physW - page->offX - px(r, page->dpiX);
    page->resH = page->physH - page->offY - px(b, page->dpiY);
    page->printer = device;
    // EndDoc reads its job options from this merged mode. m points into work, so the move comes
    // after its last use.
    page->mode = std::move(work);
    return true;
}
}  // namespace pf
