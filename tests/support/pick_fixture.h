// Shared set-up of the picking tests: a known view and matrix, a clean pick state, and a
// recording device whose 2D slots keep what the entity functions send them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/pick/pick_poly.h"
#include "disp.h"
#include "disp/coords.h"
#include "disp/lstyle.h"
#include "draw/null_entries.h"
#include "draw/project.h"
#include "test_env.h"

namespace picktest {

struct Pt {
    float x, y;
    bool operator==(const Pt& o) const { return x == o.x && y == o.y; }
};
inline std::ostream& operator<<(std::ostream& os, const Pt& p) { return os << "(" << p.x << ", " << p.y << ")"; }

inline std::vector<Pt> pairs(int n, const float* f) {
    std::vector<Pt> v;
    for (int i = 0; i < n; ++i) v.push_back({f[2 * i], f[2 * i + 1]});
    return v;
}

// What the recording device received, call by call.
struct Call {
    explicit Call(std::string s, std::vector<Pt> p = {}) : slot(std::move(s)), pts(std::move(p)) {}
    std::string slot;
    std::vector<Pt> pts;
    int a = 0, b = 0;            // primitive kind / contour count, total
    double w = 0, h = 0;         // texture quad size
    const void* rec = nullptr;   // record handed on
};

struct Recorder {
    std::vector<Call> calls;
    std::vector<DwireAt> attribs;
    std::vector<DcopiousRec> copious;
    std::vector<double> copiousScale;      // symbol scale while each copious record was drawn
    std::vector<_Dmatrix3> copiousMatrix;  // object matrix while each copious record was drawn
    std::vector<Darrow3Rec> arrows;
    std::vector<i32> arrowIds;
    std::vector<Dcircle2Rec> circles;
    std::vector<Dpoint3Rec> points3;
    i32 answer = 0;                        // what the 2D slots return
    void clear() { *this = Recorder{}; }
    std::vector<std::string> slots() const {
        std::vector<std::string> s;
        for (const Call& c : calls) s.push_back(c.slot);
        return s;
    }
};

inline Recorder rec;

inline i32 recAttrib(const DwireAt* at) {
    rec.attribs.push_back(*at);
    return 0;
}
inline i32 recPoints2(i32 n, const float* p) {
    rec.calls.push_back(Call("points2", pairs(n, p)));
    return rec.answer;
}
inline i32 recLine2(const float* a, const float* b) {
    rec.calls.push_back(Call("line2", {{a[0], a[1]}, {b[0], b[1]}}));
    return rec.answer;
}
inline i32 recPolyline2(i32 n, const float* p) {
    rec.calls.push_back(Call("polyline2", pairs(n, p)));
    return rec.answer;
}
inline i32 recPrimitive2(i32 prim, i32 n, const float* p) {
    Call c{"primitive2", pairs(n, p)};
    c.a = prim;
    rec.calls.push_back(c);
    return rec.answer;
}
inline i32 recPolygon2(i32 contours, const i32*, i32 total, const float* p) {
    Call c{"polygon2", pairs(total, p)};
    c.a = contours;
    c.b = total;
    rec.calls.push_back(c);
    return rec.answer;
}
inline i32 recMarker2(const DframeRec* f) {
    Call c{"marker2"};
    c.rec = f;
    rec.calls.push_back(c);
    return rec.answer;
}
inline i32 recPolylineDev(i32 n, const i32* p) {
    Call c{"polylineDev"};
    for (int i = 0; i < n; ++i) c.pts.push_back({float(p[2 * i]), float(p[2 * i + 1])});
    rec.calls.push_back(c);
    return rec.answer;
}
inline i32 recPoints3(i32 n, const float* p, const float*) {
    Call c{"points3"};
    for (int i = 0; i < n; ++i) c.pts.push_back({p[3 * i], p[3 * i + 1]});
    rec.calls.push_back(c);
    return rec.answer;
}
inline i32 recHier(double, i32, const float*, const float*, const DhierNode* nodes, const float*) {
    Call c{"hierPline3"};
    c.rec = nodes;
    rec.calls.push_back(c);
    return rec.answer;
}
inline i32 recTexQuad(const char*, i32, float, i32, const float* corner, double w, double h) {
    Call c{"textureQuad2", {{corner[0], corner[1]}}};
    c.w = w;
    c.h = h;
    rec.calls.push_back(c);
    return rec.answer;
}
inline i32 recCopious2(const DcopiousRec* r) {
    rec.copious.push_back(*r);
    rec.copiousScale.push_back(QmDispPriVars::get()->symbolScale);
    rec.copiousMatrix.push_back(QmDispPubVars::get()->mat.obj);
    return rec.answer;
}
inline i32 recArrow3(i32 id, const Darrow3Rec* r) {
    rec.arrows.push_back(*r);
    rec.arrowIds.push_back(id);
    return rec.answer;
}
inline i32 recCircle2(i32, const Dcircle2Rec* r) {
    rec.circles.push_back(*r);
    return rec.answer;
}
inline i32 recPoint3(Dpoint3Rec* r) {
    rec.points3.push_back(*r);
    return rec.answer;
}
inline i32 noMatrix() { return 0; }

inline QmDispPubVars* pv() { return QmDispPubVars::get(); }
inline DspDevTable& devTable() { return pv()->dev.dev; }
inline DspEntTable& entTable() { return pv()->dev.ent; }

// Matrix slots that keep no GL state, so that CPU tests can push and pop.
inline void quietMatrixSlots() {
    DspDevTable& t = devTable();
    t.devLoadMatrix = noMatrix;
    t.devPushMatrix = noMatrix;
    t.devPopMatrix = noMatrix;
    t.devResetMatrix = noMatrix;
    t.devSetView = noMatrix;
}

// The current view: identity orientation at the origin, so that the pipe is the identity
// and world (x, y, z) lands on device (cx + sx * x, cy - sy * y).
inline void setView(float sx, float sy, float cx, float cy, bool persp = false, float eye = 0.0f) {
    DviewRec* v = pv()->curVu;
    v->orient = LgIdentMat;
    v->perspective = persp ? 1 : 0;
    v->eye = eye;
    v->sx = sx;
    v->sy = sy;
    v->cx = cx;
    v->cy = cy;
    pv()->mat.obj = LgIdentMat;
    pv()->mat.depth = 0;
    double(*m)[4] = viewPipe(pv());
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) m[i][j] = i == j ? 1.0 : 0.0;
}

