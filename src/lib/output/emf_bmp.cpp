// Enhanced metafile to BMP: the metafile played into a bitmap of the screen's kind, written
// as a packed device-independent bitmap behind a file header.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/util/replace_file.h"
#include "disp/output.h"
#include "disp/plot.h"
#include "norx_core.h"
#include "platform/platform.h"

namespace {

constexpr double kFitted = 550.0;

// Error numbers of the conversion (the module's alert file has their texts).
constexpr int kErrMetafile = 2;
constexpr int kErrBitmap = 3;
constexpr int kErrWrite = 4;

void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// The natural size in screen pixels of the header's frame; false for an empty frame or a
// screen without a size.
bool naturalSize(const ENHMETAHEADER& h, double* w, double* ht) {
    HDC screen = GetDC(nullptr);
    if (!screen) return false;
    const double hr = GetDeviceCaps(screen, HORZRES), vr = GetDeviceCaps(screen, VERTRES);
    const double hs = GetDeviceCaps(screen, HORZSIZE), vs = GetDeviceCaps(screen, VERTSIZE);
    ReleaseDC(nullptr, screen);
    if (!(hs > 0) || !(vs > 0)) return false;
    *w = std::fabs(double(h.rclFrame.right) - h.rclFrame.left) * hr / (hs * 100);
    *ht = std::fabs(double(h.rclFrame.bottom) - h.rclFrame.top) * vr / (vs * 100);
    return *w >= 1 && *ht >= 1;
}

// Plays the metafile into a white width x height bitmap and writes the BMP file; 0, or the
// error number of what failed. The file is opened only once the picture is whole, so a
// metafile that does not play leaves an existing file as it was.
int render(HENHMETAFILE mf, const char* bmpName, int width, int height) {
    HDC screen = GetDC(nullptr);
    HDC mem = screen ? CreateCompatibleDC(screen) : nullptr;
    HBITMAP bmp = mem ? CreateCompatibleBitmap(screen, width, height) : nullptr;
    HGDIOBJ oldBmp = bmp ? SelectObject(mem, bmp) : nullptr;
    int err = oldBmp ? 0 : kErrBitmap;
    if (!err) {
        HGDIOBJ oldBrush = SelectObject(mem, GetStockObject(WHITE_BRUSH));
        if (PatBlt(mem, 0, 0, width, height, PATCOPY) == 0) err = kErrBitmap;
        const RECT r{0, 0, width, height};
        if (!err && PlayEnhMetaFile(mem, mf, &r) == 0) err = kErrMetafile;
        if (oldBrush) SelectObject(mem, oldBrush);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biBitCount = 24;
    std::vector<uint8_t> bits;
    if (!err && GetDIBits(mem, bmp, 0, UINT(height), nullptr, &info, DIB_RGB_COLORS) != height) err = kErrBitmap;
    if (!err) {
        BITMAPINFOHEADER& h = info.bmiHeader;
        if (h.biSizeImage == 0) h.biSizeImage = ((uint32_t(width) * h.biBitCount + 31) & ~31u) / 8 * uint32_t(height);
        bits.resize(h.biSizeImage);
        if (GetDIBits(mem, bmp, 0, UINT(height), bits.data(), &info, DIB_RGB_COLORS) != height) err = kErrBitmap;
    }
    if (oldBmp) SelectObject(mem, oldBmp);
    if (bmp) DeleteObject(bmp);
    if (mem) DeleteDC(mem);
    if (screen) ReleaseDC(nullptr, screen);
    if (err) return err;
    const BITMAPINFOHEADER& h = info.bmiHeader;
    std::vector<uint8_t> file;
    file.push_back('B');
    file.push_back('M');
    put32(file, uint32_t(14 + 40 + bits.size()));
    put32(file, 0);
    put32(file, 14 + 40);
    put32(file, 40);
    put32(file, uint32_t(h.biWidth));
    put32(file, uint32_t(h.biHeight));
    put16(file, 1);
    put16(file, h.biBitCount);
    put32(file, BI_RGB);
    put32(file, h.biSizeImage);
    for (int k = 0; k < 4; ++k) put32(file, 0);
    file.insert(file.end(), bits.begin(), bits.end());
    // Written beside the target and put in place only when whole: a full disk keeps the
    // bitmap that was there.
    ReplaceFile f;
    if (!f.open(bmpName)) return kErrWrite;
    const bool written = std::fwrite(file.data(), 1, file.size(), f.stream()) == file.size();
    return f.commit(written) ? 0 : kErrWrite;
}

// The conversion; 0, or the error number of what failed.
int convert(const char* emfName, const char* bmpName, i32 width, i32 height) {
    if (!emfName) return kErrMetafile;
    if (!bmpName) return kErrWrite;
    if (width < 0 || height < 0) return kErrBitmap;
    HENHMETAFILE mf = GetEnhMetaFileA(emfName);
    if (!mf) return kErrMetafile;
    ENHMETAHEADER h{};
    int err = GetEnhMetaFileHeader(mf, sizeof h, &h) == sizeof h ? 0 : kErrMetafile;
    double w = width, ht = height;
    if (!err && (width == 0 || height == 0)) {
        if (naturalSize(h, &w, &ht)) {
            const double ratio = w / ht;
            if (ratio > 1) w = kFitted, ht = kFitted / ratio;
            else ht = kFitted, w = ratio * kFitted;
        } else {
            err = kErrBitmap;
        }
    }
    const int iw = int(w), ih = int(ht);
    if (!err) err = iw >= 1 && ih >= 1 ? render(mf, bmpName, iw, ih) : kErrBitmap;
    DeleteEnhMetaFile(mf);
    return err;
}

}  // namespace

i32 d_emf_to_bmp(const char* emfName, const char* bmpName, i32 width, i32 height) {
    const int err = convert(emfName, bmpName, width, height);
    if (err == kErrWrite) {
        LuErrLogSys(LuEmfErrID(), err, bmpName ? bmpName : "");
    } else if (err == kErrBitmap) {
        const std::string size = std::to_string(width) + " x " + std::to_string(height);
        LuErrLogNum(LuEmfErrID(), err, size.c_str());
    } else if (err) {
        LuErrLogNum(LuEmfErrID(), err, emfName ? emfName : "");
    }
    return err ? 1 : 0;
}

i32 d_bmp_to_emf(const char* bmpName, const char* emfName) {
    if (!bmpName || !emfName) return 0;
    HBITMAP bmp = LoadImageA(nullptr, bmpName, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    if (!bmp) return 0;
    BITMAP info{};
    bool ok = GetObjectA(bmp, sizeof info, &info) != 0;
    HDC screen = ok ? GetDC(nullptr) : nullptr;
    HDC mem = screen ? CreateCompatibleDC(screen) : nullptr;
    HGDIOBJ old = mem ? SelectObject(mem, bmp) : nullptr;
    HDC emf = old ? CreateEnhMetaFileA(mem, emfName, nullptr, "Created by Tolvane") : nullptr;
    ok = emf && BitBlt(emf, 0, 0, info.bmWidth, info.bmHeight, mem, 0, 0, SRCCOPY);
    if (emf) {
        HENHMETAFILE mf = CloseEnhMetaFile(emf);
        ok = ok && mf;
        if (mf) DeleteEnhMetaFile(mf);
    }
    if (old) SelectObject(mem, old);
    if (mem) DeleteDC(mem);
    if (screen) ReleaseDC(nullptr, screen);
    DeleteObject(bmp);
    return ok ? 1 : 0;
}
