// Device contexts, device capabilities, GDI objects and pixel formats.
#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "pf_state.h"

namespace {
// The one-pixel bitmap every memory DC starts with, kept with the stock objects.
constexpr int kDefaultBitmap = 21;

PfGdiKind stockKind(int index) {
    if (index == kDefaultBitmap) return kPfGdiBitmap;
    if (index <= NULL_BRUSH) return kPfGdiBrush;
    if (index <= NULL_PEN) return kPfGdiPen;
    if (index == DEFAULT_PALETTE) return kPfGdiPalette;
    return kPfGdiFont;
}

bool validStockIndex(int i) { return (i >= WHITE_BRUSH && i <= DEFAULT_GUI_FONT && i != 9) || i == kDefaultBitmap; }

std::unique_ptr<PfGdiObject>& stockSlot(int index) {
    static std::unique_ptr<PfGdiObject> objs[kDefaultBitmap + 1];
    return objs[index];
}

PfGdiObject* stock(int index) {
    if (!validStockIndex(index)) return nullptr;
    auto& slot = stockSlot(index);
    if (!slot) {
        slot = std::make_unique<PfGdiObject>(stockKind(index));
        slot->stockIndex = index;
    }
    return slot.get();
}

// Compares addresses only: a stale handle must not be read.
bool isStock(HGDIOBJ o) {
    if (!o) return false;
    for (int i = WHITE_BRUSH; i <= kDefaultBitmap; ++i)
        if (validStockIndex(i) && stockSlot(i).get() == o) return true;
    return false;
}

HDC newDC(PfDeviceContext::Kind kind, HWND w) {
    HDC dc = new PfDeviceContext;
    dc->kind = kind;
    dc->window = w;
    pf::dcs.insert(dc);
    pf::initSelection(dc);
    return dc;
}

HWND windowOf(HDC dc) { return pf::liveDC(dc) && dc->kind == PfDeviceContext::Window ? dc->window : nullptr; }
}  // namespace

namespace pf {
std::set<HDC> dcs;
std::set<HGDIOBJ> objects;

bool liveDC(HDC dc) { return dc && dcs.count(dc); }

void initSelection(HDC dc) {
    if (dc->kind == PfDeviceContext::Memory) dc->selected[kPfGdiBitmap] = stock(kDefaultBitmap);
    dc->selected[kPfGdiFont] = stock(SYSTEM_FONT);
    dc->selected[kPfGdiBrush] = stock(WHITE_BRUSH);
    dc->selected[kPfGdiPen] = stock(BLACK_PEN);
    dc->selected[kPfGdiPalette] = stock(DEFAULT_PALETTE);
}

void resetGdi() {
    resetMetafiles();
    // Window DCs went with their windows; what is left are screen and information DCs.
    for (HDC dc : dcs) {
        if (dc->page) abortPrint(dc->page.get());
        delete dc;
    }
    dcs.clear();
    for (HGDIOBJ o : objects) delete o;
    objects.clear();
}
}  // namespace pf

HDC GetDC(HWND w) {
    if (pf::failing(PfStep::GetDC)) return nullptr;
    if (!w) return newDC(PfDeviceContext::Screen, nullptr);
    if (!pf::liveWindow(w)) return nullptr;
    if (!w->dc) w->dc = newDC(PfDeviceContext::Window, w);
    return w->dc;
}

int ReleaseDC(HWND w, HDC dc) {
    if (!pf::liveDC(dc)) return 0;
    if (dc->kind == PfDeviceContext::Window) return dc->window == w ? 1 : 0;
    if (dc->kind != PfDeviceContext::Screen || w) return 0;
    if (pf::currentDC() == dc) return 0;
    pf::dcs.erase(dc);
    delete dc;
    return 1;
}

HDC CreateICA(const char* driver, const char* device, const char*, const void* devMode) {
    if (pf::failing(PfStep::CreateIC)) return nullptr;
    const std::string d = driver ? driver : "";
    if (d == "DISPLAY") return newDC(PfDeviceContext::Info, nullptr);
    // A printer: "WINSPOOL", or no driver name with the device named.
    if ((d != "WINSPOOL" && !d.empty()) || !device || !*device) return nullptr;
    auto page = std::make_shared<pf::PrintPage>();
    if (!pf::printerPage(device, devMode, page.get())) return nullptr;
    HDC dc = newDC(PfDeviceContext::Info, nullptr);
    dc->page = std::move(page);
    return dc;
}

HDC CreateDCA(const char* driver, const char* device, const char* port, const void* devMode) {
    return CreateICA(driver, device, port, devMode);
}

