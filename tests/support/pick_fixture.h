// Shared set-up of the picking tests: a known view and matrix, a clean pick state, and the
// recording device in the 2D slots, whose calls are kept in seen as the pick tests read them.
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
#include "core/views/project.h"
#include "recorder.h"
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

inline Recorder seen;

// What a call of the recording device leaves in seen, by slot; the slots answer seen.answer.
inline void noteCall(const rec::Call& c) {
    rec::result() = seen.answer;
    const std::string& s = c.slot;
    if (s == "devSetAttrib") {
        seen.attribs.push_back(c.wire);
        rec::result() = 0;
    } else if (s == "devPoints2" || s == "devLine2" || s == "devPolyline2") {
        const std::string name = s == "devPoints2" ? "points2" : s == "devLine2" ? "line2" : "polyline2";
        seen.calls.push_back(Call(name, pairs(static_cast<int>(c.pts.size() / 2), c.pts.data())));
    } else if (s == "devPrimitive2") {
        Call k{"primitive2", pairs(c.b, static_cast<const float*>(c.p))};
        k.a = c.a;
        seen.calls.push_back(k);
    } else if (s == "devPolygon2") {
        Call k{"polygon2", pairs(c.b, c.pts.data())};
        k.a = c.a;
        k.b = c.b;
        seen.calls.push_back(k);
    } else if (s == "devMarker2") {
        Call k{"marker2"};
        k.rec = c.p;
        seen.calls.push_back(k);
    } else if (s == "devPolylineDev") {
        Call k{"polylineDev"};
        for (size_t i = 0; i + 1 < c.v.size(); i += 2) k.pts.push_back({float(c.v[i]), float(c.v[i + 1])});
        seen.calls.push_back(k);
    } else if (s == "devPoints3") {
        Call k{"points3"};
        for (size_t i = 0; i + 2 < c.pts.size(); i += 3) k.pts.push_back({c.pts[i], c.pts[i + 1]});
        seen.calls.push_back(k);
    } else if (s == "devHierPline3") {
        Call k{"hierPline3"};
        k.rec = c.p;
        seen.calls.push_back(k);
    } else if (s == "devTextureQuad2") {
        Call k{"textureQuad2", {{c.pts[0], c.pts[1]}}};
        k.w = c.w;
        k.h = c.h;
        seen.calls.push_back(k);
    } else if (s == "entCopious2") {
        seen.copious.push_back(*static_cast<const DcopiousRec*>(c.p));
        seen.copiousScale.push_back(QmDispPriVars::get()->symbolScale);
        seen.copiousMatrix.push_back(QmDispPubVars::get()->mat.obj);
    } else if (s == "entArrow3") {
        seen.arrows.push_back(*static_cast<const Darrow3Rec*>(c.p));
        seen.arrowIds.push_back(c.a);
    } else if (s == "entCircle2") {
        seen.circles.push_back(*static_cast<const Dcircle2Rec*>(c.p));
    } else if (s == "entPoint3") {
        seen.points3.push_back(*static_cast<const Dpoint3Rec*>(c.p));
    }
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
        p->faceDispMode = kFaceModeShadedDepth;
        p->stripSkip = 0;
        setView(1, 1, 0, 0);
        DviewRec* v = p->curVu;
        v->left = 0, v->right = 400, v->top = 0, v->bottom = 400;
        v->height = 400, v->width = 400, v->extent = 200;
        diSetDspSpace(0);
        recordingDevice(0);
        seen.clear();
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
        rec::reset();
    }

    // Installs the recorders into every 2D slot (and points3, the copious, arrow, circle
    // and point3 entity slots) under the given device code and kind.
    static void recordingDevice(i32 code) {
        DspDevTable& t = devTable();
        t.kind = code;
        pv()->dev.devCode = code;
        quietMatrixSlots();
        rec::install<0>(t, {"devSetAttrib", "devPoints2", "devLine2", "devPolyline2", "devPrimitive2", "devPolygon2",
                            "devMarker2", "devPolylineDev", "devPoints3", "devHierPline3", "devTextureQuad2"});
        rec::installEnt<0>(entTable(), {"entCopious2", "entArrow3", "entCircle2", "entPoint3"});
        rec::onCall() = noteCall;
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
