// The matrix uniforms: model, model-view and projection-model-view matrices built from the
// display state's view the way the screen builds its fixed-function matrices, so that shaded
// and fixed-function drawing coincide.
#include "PkDi/GLSLProgram.h"
#include "disp/QmDispVars.h"
#include "disp/matrix.h"
#include "disp/shaders.h"
#include "gl/screen/gl_dev_setup.h"
#include "norx_core.h"
#include "shaders/entity_kinds.h"
#include "shaders/shader_setters.h"
#include "shaders/uniform_keys.h"

namespace {

QmDispPubVars* pub() { return QmDispPubVars::get(); }

void send(PkDi::GLSLProgram* p, const PkDi::UniformKey& name, const double* m) {
    float f[16];
    for (int i = 0; i < 16; ++i) f[i] = static_cast<float>(m[i]);
    p->setUniform(name, f);
}

// World to view applied after m: the transposed view rotation times m's rotation, and the
// transposed rotation times m's translation less the view origin.
_Dmatrix3 viewComposition(const _Dmatrix3& m) {
    const _Dmatrix3& V = pub()->curVu->orient;
    _Dmatrix3 r{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double s = 0.0;
            for (int k = 0; k < 3; ++k) s += V.m[k][i] * m.m[k][j];
            r.m[i][j] = s;
        }
        double t = 0.0;
        for (int k = 0; k < 3; ++k) t += V.m[k][i] * (m.m[k][3] - V.m[k][3]);
        r.m[i][3] = t;
    }
    return r;
}

// The column form with the eye moved to the origin.
void eyeModelView(const _Dmatrix3& m, double out[16]) {
    PkDi::shdrColumnForm(m, out);
    out[14] -= pub()->curVu->eye;
}

// The projection for a model-view matrix with the eye at the origin. The screen's parallel
// view without clip mode keeps its model-view unshifted; its depth terms take the shift back.
void projection(double out[16]) {
    const DviewRec& v = *pub()->curVu;
    diGLDevProjection(v, pub()->win ? pub()->win->pixelAspect : 1.0f, out);
    if (!v.perspective && !v.clipMode) out[14] += out[10] * v.eye;
}

bool projModelView(const _Dmatrix3& objToView, double out[16]) {
    double mv[16], p[16];
    eyeModelView(objToView, mv);
    projection(p);
    return LuMatMult(p, mv, out) == 0;
}

PkDi::GLSLProgram* inUseWithView() { return pub()->curVu ? diShdrInUse() : nullptr; }

// A matrix built from the display's pipe and view, kept with what it was built from: every
// shader switch asks for the same matrices again while the view stays put.
class ViewMatrix {
public:
    using Build = bool (*)(double out[16]);
    // The matrix for the current state, built again only when an input changed; null when
    // the build fails.
    const float* get(Build build) {
        const QmDispPubVars* P = pub();
        const Inputs in(*P);
        if (!valid_ || !(in == in_)) {
            double m[16];
            ok_ = build(m);
            for (int i = 0; i < 16; ++i) out_[i] = static_cast<float>(m[i]);
            in_ = in;
            valid_ = true;
        }
        return ok_ ? out_ : nullptr;
    }

private:
    // The pipe and every view field the builds read (the eye shift and the projection).
    struct Inputs {
        explicit Inputs(const QmDispPubVars& P)
            : pipe(P.proj.pipe), eye(P.curVu->eye), front(P.curVu->front), back(P.curVu->back),
              extent(P.curVu->extent), width(P.curVu->width), height(P.curVu->height),
              aspect(P.win ? P.win->pixelAspect : 1.0f), perspective(P.curVu->perspective),
              clipMode(P.curVu->clipMode) {}
        Inputs() = default;
        bool operator==(const Inputs& o) const {
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 4; ++j)
                    if (pipe.m[i][j] != o.pipe.m[i][j]) return false;
            return eye == o.eye && front == o.front && back == o.back && extent == o.extent && width == o.width &&
                   height == o.height && aspect == o.aspect && perspective == o.perspective && clipMode == o.clipMode;
        }
        _Dmatrix3 pipe{};
        float eye = 0, front = 0, back = 0, extent = 0, width = 0, height = 0, aspect = 0;
        u8 perspective = 0, clipMode = 0;
    };
    bool valid_ = false;
    bool ok_ = false;
    Inputs in_;
    float out_[16] = {};
};

}  // namespace

