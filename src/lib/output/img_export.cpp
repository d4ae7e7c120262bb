// Image export: the active view rendered once off-screen, written as the library's own BMP,
// and for the other formats handed to the converter, whose checked output is then put over
// the target.
#include "disp/imgexport.h"

#include <epoxy/gl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "LU/LuException.h"
#include "RT/render_targets.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/coords.h"
#include "disp/frame.h"
#include "disp/globals.h"
#include "disp/offscreen.h"
#include "disp/output.h"
#include "disp/views.h"
#include "disp/zoom.h"
#include "gl/context/context_strings.h"
#include "gl/context/gl_dev_state.h"
#include "gl/context/pack_alignment.h"
#include "gl/context/pixel_save.h"
#include "gl/state/zbuffer_pixels.h"
#include "norx_core.h"
#include "norx_gl.h"
#include "output/converter.h"
#include "output/img_export_bmp.h"
#include "RT/magick_files.h"
#include "core/util/pow2.h"
#include "core/util/replace_file.h"

namespace {
constexpr int kMsgTooLargeForBmp = 7;
constexpr int kMsgNotBelowLimit = 8;
constexpr int kErrNoConverter = 20;
constexpr int kErrTemp = 21;
constexpr int kErrConverter = 22;
constexpr int kErrFormat = 23;
constexpr int kErrRender = 24;
constexpr int kShadowSwitch = 14;   // the drop shadow does not run inside an export

void toHost(const char* text) { LgDspPtrs.dspStatusMsg(text, 1); }

// The value reported at percent of the request's range: summed in 64 bits and held to what
// the callback takes, so a range near the top of the numbers never wraps.
i32 progressValue(const ImgExportRequest& rq, double percent) {
    const long long v = static_cast<long long>(rq.progressBase) +
                        static_cast<long long>(static_cast<double>(rq.progressRange) * percent / 100.0);
    return static_cast<i32>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
}

struct Progress {
    const ImgExportRequest* rq;
    void at(double percent) const {
        if (rq->progress) rq->progress(progressValue(*rq, percent));
    }
    void done() const {
        at(100.0);
        if (rq->progress) rq->progress(-1);
    }
};

// What an export changes and puts back.
struct Kept {
    i32 curVu;
    DwinRec win;
    DspVuHist hist;
    u8 shadowSwitch;
    _Dcolor bg;
    u8 gradient;
    i32 printNoBg;
    i32 escapeDisable;
};

// The one mapping of a colour kind to the BMP written for it, which also decides the bytes a
// pixel is read back in; false for a kind outside the table. palette: the converter is handed
// 256 colours.
bool bmpKindOf(u32 colorKind, bool palette, BmpKind& kind) {
    switch (colorKind) {
        case kImgTrueColor:
        case kImgPalette: kind = palette ? BmpKind::Palette8 : BmpKind::Rgb24; return true;
        case kImgBlackWhite: kind = BmpKind::Dither1; return true;
        case kImgGrey: kind = BmpKind::Grey8; return true;
        default: return false;
    }
}

// The view's area in device pixels: left, right, top, bottom.
void areaOf(const ImgExportRequest& rq, const DviewRec& v, double a[4]) {
    if (rq.areaMode == 2) {
        a[0] = rq.areaLeft, a[1] = rq.areaRight, a[2] = rq.areaTop, a[3] = rq.areaBottom;
    } else {
        a[0] = v.left, a[1] = v.right + 1, a[2] = v.top, a[3] = v.bottom + 1;
    }
}

class ExportJob {
public:
    ExportJob(ImgExportRequest& rq, BmpKind kind) : rq_(rq), kind_(kind), prog_{&rq} {}