BOOL DeleteDC(HDC dc) {
    if (!pf::liveDC(dc) || dc->kind == PfDeviceContext::Window || dc->kind == PfDeviceContext::Metafile) return PF_FALSE;
    if (dc->page) pf::abortPrint(dc->page.get());
    pf::dcs.erase(dc);
    delete dc;
    return PF_TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
    if (!pf::liveDC(dc)) return 0;
    if (const pf::PrintPage* p = dc->page.get()) {
        switch (index) {
            case HORZRES: return p->resW;
            case VERTRES: return p->resH;
            case HORZSIZE: return static_cast<int>(std::floor(p->resW * 25.4 / p->dpiX));
            case VERTSIZE: return static_cast<int>(std::floor(p->resH * 25.4 / p->dpiY));
            case LOGPIXELSX: return p->dpiX;
            case LOGPIXELSY: return p->dpiY;
            case PHYSICALWIDTH: return p->physW;
            case PHYSICALHEIGHT: return p->physH;
            case PHYSICALOFFSETX: return p->offX;
            case PHYSICALOFFSETY: return p->offY;
            case BITSPIXEL: return 24;
            case PLANES: return 1;
            default: return 0;
        }
    }
    const pf::Screen& s = pf::screen();
    // Millimetres are rounded down, so that pixels / millimetres never reads below the dpi.
    auto mm = [&](int px) { return static_cast<int>(std::floor(px * 25.4 / s.dpi)); };
    switch (index) {
        case HORZRES: return s.width;
        case VERTRES: return s.height;
        case HORZSIZE: return s.widthMm >= 0 ? s.widthMm : mm(s.width);
        case VERTSIZE: return s.heightMm >= 0 ? s.heightMm : mm(s.height);
        case LOGPIXELSX:
        case LOGPIXELSY: return s.dpi;
        case BITSPIXEL: return 32;
        case PLANES: return 1;
        default: return 0;
    }
}

HGDIOBJ GetStockObject(int index) { return stock(index); }

HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj) {
    // Palettes go in by SelectPalette.
    if (!pf::liveDC(dc) || !PfGdiGet(obj) || obj->kind == kPfGdiPalette) return nullptr;
    HGDIOBJ prev = dc->selected[obj->kind];
    dc->selected[obj->kind] = obj;
    if (dc->kind == PfDeviceContext::Metafile) pf::emfSelected(dc, obj);
    return prev;
}

BOOL DeleteObject(HGDIOBJ obj) {
    if (isStock(obj)) return PF_TRUE;
    if (!obj || !pf::objects.count(obj)) return PF_FALSE;
    for (HDC dc : pf::dcs)
        for (const auto& kv : dc->selected)
            if (kv.second == obj) return PF_FALSE;
    pf::emfDeleted(obj);
    pf::objects.erase(obj);
    delete obj;
    return PF_TRUE;
}

HGDIOBJ PfGdiAdopt(PfGdiObject* obj) {
    if (!obj) return nullptr;
    obj->stockIndex = -1;
    pf::objects.insert(obj);
    return obj;
}

PfGdiObject* PfGdiGet(HGDIOBJ obj) { return isStock(obj) || (obj && pf::objects.count(obj)) ? obj : nullptr; }

HGDIOBJ PfGdiSelected(HDC dc, PfGdiKind kind) {
    if (!pf::liveDC(dc)) return nullptr;
    auto it = dc->selected.find(kind);
    return it == dc->selected.end() ? nullptr : it->second;
}

int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* pfd) {
    if (!pf::liveDC(dc) || !pfd || pfd->size != sizeof *pfd || pf::failing(PfStep::ChoosePixelFormat)) return 0;
    const uint32_t needed = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    if ((pfd->flags & needed) != needed || (pfd->flags & (PFD_STEREO | PFD_DRAW_TO_BITMAP))) return 0;
    if (pfd->pixelType != PFD_TYPE_RGBA || pfd->redBits > 8 || pfd->greenBits > 8 || pfd->blueBits > 8 ||
        pfd->alphaBits > 8 || pfd->colorBits > 32 || pfd->accumBits || pfd->auxBuffers)
        return 0;
    const auto& fs = pf::formats();
    int best = 0;
    std::tuple<bool, bool, bool, int, int, int> bestKey;
    for (size_t i = 0; i < fs.size(); ++i) {
        const pf::Format& f = fs[i];
        auto key = std::make_tuple(f.stencil < pfd->stencilBits, f.depth < pfd->depthBits, f.alpha < pfd->alphaBits,
                                   std::abs(f.depth - pfd->depthBits), std::abs(f.stencil - pfd->stencilBits),
                                   static_cast<int>(i));
        if (!best || key < bestKey) {
            best = static_cast<int>(i) + 1;
            bestKey = key;
        }
    }
    return best;
}

BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR*) {
    HWND w = windowOf(dc);
    if (!w || format < 1 || format > static_cast<int>(pf::formats().size()) || pf::failing(PfStep::SetPixelFormat))
        return PF_FALSE;
    if (w->pixelFormat && w->pixelFormat != format) return PF_FALSE;
    w->pixelFormat = format;
    return PF_TRUE;
}

int GetPixelFormat(HDC dc) {
    HWND w = windowOf(dc);
    return w ? w->pixelFormat : 0;
}

int DescribePixelFormat(HDC dc, int format, UINT bytes, PIXELFORMATDESCRIPTOR* pfd) {
    if (!pf::liveDC(dc) || pf::failing(PfStep::DescribePixelFormat)) return 0;
    int count = static_cast<int>(pf::formats().size());
    if (!pfd) return count;
    if (format < 1 || format > count || bytes < sizeof *pfd) return 0;
    pf::describe(format, pfd);
    return count;
}

BOOL SwapBuffers(HDC dc) {
    HWND w = windowOf(dc);
    if (!w || !w->pixelFormat || pf::failing(PfStep::SwapBuffers)) return PF_FALSE;
    if (w->surface != EGL_NO_SURFACE) eglSwapBuffers(pf::display(), w->surface);
    return PF_TRUE;
}
