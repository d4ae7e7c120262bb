// The sample host: opens a window and an OpenGL context through the platform layer, starts
// the display library on it, draws a small part (shaded faces, their edges, a polyline,
// points and markers) from its scene-drawing callback, and writes the window to a PNG.
//
//   disp_host [picture.png [width height]]
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "disp.h"
#include "disp/colors.h"
#include "disp/coords.h"
#include "disp/frame.h"
#include "disp/gllevel.h"
#include "disp/lights.h"
#include "disp/module.h"
#include "disp/passes.h"
#include "platform/platform.h"
#include "PkDi/Context.h"

namespace {

int fail(const char* step) {
    std::fprintf(stderr, "disp_host: %s failed\n", step);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// The part: an L-shaped bracket with a round boss on its foot, in millimetres.

struct Mesh {
    std::vector<float> verts, normals;
    std::vector<u32> index;
    u32 add(float x, float y, float z, float nx, float ny, float nz) {
        verts.insert(verts.end(), {x, y, z});
        normals.insert(normals.end(), {nx, ny, nz});
        return static_cast<u32>(verts.size() / 3 - 1);
    }
    // A flat quad a-b-c-d (counter-clockwise seen from its normal) as two triangles.
    void quad(const float* a, const float* b, const float* c, const float* d, const float* n) {
        const u32 i0 = add(a[0], a[1], a[2], n[0], n[1], n[2]), i1 = add(b[0], b[1], b[2], n[0], n[1], n[2]),
                  i2 = add(c[0], c[1], c[2], n[0], n[1], n[2]), i3 = add(d[0], d[1], d[2], n[0], n[1], n[2]);
        index.insert(index.end(), {i0, i1, i2, i0, i2, i3});
    }
};

// An L profile in the x-z plane, extruded along y.
const float kProfile[6][2] = {{0, 0}, {60, 0}, {60, 10}, {10, 10}, {10, 50}, {0, 50}};
constexpr float kDepth = 40;

Mesh bracket() {
    Mesh m;
    // Side faces of the extrusion, one quad per profile edge.
    for (int i = 0; i < 6; ++i) {
        const float* p = kProfile[i];
        const float* q = kProfile[(i + 1) % 6];
        const float ex = q[0] - p[0], ez = q[1] - p[1];
        const float len = std::sqrt(ex * ex + ez * ez);
        const float n[3] = {ez / len, 0, -ex / len};
        const float a[3] = {p[0], 0, p[1]}, b[3] = {q[0], 0, q[1]}, c[3] = {q[0], kDepth, q[1]},
                    d[3] = {p[0], kDepth, p[1]};
        m.quad(a, d, c, b, n);
    }
    // The two L-shaped caps, each as two rectangles.
    for (int side = 0; side < 2; ++side) {
        const float y = side ? kDepth : 0;
        const float n[3] = {0, side ? 1.0f : -1.0f, 0};
        const float r[2][4] = {{0, 0, 60, 10}, {0, 10, 10, 50}};
        for (const auto& q : r) {
            const float a[3] = {q[0], y, q[1]}, b[3] = {q[2], y, q[1]}, c[3] = {q[2], y, q[3]}, d[3] = {q[0], y, q[3]};
            if (side) m.quad(a, d, c, b, n);
            else m.quad(a, b, c, d, n);
        }
    }
    return m;
}

// The boss: a cylinder standing on the foot, its side one strip and its top one fan.
constexpr int kSeg = 32;
constexpr float kBossX = 38, kBossY = 20, kBossR = 8, kBossZ0 = 10, kBossZ1 = 18;

Mesh boss(std::vector<u32>& strips) {
    Mesh m;
    strips.push_back(2 * (kSeg + 1));
    for (int k = 0; k <= kSeg; ++k) {
        const float a = 6.2831853f * k / kSeg, c = std::cos(a), s = std::sin(a);
        strips.push_back(m.add(kBossX + kBossR * c, kBossY + kBossR * s, kBossZ1, c, s, 0));
        strips.push_back(m.add(kBossX + kBossR * c, kBossY + kBossR * s, kBossZ0, c, s, 0));
    }
    strips.push_back(static_cast<u32>(-(kSeg + 2)));
    strips.push_back(m.add(kBossX, kBossY, kBossZ1, 0, 0, 1));
    for (int k = 0; k <= kSeg; ++k) {
        const float a = 6.2831853f * k / kSeg;
        strips.push_back(m.add(kBossX + kBossR * std::cos(a), kBossY + kBossR * std::sin(a), kBossZ1, 0, 0, 1));
    }
    return m;
}

struct Scene {
    Mesh part = bracket();
    std::vector<u32> bossStrips;
    Mesh top = boss(bossStrips);
    std::vector<float> edgeVerts;        // corners of the bracket's outline
    std::vector<u32> edgeIndex[3];       // front profile, back profile, the boss rim
    std::vector<float> spiral;           // a polyline rising over the foot
    std::vector<float> points;           // a row of points along the foot
};

Scene* gScene = nullptr;

void buildScene(Scene& s) {
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i <= 6; ++i) {
            const float* p = kProfile[i % 6];
            s.edgeVerts.insert(s.edgeVerts.end(), {p[0], side ? kDepth : 0, p[1]});
            s.edgeIndex[side].push_back(static_cast<u32>(s.edgeVerts.size() / 3 - 1));
        }
    for (int k = 0; k <= kSeg; ++k) {
        const float a = 6.2831853f * k / kSeg;
        s.edgeVerts.insert(s.edgeVerts.end(), {kBossX + kBossR * std::cos(a), kBossY + kBossR * std::sin(a), kBossZ1});
        s.edgeIndex[2].push_back(static_cast<u32>(s.edgeVerts.size() / 3 - 1));
    }
    for (int k = 0; k <= 120; ++k) {
        const float a = 0.2f * k;
        s.spiral.insert(s.spiral.end(), {22 + 7 * std::cos(a), 22 + 7 * std::sin(a), 12 + 0.3f * k});
    }
    for (int k = 0; k < 5; ++k) s.points.insert(s.points.end(), {20.0f + 8 * k, 5, 10.5f});
}

DtriSet faceRecord(const Mesh& m, i32 count, const u32* index, _Dcolor front) {
    DtriSet r{};
    r.at.shininess = 30;
    r.at.diffuse = 85;
    r.at.specular = 40;
    r.at.front = front;
    r.at.back = front;
    r.at.specColor = {255, 255, 255};
    r.kind = 1;
    r.count = count;
    r.vertCount = static_cast<i32>(m.verts.size() / 3);
    r.index = index;
    r.lo[0] = r.lo[1] = r.lo[2] = -1;
    r.hi[0] = r.hi[1] = r.hi[2] = 100;
    r.verts = m.verts.data();
    r.normals = m.normals.data();
    return r;
}

// The host's scene-drawing callback: a face pass, then a wire pass.
i32 drawScene(i32) {
    const Scene& s = *gScene;
    QmDispPubVars* pub = QmDispPubVars::get();
    const DspEntTable& ent = pub->dev.ent;
    const _Dcolor& bg = LgColorEnv.colors[kClrBackground];
    pub->dev.dev.devClearView(0, 1, 0, &bg.r, nullptr);

    diDrawSetupFaceOpaque();
    const DtriSet part = faceRecord(s.part, static_cast<i32>(s.part.index.size() / 3), s.part.index.data(),
                                    _Dcolor{96, 140, 196});
    ent.entTriSet3(0, 0, &part);
    const DtriStrip top = faceRecord(s.top, 2, s.bossStrips.data(), _Dcolor{214, 150, 60});
    ent.entTriStrip3(0, 0, &top);

    diDrawSetupWire();
    for (const auto& idx : s.edgeIndex) {
        DtriEdgeRec e{};
        e.at = DwireAt{kAtNoBoxTest, 20, 30, 45, 0, 2};
        e.kind = 1;
        e.count = static_cast<i32>(idx.size());
        e.index = idx.data();
        e.verts = s.edgeVerts.data();
        ent.entTriEdge3(0, &e);
    }
    Dpline3Rec spiral{};
    spiral.at = DwireAt{0, 200, 40, 40, 0, 2};
    spiral.kind = 1;
    spiral.count = static_cast<i32>(s.spiral.size() / 3);
    spiral.pts = s.spiral.data();
    ent.entPline3(0, &spiral);
    for (size_t k = 0; k < s.points.size(); k += 3) {
        Dpoint3Rec p{DwireAt{0, 250, 220, 40, 0, 7}, s.points[k], s.points[k + 1], s.points[k + 2]};
        ent.entPoint3(&p);
        // A marker at each point: a cross of two short lines, and a cube marker.
        const float x = s.points[k], y = s.points[k + 1], z = s.points[k + 2] + 0.2f;
        const float cross[12] = {x - 2, y - 2, z, x + 2, y + 2, z, x - 2, y + 2, z, x + 2, y - 2, z};
        for (int half = 0; half < 2; ++half) {
            Dpline3Rec c{};
            c.at = DwireAt{0, 30, 30, 30, 0, 1};
            c.kind = 1;
            c.count = 2;
            c.pts = cross + 6 * half;
            ent.entPline3(0, &c);
        }
        DmarkerRec m{};
        m.at = DwireAt{0, 30, 30, 30, 5, 1};
        m.size = 1;
        m.xf[0][0] = m.xf[1][1] = m.xf[2][2] = 1;
        m.xf[0][3] = x;
        m.xf[1][3] = y;
        m.xf[2][3] = z;
        ent.entMarker3(&m);
    }
    return 0;
}

// An isometric view onto the part, from the front right above.
void placeView() {
    const double r[3] = {1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0};
    const double u[3] = {-1 / std::sqrt(6.0), 1 / std::sqrt(6.0), 2 / std::sqrt(6.0)};
    const double t[3] = {1 / std::sqrt(3.0), -1 / std::sqrt(3.0), 1 / std::sqrt(3.0)};
    const double c[3] = {30, 20, 25};
    _Dmatrix3 m{};
    for (int i = 0; i < 3; ++i) {
        m.m[i][0] = r[i];
        m.m[i][1] = u[i];
        m.m[i][2] = t[i];
        m.m[i][3] = c[i];
    }
    diSetVuMat(&m);
    diSetVuExt(95);
}

// A one-line progress bar on standard error while the export runs; -1 ends it.
void showProgress(i32 value) {
    if (value < 0) {
        std::fprintf(stderr, "\n");
        return;
    }
    const int filled = value * 40 / 100;
    std::fprintf(stderr, "\rexporting [%-40.*s] %3d %%", filled, "########################################", value);
}

u32 formatOf(const std::string& path) {
    std::string ext = path.substr(path.find_last_of('.') == std::string::npos ? path.size() : path.find_last_of('.'));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".bmp") return kImgBmp;
    if (ext == ".gif") return kImgGif;
    if (ext == ".tif" || ext == ".tiff") return kImgTiff;
    if (ext == ".jpg" || ext == ".jpeg") return kImgJpeg;
    return kImgPng;
}