inline void setPickRect(float xmin, float xmax, float ymin, float ymax) {
    const float a[2] = {xmin, ymin}, b[2] = {xmax, ymax};
    diSetPickArea(a, b);
}

inline void setFence(std::initializer_list<Pt> pts) {
    diPickPolyLog(0, nullptr);
    for (const Pt& p : pts) {
        const float f[2] = {p.x, p.y};
        diPickPolyLog(1, f);
    }
    diPickPolyLog(2, nullptr);
}

// Every test starts from the same display state: the view of setView(1, 1, 0, 0) with its
// pixel edges at 0..400, no fence, a cleared pick state, the recording device as the
// current device (code 0, kind 0) and the device-independent set in the entity table.
class PickTest : public ::testing::Test {
protected:
    void SetUp() override {
        QmDispPubVars* p = pv();
        savedView_ = *p->curVu;
        savedMat_ = p->mat;
        savedTables_ = p->dev;
        savedFaceMode_ = p->faceDispMode;
        savedPass_ = p->pass;
        diPickPolyLog(0, nullptr);
        p->pick = DspPickVars{};
        p->pass.skipEntities = 0;
        p->faceDispMode = 4;
        p->stripSkip = 0;
        setView(1, 1, 0, 0);
        DviewRec* v = p->curVu;
        v->left = 0, v->right = 400, v->top = 0, v->bottom = 400;
        v->height = 400, v->width = 400, v->extent = 200;
        diSetDspSpace(0);
        recordingDevice(0);
        rec.clear();
    }
    void TearDown() override {
        QmDispPubVars* p = pv();
        diPickPolyLog(0, nullptr);
        *p->curVu = savedView_;
        p->mat = savedMat_;
        p->dev = savedTables_;
        p->faceDispMode = savedFaceMode_;
        p->pass = savedPass_;
        p->pick = DspPickVars{};
        p->stripSkip = 0;
    }

    // Installs the recorders into every 2D slot (and points3, the copious, arrow, circle
    // and point3 entity slots) under the given device code and kind.
    static void recordingDevice(i32 code) {
        DspDevTable& t = devTable();
        t.kind = code;
        pv()->dev.devCode = code;
        quietMatrixSlots();
        t.devSetAttrib = recAttrib;
        t.devPoints2 = recPoints2;
        t.devLine2 = recLine2;
        t.devPolyline2 = recPolyline2;
        t.devPrimitive2 = recPrimitive2;
        t.devPolygon2 = recPolygon2;
        t.devMarker2 = recMarker2;
        t.devPolylineDev = recPolylineDev;
        t.devPoints3 = recPoints3;
        t.devHierPline3 = recHier;
        t.devTextureQuad2 = recTexQuad;
        DspEntTable& e = entTable();
        e.entCopious2 = recCopious2;
        e.entArrow3 = recArrow3;
        e.entCircle2 = recCircle2;
        e.entPoint3 = recPoint3;
    }
    // Installs a real device by code and keeps its matrix slots quiet.
    static void realDevice(i32 code) {
        if (code == 1) diPickDev1Install();
        else if (code == 8) diPickDevInstall();
        else if (code == 5) diExtentDevInstall();
        pv()->dev.devCode = code;
        quietMatrixSlots();
    }

    disptest::ErrorLog log_;

private:
    DviewRec savedView_{};
    DspMatVars savedMat_{};
    DspDevVars savedTables_{};
    i32 savedFaceMode_ = 4;
    DspPassVars savedPass_{};
};

}  // namespace picktest
