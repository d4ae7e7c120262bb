// Section caps: the plane queries of the section modes, the per-pass section state, the
// section clip-plane equations and the hatched caps that close cut solids.
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/dyn_section_ops.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/globals.h"
#include "disp/geom.h"
#include "disp/matrix.h"
#include "disp/output.h"
#include "disp/passes.h"
#include "disp/sectcap.h"
#include "disp/shaders.h"
#include "norx_core.h"
#include "norx_gl.h"

// Keeps the clip planes of the section modes current and draws the quads that cap the cut.
// diSectSelectPlanes fills the equations and flags in the shared sect state, diSectSetup sets the
// culling and depth state of a pass, and the cap routines then draw stencil-tested quads with
// colour, opacity and hatch from that same state. Mode 4 works on a second set of three planes
// with LgActClipPln as the active one; the other modes use the box planes of the DynSection.
i32 LgActClipPln = -1;

namespace {

constexpr size_t kPathSize = 512;

char gHatchFolder[kPathSize] = "";
char gProfHatch1[kPathSize] = "";   // MAP002_0.png
char gProfHatch2[kPathSize] = "";   // MAP001_0.png

DynSection& dyn() { return QmDispPubVars::get()->dyn; }

// The second-set plane in use in mode 4, -1 for none (also for a value outside 0 to 2).
i32 actClipPlane() { return LgActClipPln >= 0 && LgActClipPln < 3 ? LgActClipPln : -1; }

_Dpt3d column(const _Dmatrix3& m, int c) { return _Dpt3d{m.m[0][c], m.m[1][c], m.m[2][c]}; }

// Fills path only while it is empty: a hit is kept for later calls, a miss is searched again next
// time. The search runs on a local buffer, so path stays empty when nothing is found.
void findOnce(char* path, const char* name) {
    if (path[0]) return;
    char buf[kPathSize];
    std::snprintf(buf, sizeof buf, "%s", name);
    if (LuPathFindIn(buf, sizeof buf, "supp", 1)) std::snprintf(path, kPathSize, "%s", buf);
}

// The folder is taken from where MAP001_0.png is found and then kept; an empty result makes
// capPattern leave the cap plain.
const char* hatchFolder() {
    if (!gHatchFolder[0]) {
        char found[kPathSize] = "";
        findOnce(found, "MAP001_0.png");
        if (found[0]) LuPathDir(found, gHatchFolder, sizeof gHatchFolder);
    }
    return gHatchFolder;
}

_Dcolor capColor(const DspSectVars& s) {
    // In pass 5 the interference colour applies only while isIfVisible holds; otherwise the switch
    // picks one of the two cap colours.
    if (s.pass == 5 && dyn().isIfVisible()) return s.interfColor;
    return s.capColorSwitch ? s.capColor2 : s.capColor1;
}

DfaceDspAt capFace(const DspSectVars& s, _Dcolor front) {
    DfaceDspAt f{};
    f.width = 1;
    f.twoSided = 1;
    f.shininess = 65;
    // The opacity is clamped to 0 to 100 before it is turned round, so that the result fits a u8:
    // 70 gives 30, and 130 gives 0.
    f.transparency = static_cast<u8>(100 - std::min(100, std::max(0, s.capOpacity)));
    f.res1 = 20;
    f.diffuse = 90;
    f.specular = 90;
    f.res2[1] = 15;
    f.front = front;
    f.back = _Dcolor{255, 0, 0};
    f.specColor = _Dcolor{255, 255, 255};
    return f;
}

// Percent to fraction: 70 gives 1 - 30/100 = 0.7.
float capOpacity(const DspSectVars& s) { return 1.0f - float(100 - s.capOpacity) / 100.0f; }

// Pattern n of the hatch: in the box mode the angle over the divisor, taken modulo 4 in
// 0 to 3 (a negative angle would name no file); 0 otherwise and for a divisor of 0.
int pattern(int mode, i32 angle, i32 divisor) {
    if (mode != 1 || divisor == 0) return 0;
    const int q = angle / divisor;
    // Division and % keep the sign, hence the added 4: angle -90 over 90 gives q = -1, then -1 + 4
    // = 3. Angle 450 gives q = 5 and pattern 1.
    return ((q % 4) + 4) % 4;
}

struct CapPattern {
    std::string file;
    // Must not be 0, since diSectCap divides by it. It stays 1 until capPattern has checked its
    // own value.
    double scale = 1;      // image size on the cap
    bool linear = false;
};

CapPattern capPattern(const DspSectVars& s, int n) {
    CapPattern p;
    if (s.hatchKind != 1 && s.hatchKind != 2) return p;
    const DviewRec* v = QmDispPubVars::get()->curVu;
    const double v2 = s.hatchScale;
    // Patterns 1 and 3 take the horizontal view scale, 0 and 2 the vertical one; with a hatch
    // scale of 0 or less every pattern takes the vertical one.
    const bool odd = (n % 2) == 1 && v2 > 0;
    const double sx = v ? v->sx : 1.0, sy = v ? v->sy : 1.0;
    const double div = odd ? sx : sy;
    double scale;
    // Dividing by the view scale shrinks the image on the cap as the view scale grows. With a
    // hatch scale of 2 and a view scale of 0.5, kind 1 gives 4 * 6.5 / 0.5 = 52 for an odd pattern
    // and 2 * 6.5 / 0.5 = 26 for an even one.
    if (s.hatchKind == 1) scale = odd ? (v2 + 2) * 6.5 / div : v2 * 6.5 / div;
    else scale = std::sin(M_PI / 4) * 8 * (v2 + 1) / div;
    // A scale of 0 (kind 1 with the hatch scale it has at creation) would divide the repeats:
    // the cap stays plain.
    if (!(std::fabs(scale) > 1e-12) || !std::isfinite(scale)) return p;
    const char* folder = hatchFolder();
    if (!folder[0]) return p;
    p.file = std::string(folder) + '/' + (s.hatchKind == 1 ? "MAP002_" : "MAP001_") + std::to_string(n) + ".png";
    // A pattern that cannot be had leaves the cap plain rather than letting it vanish.
    if (p.file.size() >= kPathSize || !LuFileExists(p.file.c_str())) p.file.clear();
    p.scale = scale;
    p.linear = s.hatchKind == 2;
    return p;
}

// Rotation of a frame about its own z axis, the origin kept.
_Dmatrix3 turnedAboutNormal(const _Dmatrix3& f, double degrees) {
    _Dmatrix3 r = f;
    const _Dpt3d n = column(f, 2);
    diRotMat(n.x, n.y, n.z, degrees * M_PI / 180.0, &r);
    // The translation column is copied back from f, so the origin stays put whatever the rotation
    // did to it.
    for (int k = 0; k < 3; ++k) r.m[k][3] = f.m[k][3];
    r.ident = 0;
    return r;
}

// Writes n.p - n.o = 0, multiplied by s, in world coordinates, so s chooses the side on which the
// equation is positive. For normal (0, 0, 1), origin (0, 0, 5) and s = -1 it stores (0, 0, -1, 5):
// a point at z = 3 gives 2, one at z = 7 gives -2.
void planeEquation(i32 i, const _Dmatrix3& frame, float s) {
    _Dmatrix3 w;
    const _Dmatrix3 world = dyn().worldMatrix();
    diMultMat(&world, &frame, &w);
    const _Dpt3d n = column(w, 2), o = column(w, 3);
    _Dplanef& p = QmDispPubVars::get()->sect.planes[i];
    p.a = float(s * n.x);
    p.b = float(s * n.y);
    p.c = float(s * n.z);
    p.d = float(-s * (n.x * o.x + n.y * o.y + n.z * o.z));
}

}  // namespace