// The picture through the library's image export, at the window's size.
bool writePicture(const std::string& path, int width, int height) {
    ImgExportRequest rq{};
    rq.format = formatOf(path);
    rq.colorKind = kImgTrueColor;
    rq.width = static_cast<u32>(width);
    rq.height = static_cast<u32>(height);
    rq.quality = 90;
    std::snprintf(rq.fileName, sizeof rq.fileName, "%s", path.c_str());
    rq.progress = showProgress;
    rq.progressRange = 100;
    return LuImgExport(&rq) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "disp-demo.png";
    const int width = argc > 3 ? std::atoi(argv[2]) : 640;
    const int height = argc > 3 ? std::atoi(argv[3]) : 480;
    if (width < 1 || height < 1 || width > 8192 || height > 8192) return fail("window size");

    HWND window = PfCreateHostWindow(width, height);
    if (!window) return fail("window");
    HDC dc = GetDC(window);
    if (!dc) return fail("device context");
    PIXELFORMATDESCRIPTOR want{};
    want.size = sizeof want;
    want.version = 1;
    want.flags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    want.pixelType = PFD_TYPE_RGBA;
    want.colorBits = 24;
    want.depthBits = 24;
    want.stencilBits = 1;
    const int format = ChoosePixelFormat(dc, &want);
    if (!format || !SetPixelFormat(dc, format, &want)) return fail("pixel format");
    HGLRC ctx = wglCreateContext(dc);
    if (!ctx || !wglMakeCurrent(dc, ctx)) return fail("context");

    // The library's handle of this GL context: the retained vertex buffers made while drawing
    // belong to it and are released with it, while the GL context is still current.
    auto* buffers = new PkDi::Context();
    buffers->makeCurrent();
    if (LuDispInit(0, &dc) != 0) {
        delete buffers;
        return fail("LuDispInit");
    }
    diWinResize(0, 0, width, height);
    const _Dcolor paper = {236, 239, 243};
    diSetBgColor(&paper);
    placeView();
    diResetLites();

    Scene scene;
    buildScene(scene);
    gScene = &scene;
    diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(drawScene), 0, 0);
    diDrawWorld();
    glFinish();
    const bool written = writePicture(out, width, height);
    gScene = nullptr;

    LuDispExit();
    delete buffers;
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(ctx);
    ReleaseDC(window, dc);
    DestroyWindow(window);
    if (!written) return fail("writing the picture");
    std::printf("disp_host: drew a %d x %d picture of the sample part into %s\n", width, height, out.c_str());
    return 0;
}