void diShdrSetMat_Model(const _Dmatrix3& m) {
    auto* p = diShdrInUse();
    if (!p) return;
    double c[16];
    PkDi::shdrColumnForm(m, c);
    send(p, PkDi::uk::ModelMat, c);
}

void diShdrSetActMat() { diShdrSetMat_Model(pub()->mat.obj); }

void diShdrSetMat_ModelScreen(const _Dmatrix3& m) {
    auto* p = inUseWithView();
    if (!p) return;
    const DviewRec& v = *pub()->curVu;
    _Dmatrix3 ts{};
    ts.m[0][0] = 2.0 / v.width;
    ts.m[1][1] = 2.0 / v.height;
    ts.m[2][2] = 1.0;
    ts.m[0][3] = -1.0;
    ts.m[1][3] = -1.0;
    _Dmatrix3 r{};
    diMultMat(&ts, &m, &r);
    double c[16];
    PkDi::shdrColumnForm(r, c);
    send(p, PkDi::uk::ModelMat, c);
}

void diShdrSetMat_ModelView() {
    auto* p = inUseWithView();
    if (!p) return;
    static ViewMatrix kept;
    const float* m = kept.get([](double out[16]) {
        eyeModelView(pub()->proj.pipe, out);
        return true;
    });
    p->setUniform(PkDi::uk::ModelViewMat, m);
}

void diShdrSetMat_ModelView(const _Dmatrix3& m) {
    auto* p = inUseWithView();
    if (!p) return;
    double c[16];
    eyeModelView(m, c);
    send(p, PkDi::uk::ModelViewMat, c);
}

void diShdrSetMat_ModelView2() {
    auto* p = inUseWithView();
    if (!p) return;
    double c[16];
    PkDi::shdrColumnForm(pub()->proj.pipe, c);
    send(p, PkDi::uk::ModelViewMat, c);
}

void diShdrSetMat_Model2ModelView(const _Dmatrix3& m) {
    auto* p = inUseWithView();
    if (!p) return;
    double c[16];
    PkDi::shdrColumnForm(viewComposition(m), c);
    send(p, PkDi::uk::ModelViewMat, c);
}

void diShdrSetMat_ProjModelView() {
    auto* p = inUseWithView();
    if (!p) return;
    static ViewMatrix kept;
    if (const float* m = kept.get([](double out[16]) { return projModelView(pub()->proj.pipe, out); }))
        p->setUniform(PkDi::uk::ProjModelViewMat, m);
}

void diShdrSetMat_ProjModelView(const _Dmatrix3& m) {
    auto* p = inUseWithView();
    double c[16];
    if (p && projModelView(viewComposition(m), c)) send(p, PkDi::uk::ProjModelViewMat, c);
}

void diShdrMat_ProjModelView(float* out) {
    double c[16];
    if (!out || !inUseWithView() || !projModelView(pub()->proj.pipe, c)) return;
    for (int i = 0; i < 16; ++i) out[i] = static_cast<float>(c[i]);
}

void diShdrSetMat(const _Dmatrix3& m, i32 mode) {
    switch (mode) {
    case 0:
        diShdrSetMat_Model2ModelView(m);
        break;
    case 1: {
        _Dmatrix3 r{};
        diMultMat(&pub()->mat.obj, &m, &r);
        diShdrSetMat_ProjModelView(r);
        break;
    }
    case 2:
        diShdrSetMat_ModelScreen(m);
        break;
    default:
        break;
    }
}