    // Renders the picture into px; false (logged) when it cannot.
    bool render(ExportPixels& px) {
        prog_.at(5);
        setUp();
        prog_.at(7);
        bool ok = false;
        try {
            ok = draw(px);
        } catch (const LU::LuException&) {
            diFBOBind(0);
            ok = false;
        } catch (const std::bad_alloc&) {
            // No pixels: nothing is written, rather than a file of headers alone.
            diFBOBind(0);
            ok = false;
        }
        prog_.at(60);
        restore();
        prog_.at(65);
        if (!ok) LuErrLogNum(LuImgErrID(), kErrRender, rq_.fileName);
        return ok;
    }

private:
    void setUp() {
        QmDispPubVars* pub = QmDispPubVars::get();
        LgDspPtrs.dspExportQuery();
        glPushAttrib(GL_PIXEL_MODE_BIT);
        if (rq_.colorKind == kImgBlackWhite || rq_.colorKind == kImgGrey) {
            // A luminance read then sums the scaled components: grey.
            glPixelTransferf(GL_RED_SCALE, 0.299f);
            glPixelTransferf(GL_GREEN_SCALE, 0.587f);
            glPixelTransferf(GL_BLUE_SCALE, 0.114f);
        }
        kept_.curVu = static_cast<i32>(pub->curVu - pub->win->views);
        kept_.win = *pub->win;
        kept_.hist = QmDispPriVars::get()->hist[pub->win->active];
        kept_.escapeDisable = LgEscapeDisable;
        if (rq_.areaMode == 1) {
            diInqZoomLimits();
            diZoomAll(0);
        }
        pub->osr.imageExportActive = 1;
        kept_.shadowSwitch = LgVisualEnv.sw[kShadowSwitch];
        LgVisualEnv.sw[kShadowSwitch] = 0;
        kept_.bg = LgColorEnv.colors[kClrBackground];
        kept_.gradient = LgColorEnv.gradient;
        kept_.printNoBg = LgPrintNoBackground;
        if (rq_.colorKind == kImgBlackWhite) {
            LgPrintNoBackground = 1;
        } else if (rq_.bgOverride == 1) {
            LgColorEnv.colors[kClrBackground] = {rq_.bgColor[0], rq_.bgColor[1], rq_.bgColor[2]};
            LgColorEnv.gradient = 0;
        }
    }

    void restore() {
        QmDispPubVars* pub = QmDispPubVars::get();
        LgColorEnv.colors[kClrBackground] = kept_.bg;
        LgColorEnv.gradient = kept_.gradient;
        LgPrintNoBackground = kept_.printNoBg;
        pub->osr.imageExportActive = 0;
        LgVisualEnv.sw[kShadowSwitch] |= kept_.shadowSwitch;
        *pub->win = kept_.win;
        pub->curVu = &pub->win->views[kept_.curVu];
        QmDispPriVars::get()->hist[pub->win->active] = kept_.hist;
        LgEscapeDisable = kept_.escapeDisable;
        diViewSetPipe();
        pub->dev.dev.devSetView();
        glPopAttrib();
    }

    bool draw(ExportPixels& px) {
        QmDispPubVars* pub = QmDispPubVars::get();
        DwinRec* win = pub->win;
        DviewRec* cur = pub->curVu;
        LgEscapeDisable = 1;
        const i32 W = static_cast<i32>(rq_.width), H = static_cast<i32>(rq_.height);
        double a[4];
        areaOf(rq_, *cur, a);
        const double aw = std::fabs(a[1] - a[0]), ah = std::fabs(a[3] - a[2]);
        if (!(aw > 0) || !(ah > 0)) return false;
        // The area keeps its shape inside the image; what is left over shows more of the view.
        i32 pw, ph;
        if (W > H) {
            pw = static_cast<i32>(aw / ah * H), ph = H;
            if (W < pw) pw = W, ph = static_cast<i32>(ah / aw * W);
        } else {
            ph = static_cast<i32>(ah / aw * W), pw = W;
            if (H < ph) ph = H, pw = static_cast<i32>(aw / ah * H);
        }
        if (pw < 1) pw = 1;
        if (ph < 1) ph = 1;
        const double cx = (a[0] + a[1]) / 2, cy = (a[2] + a[3]) / 2;
        const double hw = aw / 2 * W / pw, hh = ah / 2 * H / ph;
        const float d0[2] = {static_cast<float>(cx - hw), static_cast<float>(cy + hh)};
        const float d1[2] = {static_cast<float>(cx + hw), static_cast<float>(cy - hh)};
        float p0[3], p1[3];
        diRdevToPln(d0, p0);
        diRdevToPln(d1, p1);

        win->width = W;
        win->height = H;
        cur->xmin = 0, cur->xmax = 1, cur->ymin = 0, cur->ymax = 1;
        for (i32 k = 0; k < win->visCount; ++k) {
            const i32 i = win->visList[k];
            if (i < 0) break;
            DviewRec& v = win->views[i];
            v.visible = 0;
            diSetVuPort(i, v.xmin, v.ymin, v.xmax, v.ymax);
            v.visible = 1;
        }
        const u8 vis = cur->visible;
        cur->visible = 0;
        const float rect[4] = {p0[0], p1[0], p0[1], p1[1]};
        diSetVuArea(cur, rect);
        cur->visible = vis ? vis : 1;
        diViewSetPipe();
        pub->dev.dev.devSetView();

        const i32 tw = dspPow2AtLeast(rq_.width), th = dspPow2AtLeast(rq_.height);
        px.width = W;
        px.height = H;
        px.bytesPerPixel = diImgBmpPixelBytes(kind_);
        px.data.assign(static_cast<size_t>(W) * H * px.bytesPerPixel, 0);
        prog_.at(10);
        // Without frame buffers the target is the window, which the size limit keeps the
        // image inside.
        QM::OSR::RTCapture target(tw, th, 1);
        target.startRender();
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const int depth = QmGLDepthTest(1);
        const i32 noEscape = pub->osr.drawNoEscape;
        pub->osr.drawNoEscape = 1;
        const u8 zbuf = diGLDevState().zbuffer;
        diGLDevState().zbuffer = 7;
        diDrawActVuNoDblBuff();
        diGLDevState().zbuffer = zbuf;
        pub->osr.drawNoEscape = noEscape;
        QmGLDepthTest(depth);
        {
            const PackAlignment packed(1);
            glReadPixels(0, 0, W, H, px.bytesPerPixel == 3 ? GL_BGR : GL_LUMINANCE, GL_UNSIGNED_BYTE,
                         px.data.data());
        }
        if (rq_.colorKind == kImgBlackWhite) {
            GLfloat c[4], s[3];
            glGetFloatv(GL_COLOR_CLEAR_VALUE, c);
            glGetFloatv(GL_RED_SCALE, &s[0]);
            glGetFloatv(GL_GREEN_SCALE, &s[1]);
            glGetFloatv(GL_BLUE_SCALE, &s[2]);
            px.background = static_cast<u8>(c[1] * s[1] * 255 + c[0] * s[0] * 255 + c[2] * s[2] * 255);
        }
        target.endRender();
        return true;
    }

