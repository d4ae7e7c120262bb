// Enhanced metafile DCs: every drawing call becomes a record streamed to the file; the
// header's counts, bounds and frame are patched when the recording is closed.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "pf_state.h"
#include "platform/bitmap.h"
#include "platform/metafile.h"

namespace {

// Record types.
enum : uint32_t {
    kEmrHeader = 1,
    kEmrEof = 14,
    kEmrSetMapMode = 17,
    kEmrSetBkMode = 18,
    kEmrSetTextAlign = 22,
    kEmrSetTextColor = 24,
    kEmrSetBkColor = 25,
    kEmrMoveToEx = 27,
    kEmrSaveDC = 33,
    kEmrRestoreDC = 34,
    kEmrSelectObject = 37,
    kEmrCreateBrushIndirect = 39,
    kEmrDeleteObject = 40,
    kEmrLineTo = 54,
    kEmrBeginPath = 59,
    kEmrEndPath = 60,
    kEmrCloseFigure = 61,
    kEmrFillPath = 62,
    kEmrStrokeAndFillPath = 63,
    kEmrStrokePath = 64,
    kEmrExtTextOutA = 83,
    kEmrExtCreatePen = 95,
    kEmrSetWindowExtEx = 9,
    kEmrSetViewportExtEx = 11,
    kEmrSetViewportOrgEx = 12,
    kEmrSelectPalette = 48,
    kEmrCreatePalette = 49,
    kEmrRealizePalette = 52,
    kEmrBitBlt = 76,
    kEmrStretchDIBits = 81,
};

constexpr uint32_t kHeaderSize = 108;
constexpr uint32_t kStockBit = 0x80000000u;
constexpr size_t kFlushAt = 1 << 16;

using Pen = PfPen;
using Brush = PfBrush;

}  // namespace

struct PfEmfRecorder {
    FILE* file = nullptr;
    std::string path;
    bool failed = false;
    std::vector<uint8_t> buf;
    uint32_t bytes = 0, records = 0;
    std::map<HGDIOBJ, uint32_t> handles;   // object to metafile handle index
    uint32_t maxHandle = 0;
    bool anyPoint = false;
    int32_t bounds[4] = {0, 0, -1, -1};   // left, top, right, bottom in device units
    bool frameGiven = false;
    RECT frame{};
    int32_t refPixels[2] = {0, 0}, refMm[2] = {0, 0};
    std::u16string description;
    HDC dc = nullptr;