void diSectStart() {
    glClearStencil(0);
    // The write mask must be open before glClear, which honours it; with a narrower mask some
    // stencil bits would survive the clear.
    QmGLStencilMask(255);
    QmGLStencilFunc(GL_ALWAYS, 0, 255);
    QmGLStencilOp(GL_ZERO, GL_ZERO, GL_ZERO);
    glClear(GL_STENCIL_BUFFER_BIT);
}

i32 diSectPlaneId(i32 k, i32* id) { return dspSectPlaneId(dyn().mode(), dyn().activePlane(), k, id); }

i32 diSectBackPlane() { return dspSectOpposite(dyn().activePlane()); }

// An index that is not a box plane counts as not facing forward, so diSectSelectPlanes would skip
// it.
i32 diSectMatIsFrwd(i32 i) {
    if (!dspSectBoxIndex(i)) return 0;
    return dspSectFacing(dspSectObjFrame(dyn().worldMatrix(), dyn().plane(i)));
}

i32 diSectGetPlaneSize(i32 i, float* x, float* y) {
    if (!dspSectBoxIndex(i) || !x || !y) return 0;
    float o[6];
    for (int j = 0; j < 6; ++j) o[j] = float(dyn().planeOffset(j));
    // For each plane, the offsets that bound its x range and then its y range; kSign turns them to
    // the direction of the plane's own axes. Plane 1 gives x = -o[5], -o[2] and y = o[0], o[3].
    // The pairs are not sorted, which diSectCap does itself. The result is 0 even when a bad index
    // or null pointer leaves x and y untouched.
    static const int kRange[6][4] = {{2, 5, 1, 4}, {5, 2, 0, 3}, {1, 4, 0, 3}, {2, 5, 4, 1}, {2, 5, 0, 3}, {4, 1, 0, 3}};
    static const float kSign[6][2] = {{1, 1}, {-1, 1}, {1, 1}, {1, -1}, {1, 1}, {-1, 1}};
    x[0] = kSign[i][0] * o[kRange[i][0]];
    x[1] = kSign[i][0] * o[kRange[i][1]];
    y[0] = kSign[i][1] * o[kRange[i][2]];
    y[1] = kSign[i][1] * o[kRange[i][3]];
    return 0;
}