    ImgExportRequest& rq_;
    BmpKind kind_;   // what the pixels are read back for
    Progress prog_;
    Kept kept_{};
};

struct Conversion {
    const char* driver;
    std::vector<std::string> options;
    bool palette;        // the BMP handed over has 256 colours
    const char* coder;   // the image library's name of what the converter writes
    const char* suffix;  // the converter's output file ends so
};

bool conversionFor(const ImgExportRequest& rq, Conversion& c) {
    const bool pal = rq.colorKind == kImgPalette;
    switch (rq.format) {
        case kImgBmp: c = {"BMP", {}, pal, "BMP", ".bmp"}; return true;
        // The GIF driver takes one band: true colour is reduced to a palette first.
        case kImgGif: c = {"GIF", {}, pal || rq.colorKind == kImgTrueColor, "GIF", ".gif"}; return true;
        case kImgPng: c = {"PNG", {}, pal, "PNG", ".png"}; return true;
        case kImgTiff: c = {"GTiff", {}, pal, "TIFF", ".tif"}; return true;
        case kImgJpeg: {
            const u32 q = rq.quality < 10 ? 10 : rq.quality > 100 ? 100 : rq.quality;
            c = {"JPEG", {}, pal, "JPEG", ".jpg"};
            if (pal) c.options = {"-expand", "rgb"};
            if (rq.colorKind == kImgBlackWhite) c.options = {"-expand", "gray"};
            c.options.push_back("-co");
            c.options.push_back("QUALITY=" + std::to_string(q));
            return true;
        }
        default: return false;
    }
}

// A fresh file name made from the pattern (its XXXXXX replaced); the file is made and left
// empty. "" when it cannot be made.
std::string makeTemp(std::string pattern, int suffix) {
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const int fd = mkstemps(buf.data(), suffix);
    if (fd < 0) return "";
    close(fd);
    return buf.data();
}

i32 runJob(ImgExportRequest& rq) {
    const Progress prog{&rq};
    std::string target(rq.fileName, strnlen(rq.fileName, sizeof rq.fileName));
    char abs[1024];
    if (target.empty() || LuPathReal(1, target.c_str(), abs, sizeof abs) != 0) {
        LuErrLogNum(LuImgErrID(), kErrRender, rq.fileName);
        return 1;
    }
    target = abs;
    BmpKind kind;
    if (!bmpKindOf(rq.colorKind, false, kind)) {
        LuErrLogNum(LuImgErrID(), kErrFormat, ("colour kind " + std::to_string(rq.colorKind)).c_str());
        return 1;
    }
    ExportJob job(rq, kind);
    Conversion conv{};
    const bool known = conversionFor(rq, conv);
    ExportPixels px;
    if (!job.render(px)) return 1;

    if (rq.format == kImgBmp && rq.colorKind != kImgPalette) {
        std::vector<u8> bytes;
        const bool ok = diImgBmpEncode(px, kind, bytes) && diWriteWhole(target.c_str(), bytes.data(), bytes.size());
        if (!ok) LuErrLogSys(LuImgErrID(), kErrRender, target.c_str());
        prog.done();
        return ok ? 0 : 1;
    }
    if (!known) {
        LuErrLogNum(LuImgErrID(), kErrFormat, std::to_string(rq.format).c_str());
        return 1;
    }
    // The converter: the support folders first, then the search path.
    char program[512];
    LuStrCpy(program, diImgConverterNameInUse(), sizeof program);
    if (LuPathFind(program, sizeof program)) LuPathReal(1, program, program, sizeof program);

    const std::string bmp = makeTemp(std::string(LgPathTemp) + "/disp-export-XXXXXX.bmp", 4);
    if (bmp.empty()) {
        LuErrLogSys(LuImgErrID(), kErrTemp, LgPathTemp);
        return 1;
    }
    std::vector<u8> bytes;
    bmpKindOf(rq.colorKind, conv.palette, kind);
    if (!diImgBmpEncode(px, kind, bytes) || !diWriteWhole(bmp.c_str(), bytes.data(), bytes.size())) {
        std::remove(bmp.c_str());
        LuErrLogSys(LuImgErrID(), kErrTemp, bmp.c_str());
        return 1;
    }
    // Converted in the temporary folder and put over the target only when the converter
    // succeeded and what it wrote is a picture of the asked format: a converter that exits 0
    // on a full disk leaves an older file as it was. A device or a FIFO target is written in
    // place.
    const std::string out = makeTemp(std::string(LgPathTemp) + "/disp-export-XXXXXX" + conv.suffix,
                                     static_cast<int>(std::strlen(conv.suffix)));
    if (out.empty()) {
        std::remove(bmp.c_str());
        LuErrLogSys(LuImgErrID(), kErrTemp, LgPathTemp);
        return 1;
    }
    std::remove(out.c_str());   // the converter makes it anew
    std::vector<std::string> args = {program, "-of", conv.driver};
    args.insert(args.end(), conv.options.begin(), conv.options.end());
    args.push_back(bmp);
    args.push_back(out);
    static const ImgExportRequest* current = nullptr;
    static bool ended = false;
    current = &rq;
    ended = false;
    // The converter's 0 to 100 % cover the last 35 % of the range.
    const ConverterResult r = diImgRunConverter(args, [](int k) {
        const double p = k * 0.35 + 65.0;
        if (current && current->progress) {
            current->progress(progressValue(*current, p));
            if (k == 100) current->progress(-1);
        }
        ended = k == 100;
    }, 1000, diImgConverterLimitMs(rq.width, rq.height));
    current = nullptr;
    std::remove(bmp.c_str());
    std::string cause = r.cause;
    if (r.ok && !diMagickFileIs(out.c_str(), conv.coder))
        cause = std::string("the converter's output is no ") + conv.coder + " image";
    else if (r.ok && !diCopyWhole(out.c_str(), target.c_str()))
        cause = std::string("cannot replace ") + target + ": " + std::strerror(errno);
    std::remove(out.c_str());
    if (!cause.empty()) {
        LuErrLogNum(LuImgErrID(), r.cause.rfind("cannot start", 0) == 0 ? kErrNoConverter : kErrConverter,
                    cause.c_str());
        return 1;
    }
    if (!ended) prog.done();
    return 0;
}
}  // namespace