    void u32(uint32_t v) {
        const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        buf.insert(buf.end(), b, b + 4);
    }
    void i32v(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void f32(float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        u32(u);
    }
    // Starts a record; end() fills in its size.
    size_t begin(uint32_t type) {
        const size_t at = buf.size();
        u32(type);
        u32(0);
        return at;
    }
    bool end(size_t at) {
        while ((buf.size() - at) % 4) buf.push_back(0);
        const uint32_t size = uint32_t(buf.size() - at);
        for (int k = 0; k < 4; ++k) buf[at + 4 + k] = uint8_t(size >> (8 * k));
        bytes += size;
        ++records;
        return buf.size() < kFlushAt || flush();
    }
    bool flush() {
        if (failed || !file) return false;
        if (!buf.empty() && fwrite(buf.data(), 1, buf.size(), file) != buf.size()) failed = true;
        buf.clear();
        return !failed;
    }
    bool simple(uint32_t type) { return end(begin(type)); }
    bool withValue(uint32_t type, uint32_t v) {
        const size_t at = begin(type);
        u32(v);
        return end(at);
    }
    bool withPair(uint32_t type, int32_t x, int32_t y) {
        const size_t at = begin(type);
        i32v(x);
        i32v(y);
        return end(at);
    }
    void boundsOut() {
        i32v(bounds[0]);
        i32v(bounds[1]);
        i32v(bounds[2]);
        i32v(bounds[3]);
    }
    void grow(int32_t x, int32_t y);
    uint32_t handleFor(HGDIOBJ obj, bool* isNew);
};

namespace {

std::set<PfEmfRecorder*>& recorders() {
    static std::set<PfEmfRecorder*> r;
    return r;
}

PfEmfRecorder* rec(HDC dc) {
    if (!pf::liveDC(dc) || dc->kind != PfDeviceContext::Metafile || !dc->emf || dc->emf->failed) return nullptr;
    return dc->emf;
}

// Logical to device coordinates of a DC's mapping.
void toDevice(const PfDcState& s, int32_t x, int32_t y, int32_t* dx, int32_t* dy) {
    const double fx = s.mapMode == MM_TEXT ? 1.0 : double(s.vpExt[0]) / (s.winExt[0] ? s.winExt[0] : 1);
    const double fy = s.mapMode == MM_TEXT ? 1.0 : double(s.vpExt[1]) / (s.winExt[1] ? s.winExt[1] : 1);
    *dx = int32_t(x * fx + s.vpOrg[0]);
    *dy = int32_t(y * fy + s.vpOrg[1]);
}

void writeHeader(PfEmfRecorder& r, const std::u16string& desc) {
    r.u32(kEmrHeader);
    const uint32_t descBytes = uint32_t(desc.size() * 2);
    r.u32(kHeaderSize + ((descBytes + 3) & ~3u));
    r.boundsOut();
    r.i32v(r.frame.left);
    r.i32v(r.frame.top);
    r.i32v(r.frame.right);
    r.i32v(r.frame.bottom);
    r.u32(0x464D4520u);   // " EMF"
    r.u32(0x10000u);
    r.u32(r.bytes);
    r.u32(r.records);
    r.u32(r.maxHandle + 1);   // 16-bit count and the reserved 16 bits as zero
    r.u32(uint32_t(desc.size()));
    r.u32(desc.empty() ? 0 : kHeaderSize);
    r.u32(0);   // palette entries
    r.i32v(r.refPixels[0]);
    r.i32v(r.refPixels[1]);
    r.i32v(r.refMm[0]);
    r.i32v(r.refMm[1]);
    r.u32(0);   // pixel format
    r.u32(0);
    r.u32(0);   // OpenGL records
    r.i32v(r.refMm[0] * 1000);
    r.i32v(r.refMm[1] * 1000);
    for (char16_t c : desc) {
        r.buf.push_back(uint8_t(c));
        r.buf.push_back(uint8_t(c >> 8));
    }
    while (r.buf.size() % 4) r.buf.push_back(0);
}

bool recordPen(PfEmfRecorder& r, uint32_t index, const Pen& p) {
    const size_t at = r.begin(kEmrExtCreatePen);
    r.u32(index);
    const uint32_t fixed = 52 + 4 * uint32_t(p.dashes.size());
    r.u32(fixed);   // no bitmap: its offsets point at the end
    r.u32(0);
    r.u32(fixed);
    r.u32(0);
    r.u32(p.style);
    r.u32(p.width);
    r.u32(p.brush.lbStyle);
    r.u32(p.brush.lbColor);
    r.u32(uint32_t(p.brush.lbHatch));
    r.u32(uint32_t(p.dashes.size()));
    for (DWORD d : p.dashes) r.u32(d);
    return r.end(at);
}

bool recordBrush(PfEmfRecorder& r, uint32_t index, const Brush& b) {
    const size_t at = r.begin(kEmrCreateBrushIndirect);
    r.u32(index);
    r.u32(b.brush.lbStyle);
    r.u32(b.brush.lbColor);
    r.u32(uint32_t(b.brush.lbHatch));
    return r.end(at);
}

}  // namespace

void PfEmfRecorder::grow(int32_t x, int32_t y) {
    int32_t dx, dy;
    toDevice(dc->state, x, y, &dx, &dy);
    if (!anyPoint) {
        bounds[0] = bounds[2] = dx;
        bounds[1] = bounds[3] = dy;
        anyPoint = true;
        return;
    }
    bounds[0] = std::min(bounds[0], dx);
    bounds[1] = std::min(bounds[1], dy);
    bounds[2] = std::max(bounds[2], dx);
    bounds[3] = std::max(bounds[3], dy);
}

uint32_t PfEmfRecorder::handleFor(HGDIOBJ obj, bool* isNew) {
    auto it = handles.find(obj);
    *isNew = it == handles.end();
    if (!*isNew) return it->second;
    // The lowest free index above 0.
    uint32_t k = 1;
    std::set<uint32_t> used;
    for (const auto& kv : handles) used.insert(kv.second);
    while (used.count(k)) ++k;
    handles[obj] = k;
    maxHandle = std::max(maxHandle, k);
    return k;
}

namespace pf {

void emfSelected(HDC dc, HGDIOBJ obj) {
    PfEmfRecorder* r = rec(dc);
    if (!r) return;
    if (obj->stockIndex >= 0) {
        r->withValue(kEmrSelectObject, kStockBit | uint32_t(obj->stockIndex));
        return;
    }
    bool isNew = false;
    const uint32_t k = r->handleFor(obj, &isNew);
    if (isNew) {
        if (obj->kind == kPfGdiPen) {
            if (const Pen* p = dynamic_cast<const Pen*>(obj)) recordPen(*r, k, *p);
        } else if (obj->kind == kPfGdiBrush) {
            if (const Brush* b = dynamic_cast<const Brush*>(obj)) recordBrush(*r, k, *b);
        }
    }
    r->withValue(kEmrSelectObject, k);
}

void emfDeleted(HGDIOBJ obj) {
    for (PfEmfRecorder* r : recorders()) {
        auto it = r->handles.find(obj);
        if (it == r->handles.end()) continue;
        if (!r->failed) r->withValue(kEmrDeleteObject, it->second);
        r->handles.erase(it);
    }
}

void resetMetafiles() {
    for (PfEmfRecorder* r : recorders()) {
        if (r->file) fclose(r->file);
        if (r->dc) r->dc->emf = nullptr;
        delete r;
    }
    recorders().clear();
}

}  // namespace pf

bool pf::emfPalette(HDC dc, HPALETTE pal) {
    PfEmfRecorder* r = rec(dc);
    if (!r) return false;
    if (pal->stockIndex >= 0) return r->withValue(kEmrSelectPalette, kStockBit | uint32_t(pal->stockIndex));
    const PfPalette* p = dynamic_cast<const PfPalette*>(pal);
    if (!p) return false;
    bool isNew = false;
    const uint32_t k = r->handleFor(pal, &isNew);
    if (isNew) {
        const size_t at = r->begin(kEmrCreatePalette);
        r->u32(k);
        r->u32(0x300u | uint32_t(p->entries.size()) << 16);
        for (const PALETTEENTRY& e : p->entries)
            r->u32(uint32_t(e.peRed) | uint32_t(e.peGreen) << 8 | uint32_t(e.peBlue) << 16 | uint32_t(e.peFlags) << 24);
        if (!r->end(at)) return false;
    }
    return r->withValue(kEmrSelectPalette, k);
}

bool pf::emfRealize(HDC dc) {
    PfEmfRecorder* r = rec(dc);
    return r && r->simple(kEmrRealizePalette);
}

bool pf::emfDib(HDC dc, bool blt, int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc, int hSrc,
                const BITMAPINFOHEADER& h, const RGBQUAD* colors, uint32_t colorCount, const void* bits, size_t bitsSize) {
    PfEmfRecorder* r = rec(dc);
    if (!r || (colorCount && !colors)) return false;
    const uint32_t fixed = blt ? 100 : 80;
    const uint32_t bmi = 40 + 4 * colorCount;
    r->grow(xDest, yDest);
    r->grow(xDest + (wDest > 0 ? wDest - 1 : wDest + 1), yDest + (hDest > 0 ? hDest - 1 : hDest + 1));
    const size_t at = r->begin(blt ? kEmrBitBlt : kEmrStretchDIBits);
    r->boundsOut();
    r->i32v(xDest);
    r->i32v(yDest);
    if (blt) {
        r->i32v(wDest);
        r->i32v(hDest);
        r->u32(SRCCOPY);
        r->i32v(xSrc);
        r->i32v(ySrc);
        for (float v : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}) r->f32(v);
        r->u32(0xFFFFFF);
        r->u32(DIB_RGB_COLORS);
        r->u32(fixed);
        r->u32(bmi);
        r->u32(fixed + bmi);
        r->u32(uint32_t(bitsSize));
    } else {
        r->i32v(xSrc);
        r->i32v(ySrc);
        r->i32v(wSrc);
        r->i32v(hSrc);
        r->u32(fixed);
        r->u32(bmi);
        r->u32(fixed + bmi);
        r->u32(uint32_t(bitsSize));
        r->u32(DIB_RGB_COLORS);
        r->u32(SRCCOPY);
        r->i32v(wDest);
        r->i32v(hDest);
    }
    BITMAPINFOHEADER out = h;
    out.biSize = 40;
    out.biClrUsed = colorCount;
    out.biSizeImage = uint32_t(bitsSize);
    const uint8_t* hb = reinterpret_cast<const uint8_t*>(&out);
    r->buf.insert(r->buf.end(), hb, hb + 40);
    for (uint32_t i = 0; i < colorCount; ++i) {
        const RGBQUAD& c = colors[i];
        r->buf.insert(r->buf.end(), {c.rgbBlue, c.rgbGreen, c.rgbRed, 0});
    }
    const uint8_t* b = static_cast<const uint8_t*>(bits);
    r->buf.insert(r->buf.end(), b, b + bitsSize);
    return r->end(at);
}