void diSectGetAxFrmMat(char axis, i32 i, double* out) {
    if (!dspSectBoxIndex(i) || !out) return;
    // The letters x, y and z pick an axis column and o the origin; with another letter out is left
    // untouched.
    const int c = axis == 'x' ? 0 : axis == 'y' ? 1 : axis == 'z' ? 2 : axis == 'o' ? 3 : -1;
    if (c < 0) return;
    const _Dmatrix3 f = dyn().plane(i);
    for (int k = 0; k < 3; ++k) out[k] = f.m[k][c];
}

void diSectInitPlanes() {
    double box[6] = {};
    LgDspPtrs.dspModelBox(box);
    DynSection& d = dyn();
    d.setBoundingBox(LsLim3{box[0], box[1], box[2], box[3], box[4], box[5]});
    _Dmatrix3 base = LgIdentMat;
    base.ident = 0;
    // The box holds a low and high pair per axis, so each mean is a centre: 0 and 10 give 5. The
    // base plane thus starts in the middle of the model.
    base.m[0][3] = (box[0] + box[1]) / 2;
    base.m[1][3] = (box[2] + box[3]) / 2;
    base.m[2][3] = (box[4] + box[5]) / 2;
    d.setBasePlane(base);
}

void diSectCapOrg() {}

// Projects the box on the frame's x and y axes and widens each range by 1 at both ends, so that
// the cap reaches past the model. The upper end is stored first.
void diSectCapBoxRange(const _Dmatrix3* f, const double* box, float* x, float* y) {
    const double o[3] = {f->m[0][3], f->m[1][3], f->m[2][3]};
    for (int c = 0; c < 2; ++c) {
        const double axis[3] = {f->m[0][c], f->m[1][c], f->m[2][c]};
        double r[2];
        diBndBoxPrjAx(box, o, axis, r);
        float* out = c == 0 ? x : y;
        out[0] = float(r[1] + 1);
        out[1] = float(r[0] - 1);
    }
}

void diClipPlnEqUpd(i32 i) {
    DynSection& d = dyn();
    if (d.mode() == 4) {
        if (!dspSect2Index(i)) return;
        // In the second set the direction flag turns the kept side over; the box planes below have
        // a fixed sign of -1.
        planeEquation(i, d.plane2(i), d.plane2Dir(i) ? -1.0f : 1.0f);
    } else {
        if (!dspSectBoxIndex(i)) return;
        planeEquation(i, d.plane(i), -1.0f);
    }
}

