// The display background under an EPS plot.
#include "output/eps_background.h"

#include "RT/osr_internal.h"
#include "RT/render_targets.h"
#include "core/views/view_camera_bkgd.h"
#include "disp/QmDispVars.h"
#include "disp/glcontext.h"
#include "disp/glscreen.h"
#include "disp/offscreen.h"

// Turns the display background into pixels, then into PostScript text. epsRenderBackground fills
// an RGBA buffer off-screen, and epsWriteBackground later reads that same buffer, turning it for
// rotated plots and dropping alpha. The picture is opaque, so it has to go into the file before
// any vectors.
bool epsRenderBackground(i32 width, i32 height, RasterImage& img) {
    if (width < 1 || height < 1 || !diFBOAvail()) return false;
    img.width = width;
    img.height = height;
    img.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    return diOSRRenderBracketed(true, nullptr, [&] {
               QM::OSR::RTCapture target(width, height, 1);
               target.startRender();
               diOSRViewSetupAll(width, height);
               // Only the clear: the plot draws the model itself, as vectors over the picture.
               const DclearBkgd b = diClearBkgd();
               diGLDevClearView(1, 1, b.kind, b.color, b.data);
               diOSRReadRgba(img.rgba.data(), width, height);
               target.endRender();
               return 0;
           }) == 0;
}

namespace {
void hexByte(PlotWriter& w, u8 v) {
    static const char kHex[] = "0123456789abcdef";
    w.put(kHex[v >> 4]);
    w.put(kHex[v & 15]);
}
}  // namespace

void epsWriteBackground(PlotWriter& w, const RasterImage& img, const float area[4], double pageW, double pageH,
                        i32 rotation) {
    const bool rot = rotation == 90 || rotation == 270;
    const i32 cols = rot ? img.height : img.width, rows = rot ? img.width : img.height;
    double x0 = 0, y0 = 0, aw = pageW, ah = pageH;
    // The area is ordered x min, x max, y min, y max with y downwards, so its lower edge on the
    // page comes from area[3]: {10, 110, 20, 220} on a 297 high page gives origin (10, 77) and
    // size 100 x 200.
    if (area[1] > area[0] && area[3] > area[2]) {
        x0 = area[0];
        y0 = pageH - area[3];
        aw = area[1] - area[0];
        ah = area[3] - area[2];
    }
    w.put("/picstr ");
    w.integer(static_cast<long long>(cols) * 3);
    w.put(" string def\n");
    w.fixed(x0);
    w.put(' ');
    w.fixed(y0);
    w.put(" translate\n");
    w.integer(cols);
    w.put(' ');
    w.integer(rows);
    w.put(" 8\n[");
    // Rows top first, filling the area.
    const double m[6] = {cols / aw, 0, 0, -rows / ah, 0, static_cast<double>(rows)};
    // The matrix takes page units to image cells: 200 rows over a height of 100 give -2 and offset
    // 200, so y = 100 lands on row 0.
    for (int i = 0; i < 6; ++i) {
        if (i) w.put(' ');
        w.fixed(m[i]);
    }
    w.put("]\n{currentfile picstr readhexstring pop}\nfalse 3\ncolorimage\n");
    for (i32 r = 0; r < rows && w.ok(); ++r) {
        for (i32 c = 0; c < cols; ++c) {
            const u8* px = rot ? img.at(img.width - 1 - r, img.height - 1 - c) : img.at(c, img.height - 1 - r);
            for (int k = 0; k < 3; ++k) hexByte(w, px[k]);
        }
        w.put('\n');
    }
    // No gsave surrounds the image, so the shift is undone by hand; otherwise everything drawn
    // later would be displaced.
    w.fixed(0.0 - x0);
    w.put(' ');
    w.fixed(0.0 - y0);
    w.put(" translate\n");
}