namespace {
std::set<HENHMETAFILE>& metafiles() {
    static std::set<HENHMETAFILE> m;
    return m;
}
}  // namespace

bool pf::liveMetafile(PfMetafile* mf) { return mf && metafiles().count(mf); }
PfMetafile* pf::adoptMetafile(PfMetafile* mf) {
    metafiles().insert(mf);
    return mf;
}

HDC CreateEnhMetaFileA(HDC ref, const char* file, const RECT* frame, const char* description) {
    if (!file || !*file) return nullptr;
    FILE* f = std::fopen(file, "wb");
    if (!f) return nullptr;
    HDC dc = new PfDeviceContext;
    dc->kind = PfDeviceContext::Metafile;
    pf::dcs.insert(dc);
    pf::initSelection(dc);
    auto* r = new PfEmfRecorder;
    r->file = f;
    r->path = file;
    r->dc = dc;
    HDC refDc = pf::liveDC(ref) ? ref : nullptr;
    HDC screen = refDc ? nullptr : GetDC(nullptr);
    HDC caps = refDc ? refDc : screen;
    r->refPixels[0] = GetDeviceCaps(caps, HORZRES);
    r->refPixels[1] = GetDeviceCaps(caps, VERTRES);
    r->refMm[0] = GetDeviceCaps(caps, HORZSIZE);
    r->refMm[1] = GetDeviceCaps(caps, VERTSIZE);
    if (screen) ReleaseDC(nullptr, screen);
    if (frame) {
        r->frame = *frame;
        r->frameGiven = true;
    }
    // The description's text and the two terminating nulls of its form.
    if (description && *description) {
        for (const char* c = description; *c; ++c) r->description.push_back(char16_t(uint8_t(*c)));
        r->description.append(2, u'\0');
    }
    dc->emf = r;
    recorders().insert(r);
    // The header is written again, complete, at the close.
    writeHeader(*r, r->description);
    r->bytes = uint32_t(r->buf.size());
    r->records = 1;
    return dc;
}