void LuImageMaxSize(u32* width, u32* height) {
    if (!width || !height) return;
    QmDispPubVars* pub = QmDispPubVars::get();
    if (diFBOAvail() && !pub->osr.imgMaxWindowOnly) {
        const u32 m = static_cast<u32>(QmGLMaxTextureSize());
        if (m < 4096) {
            *width = *height = m;
            return;
        }
        if (dspPow2AtLeast(*width) >= 4096) {
            *width = 4096, *height = 2048;
            return;
        }
        if (dspPow2AtLeast(*height) >= 4096) {
            *width = 2048, *height = 4096;
            return;
        }
        *width += 1;
        *height += 1;
        return;
    }
    *width = pub->win ? static_cast<u32>(pub->win->width) : 0;
    *height = pub->win ? static_cast<u32>(pub->win->height) : 0;
}

i32 LuImgExport(ImgExportRequest* rq) {
    if (!rq) return 1;
    u32 lw = rq->width, lh = rq->height;
    LuImageMaxSize(&lw, &lh);
    if (!(rq->width < lw && rq->height < lh) || rq->width == 0 || rq->height == 0) {
        char text[512];
        LuSprintf(text, sizeof text, "%s(%u * %u)", LuMsg(LuImgMsgID(), kMsgNotBelowLimit), lw, lh);
        toHost(text);
        return 1;
    }
    BmpKind kind;
    const int pixelBytes = bmpKindOf(rq->colorKind, false, kind) ? diImgBmpPixelBytes(kind) : 3;
    const double bytes = double(rq->width) * rq->height * pixelBytes + 54;
    if (bytes > 4294967296.0) {
        toHost(LuMsg(LuImgMsgID(), kMsgTooLargeForBmp));
        return 1;
    }
    QmDispPubVars* pub = QmDispPubVars::get();
    if (rq->areaMode != 2 && pub->curVu) {
        rq->areaLeft = 0;
        rq->areaRight = pub->curVu->width;
        rq->areaTop = 0;
        rq->areaBottom = pub->curVu->height;
    }
    return runJob(*rq) == 0 ? 0 : 1;
}