i32 diSectSelectPlanes() {
    DynSection& d = dyn();
    i32* flags = QmDispPubVars::get()->sect.flags;
    // Cleared first, so that planes chosen by an earlier call or in another mode do not stay on.
    for (int i = 0; i < 6; ++i) flags[i] = 0;
    if (d.mode() == 4) {
        const i32 act = actClipPlane();
        // The active plane is used even if plane2IsOn says no, and it gets flag 1; the other
        // planes that are on get 2.
        if (act >= 0) {
            diClipPlnEqUpd(act);
            flags[act] = 1;
        }
        for (i32 i = 0; i < 3; ++i) {
            if (i == act || !d.plane2IsOn(i)) continue;
            diClipPlnEqUpd(i);
            flags[i] = 2;
        }
    } else {
        const int n = d.planeCount();
        for (int k = 0; k < n; ++k) {
            i32 id = -1;
            // A failed lookup ends the list, whereas a plane that faces away is only skipped.
            // Flags are indexed by plane id, not by k.
            if (diSectPlaneId(k, &id) != 0 || !dspSectBoxIndex(id)) break;
            if (!diSectMatIsFrwd(id)) continue;
            diClipPlnEqUpd(id);
            flags[id] = 1;
        }
    }
    // Comes last, once the equations and flags are complete.
    diShdrSetClipPlanes();
    return 0;
}

i32 diSectSetup(i32 pass) {
    DspSectVars& s = QmDispPubVars::get()->sect;
    // Recorded for any pass, even one without a case below: the cap routines test it for 5 to
    // choose the interference colour.
    s.pass = pass;
    switch (pass) {
    case 1:
    case 2:
    case 4:
        diSectSelectPlanes();
        QmGLCullFace(1);
        // Pass 2 draws front faces only; passes 1 and 4 draw back faces only.
        QmGLCullFunc(pass == 2 ? GL_BACK : GL_FRONT);
        diBackFacesSet(pass == 2 ? 0 : 1);
        break;
    case 3:
        diClipPln(1);
        // A cap that lets light through shows the faces behind it, so both sides are drawn.
        if (s.capOpacity < 100) {
            diBackFacesSet(1);
            QmGLCullFace(0);
        }
        QmGLDepthMask(1);
        QmGLColorMask(1, 1, 1, 1);
        QmGLStencilTest(0);
        break;
    default:
        break;
    }
    return 0;
}