HENHMETAFILE CloseEnhMetaFile(HDC dc) {
    if (!pf::liveDC(dc) || dc->kind != PfDeviceContext::Metafile || !dc->emf) return nullptr;
    PfEmfRecorder* r = dc->emf;
    const std::string path = r->path;
    bool good = !r->failed;
    if (good) {
        const size_t at = r->begin(kEmrEof);
        r->u32(0);
        r->u32(16);
        r->u32(20);
        good = r->end(at) && r->flush();
    }
    if (good) {
        if (!r->frameGiven) {
            // Device units to hundredths of a millimetre of the reference device.
            const double fx = r->refPixels[0] ? 100.0 * r->refMm[0] / r->refPixels[0] : 1;
            const double fy = r->refPixels[1] ? 100.0 * r->refMm[1] / r->refPixels[1] : 1;
            r->frame = RECT{int32_t(r->bounds[0] * fx), int32_t(r->bounds[1] * fy), int32_t(r->bounds[2] * fx),
                            int32_t(r->bounds[3] * fy)};
        }
        std::vector<uint8_t> body;
        body.swap(r->buf);
        writeHeader(*r, r->description);
        good = std::fseek(r->file, 0, SEEK_SET) == 0 && std::fwrite(r->buf.data(), 1, r->buf.size(), r->file) == r->buf.size();
        r->buf.clear();
    }
    if (std::fclose(r->file) != 0) good = false;
    r->file = nullptr;
    // Objects still selected stay usable elsewhere; the DC goes.
    recorders().erase(r);
    delete r;
    dc->emf = nullptr;
    pf::dcs.erase(dc);
    delete dc;
    if (!good) return nullptr;
    auto* mf = new PfMetafile;
    mf->file = path;
    return pf::adoptMetafile(mf);
}

BOOL DeleteEnhMetaFile(HENHMETAFILE mf) {
    if (!mf || !metafiles().count(mf)) return PF_FALSE;
    metafiles().erase(mf);
    delete mf;
    return PF_TRUE;
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD count, const DWORD* dashes) {
    const bool user = (style & 0xF) == PS_USERSTYLE;
    if (!brush || (user && (count == 0 || count > 255 || !dashes)) || (!user && count)) return nullptr;
    auto* p = new Pen;
    p->style = style;
    p->width = width;
    p->brush = *brush;
    if (user) p->dashes.assign(dashes, dashes + count);
    return PfGdiAdopt(p);
}

HPEN CreatePen(int style, int width, COLORREF color) {
    const LOGBRUSH b{BS_SOLID, color, 0};
    return ExtCreatePen(DWORD(style) & 0xF, DWORD(width < 0 ? 0 : width), &b, 0, nullptr);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) return nullptr;
    auto* b = new Brush;
    b->brush = *brush;
    return PfGdiAdopt(b);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    const LOGBRUSH b{BS_SOLID, color, 0};
    return CreateBrushIndirect(&b);
}

namespace {
// A drawing call on a DC: recorded on a metafile DC, accepted on any other live DC.
BOOL simpleCall(HDC dc, uint32_t type) {
    if (!pf::liveDC(dc)) return PF_FALSE;
    if (dc->kind != PfDeviceContext::Metafile) return PF_TRUE;
    PfEmfRecorder* r = rec(dc);
    return r && r->simple(type) ? PF_TRUE : PF_FALSE;
}
BOOL pathDraw(HDC dc, uint32_t type) {
    if (!pf::liveDC(dc)) return PF_FALSE;
    if (dc->kind != PfDeviceContext::Metafile) return PF_TRUE;
    PfEmfRecorder* r = rec(dc);
    if (!r) return PF_FALSE;
    const size_t at = r->begin(type);
    r->boundsOut();
    return r->end(at) ? PF_TRUE : PF_FALSE;
}
BOOL point(HDC dc, uint32_t type, int x, int y) {
    if (!pf::liveDC(dc)) return PF_FALSE;
    if (dc->kind != PfDeviceContext::Metafile) return PF_TRUE;
    PfEmfRecorder* r = rec(dc);
    if (!r) return PF_FALSE;
    r->grow(x, y);
    return r->withPair(type, x, y) ? PF_TRUE : PF_FALSE;
}
}  // namespace

BOOL BeginPath(HDC dc) { return simpleCall(dc, kEmrBeginPath); }
BOOL EndPath(HDC dc) { return simpleCall(dc, kEmrEndPath); }
BOOL CloseFigure(HDC dc) { return simpleCall(dc, kEmrCloseFigure); }
BOOL StrokePath(HDC dc) { return pathDraw(dc, kEmrStrokePath); }
BOOL FillPath(HDC dc) { return pathDraw(dc, kEmrFillPath); }
BOOL StrokeAndFillPath(HDC dc) { return pathDraw(dc, kEmrStrokeAndFillPath); }

BOOL MoveToEx(HDC dc, int x, int y, POINT*) { return point(dc, kEmrMoveToEx, x, y); }
BOOL LineTo(HDC dc, int x, int y) { return point(dc, kEmrLineTo, x, y); }

BOOL TextOutA(HDC dc, int x, int y, const char* text, int count) {
    if (!pf::liveDC(dc) || !text || count < 0) return PF_FALSE;
    if (dc->kind != PfDeviceContext::Metafile) return PF_TRUE;
    PfEmfRecorder* r = rec(dc);
    if (!r) return PF_FALSE;
    r->grow(x, y);
    const uint32_t n = uint32_t(count);
    const uint32_t strOff = 76, strBytes = (n + 3) & ~3u;
    const size_t at = r->begin(kEmrExtTextOutA);
    r->boundsOut();
    r->u32(1);   // compatible graphics mode
    r->f32(0);
    r->f32(0);
    r->i32v(x);
    r->i32v(y);
    r->u32(n);
    r->u32(strOff);
    r->u32(0);   // options
    for (int k = 0; k < 4; ++k) r->i32v(0);
    r->u32(strOff + strBytes);   // character advances follow the text
    r->buf.insert(r->buf.end(), text, text + n);
    while ((r->buf.size() - at) % 4) r->buf.push_back(0);
    // Readers place each character by these advances.
    for (int32_t a : pf::textAdvances(text, n)) r->i32v(a);
    return r->end(at) ? PF_TRUE : PF_FALSE;
}