// Draws one cap for each plane that faces the viewer. The box is needed in every mode but 1, where
// the plane offsets give the size; without it no cap is drawn. The draw mode is put back at the
// end, while the stencil test stays on.
void diSectCap(i32 angle, const double* box) {
    QmDispPubVars* pub = QmDispPubVars::get();
    const DspSectVars& s = pub->sect;
    DynSection& d = dyn();
    const i32 savedMode = pub->drawMode;
    pub->drawMode = 1;
    hatchFolder();
    QmGLStencilTest(1);
    QmGLPolygonOffsetFill(0);
    const _Dcolor color = capColor(s);
    const DfaceDspAt face = capFace(s, color);
    pub->dev.dev.devSetFaceAttrib(&face);

    const int mode = d.mode();
    const CapPattern pat = capPattern(s, pattern(mode, angle, s.hatchDiv));
    DtexQuad3Rec q{};
    q.at = DwireAt{0, color.r, color.g, color.b, 0, 1};
    q.linearFilter = pat.linear ? 1 : 0;
    q.quadMode = 2;
    q.opacity = capOpacity(s);
    q.image = pat.file.empty() ? nullptr : pat.file.c_str();
    if (q.image) q.opacity = std::min(q.opacity, 0.999f);

    const int count = mode == 4 ? 1 : d.planeCount();
    const auto& pipe = pub->proj.pipe.m;
    for (int k = 0; k < count; ++k) {
        _Dmatrix3 frame;
        double sgn = 1;
        i32 id = k;
        if (mode == 4) {
            id = actClipPlane();
            if (id < 0) break;
            frame = d.plane2(id);
            sgn = d.plane2Dir(id) ? 1 : -1;
        } else {
            if (diSectPlaneId(k, &id) != 0 || !dspSectBoxIndex(id)) break;
            frame = d.plane(id);
        }
        _Dmatrix3 f = dspSectObjFrame(d.worldMatrix(), frame);
        // The z part of the cap normal after the view transform. A plane of the second set with
        // its direction flag clear has the sign reversed, to match the side chosen in
        // diClipPlnEqUpd.
        const double rn = pipe[2][0] * f.m[0][2] + pipe[2][1] * f.m[1][2] + pipe[2][2] * f.m[2][2];
        if (sgn * rn < -1e-12) continue;   // edge-on planes are capped
        float x[2], y[2];
        if (mode == 1) {
            diSectGetPlaneSize(id, x, y);
        } else {
            if (!box) break;
            f = turnedAboutNormal(f, angle);
            // The range is measured after the turn, along the turned axes; measured before, the
            // quad could miss corners of the box.
            diSectCapBoxRange(&f, box, x, y);
        }
        const double x0 = std::min(x[0], x[1]), x1 = std::max(x[0], x[1]);
        const double y0 = std::min(y[0], y[1]), y1 = std::max(y[0], y[1]);
        q.place = f;
        // The quad starts at its low corner, not at the frame origin. For x from 2 to 10 and y
        // from -3 to 4 the origin moves by 2 along x and -3 along y, and the quad is 8 by 7.
        for (int r = 0; r < 3; ++r) q.place.m[r][3] = x0 * f.m[r][0] + y0 * f.m[r][1] + f.m[r][3];
        q.place.ident = 0;
        q.width = x1 - x0;
        q.height = y1 - y0;
        q.texScaleFlag = 1;
        // Number of image repeats: a width of 100 with a scale of 25 gives 4.
        q.texScaleU = q.width / pat.scale;
        q.texScaleV = q.height / pat.scale;
        pub->dev.ent.entTextureQuad3(&q);
    }
    pub->drawMode = savedMode;
}

// Caps a profile section with one quad of window size. It does nothing unless both profile indexes
// are set, and for a hatch kind other than 1 or 2 it sets the state but draws no quad.
i32 diProfSectCap() {
    QmDispPubVars* pub = QmDispPubVars::get();
    const DspSectVars& s = pub->sect;
    if (s.profIdx[0] < 0 || s.profIdx[1] < 0) return 0;
    const i32 savedMode = pub->drawMode;
    pub->drawMode = 1;
    QmGLStencilTest(1);
    QmGLPolygonOffsetFill(0);
    const _Dcolor color = s.pass == 5 ? s.interfColor : s.capColor2;
    const DfaceDspAt face = capFace(s, color);
    pub->dev.dev.devSetFaceAttrib(&face);
    const char* file = nullptr;
    double factor = 0;
    if (s.hatchKind == 1) {
        findOnce(gProfHatch1, "MAP002_0.png");
        file = gProfHatch1;
        factor = 0.1;
    } else if (s.hatchKind == 2) {
        findOnce(gProfHatch2, "MAP001_0.png");
        file = gProfHatch2;
        factor = 0.08;
    }
    if (file && pub->win) {
        DtexQuadRec q{};
        q.at = DwireAt{0, color.r, color.g, color.b, 0, 1};
        q.width = pub->win->width;
        q.height = pub->win->height;
        q.texScaleFlag = 1;
        q.quadMode = s.pass == 5 ? 2 : 0;
        q.opacity = std::min(capOpacity(s), 0.999f);
        q.image = file;
        i32 iw = 0, ih = 0;
        diImageSize(file, &iw, &ih);
        // Without an image size or a hatch scale the image covers the window once.
        const double su = iw * s.hatchScale * factor, sv = ih * s.hatchScale * factor;
        // An image 64 wide with hatch scale 2 and factor 0.1 covers 12.8 pixels, so a window 1280
        // wide takes 100 repeats.
        q.texScaleU = su > 1e-12 ? q.width / su : 1.0;
        q.texScaleV = sv > 1e-12 ? q.height / sv : 1.0;
        pub->dev.ent.entTextureQuad2(&q);
    }
    pub->drawMode = savedMode;
    return 0;
}