namespace {
// A state setter: the value before, recorded on a metafile DC.
template <class T>
bool setState(HDC dc, uint32_t type, uint32_t value, T PfDcState::*field, T v, T* before) {
    if (!pf::liveDC(dc)) return false;
    if (dc->kind == PfDeviceContext::Metafile) {
        PfEmfRecorder* r = rec(dc);
        if (!r || !r->withValue(type, value)) return false;
    }
    *before = dc->state.*field;
    dc->state.*field = v;
    return true;
}
}  // namespace

COLORREF SetBkColor(HDC dc, COLORREF c) {
    COLORREF before = 0;
    return setState(dc, kEmrSetBkColor, c, &PfDcState::bkColor, c, &before) ? before : CLR_INVALID;
}
COLORREF SetTextColor(HDC dc, COLORREF c) {
    COLORREF before = 0;
    return setState(dc, kEmrSetTextColor, c, &PfDcState::textColor, c, &before) ? before : CLR_INVALID;
}
int SetBkMode(HDC dc, int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    int before = 0;
    return setState(dc, kEmrSetBkMode, uint32_t(mode), &PfDcState::bkMode, mode, &before) ? before : 0;
}
UINT SetTextAlign(HDC dc, UINT align) {
    UINT before = 0;
    return setState(dc, kEmrSetTextAlign, align, &PfDcState::textAlign, align, &before) ? before : kGdiError;
}
int SetMapMode(HDC dc, int mode) {
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    int before = 0;
    return setState(dc, kEmrSetMapMode, uint32_t(mode), &PfDcState::mapMode, mode, &before) ? before : 0;
}

namespace {
BOOL setPair(HDC dc, uint32_t type, int32_t (PfDcState::*field)[2], int x, int y, int32_t* before) {
    if (!pf::liveDC(dc)) return PF_FALSE;
    if (dc->kind == PfDeviceContext::Metafile) {
        PfEmfRecorder* r = rec(dc);
        if (!r || !r->withPair(type, x, y)) return PF_FALSE;
    }
    int32_t* v = dc->state.*field;
    if (before) before[0] = v[0], before[1] = v[1];
    v[0] = x, v[1] = y;
    return PF_TRUE;
}
}  // namespace

BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* previous) {
    if (x == 0 || y == 0) return PF_FALSE;
    return setPair(dc, kEmrSetWindowExtEx, &PfDcState::winExt, x, y, previous ? &previous->cx : nullptr);
}
BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* previous) {
    if (x == 0 || y == 0) return PF_FALSE;
    return setPair(dc, kEmrSetViewportExtEx, &PfDcState::vpExt, x, y, previous ? &previous->cx : nullptr);
}
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous) {
    return setPair(dc, kEmrSetViewportOrgEx, &PfDcState::vpOrg, x, y, previous ? &previous->x : nullptr);
}

int SaveDC(HDC dc) {
    if (!pf::liveDC(dc)) return 0;
    if (dc->kind == PfDeviceContext::Metafile) {
        PfEmfRecorder* r = rec(dc);
        if (!r || !r->simple(kEmrSaveDC)) return 0;
    }
    dc->saved.push_back(dc->state);
    return int(dc->saved.size());
}

BOOL RestoreDC(HDC dc, int saved) {
    if (!pf::liveDC(dc)) return PF_FALSE;
    const int depth = int(dc->saved.size());
    const int to = saved < 0 ? depth + saved : saved - 1;   // -1: the latest
    if (to < 0 || to >= depth) return PF_FALSE;
    if (dc->kind == PfDeviceContext::Metafile) {
        PfEmfRecorder* r = rec(dc);
        if (!r || !r->withValue(kEmrRestoreDC, uint32_t(saved))) return PF_FALSE;
    }
    dc->state = dc->saved[size_t(to)];
    dc->saved.resize(size_t(to));
    return PF_TRUE;
}
