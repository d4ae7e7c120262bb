// The copious decoder against the recording device in the entity table: each primitive the
// decoder hands on is kept with the attributes and values it came with.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disp.h"
#include "core/views/project.h"
#include "norx_core.h"
#include "recorder.h"
#include "test_env.h"

extern i32 gDispErrId;

namespace coptest {

// The meaning of v depends on kind, and notePrim sets the layout: a line holds x1, y1, x2, y2,
// while an arc holds centre, radius, start and end.
struct Prim {
    std::string kind;
    std::vector<float> v;   // the primitive's numbers
    DwireAt at;
};

struct Recorder {
    std::vector<Prim> prims;
    i32 answer = 0;
    std::vector<i32> matDepth;   // object-matrix depth at each primitive
};
// Inside coptest this variable hides the recorder's namespace of the same name, which is why that
// one is written ::rec here.
inline Recorder rec;

// Both lists grow together, so matDepth[i] belongs to prims[i]. The depth has to be read now,
// because the decoder may push or pop matrices before the next primitive.
inline void keep(const std::string& kind, std::vector<float> v, const DwireAt& at) {
    rec.prims.push_back({kind, std::move(v), at});
    rec.matDepth.push_back(QmDispPubVars::get()->mat.depth);
}
// What a call of the recording device leaves in rec, by entity slot; the slots answer
// rec.answer.
inline void notePrim(const ::rec::Call& c) {
    ::rec::result() = rec.answer;
    // The slot name decides which record type c.p is cast to, so each name must stay paired with
    // its own type. A slot without a branch gets the answer but leaves nothing in rec.
    const std::string& s = c.slot;
    if (s == "entPoint") {
        const auto* r = static_cast<const DpointRec*>(c.p);
        keep("point", {r->x, r->y}, r->at);
    } else if (s == "entLine2") {
        const auto* r = static_cast<const Dline2Rec*>(c.p);
        keep("line", {r->x1, r->y1, r->x2, r->y2}, r->at);
    } else if (s == "entPline2") {
        const auto* r = static_cast<const Dpline2Rec*>(c.p);
        const float* p = static_cast<const float*>(r->pts);
        // Points are x, y pairs, so count points take 2 * count floats.
        keep("pline", std::vector<float>(p, p + 2 * r->count), r->at);
    } else if (s == "entPoly2") {
        const auto* r = static_cast<const Dpoly2Rec*>(c.p);
        // The contour count leads and the points of all contours follow in one run; the separate
        // counts are not kept. Contours of 3 and 4 points give total 7 and so 1 + 14 = 15 numbers.
        std::vector<float> v{float(r->contours)};
        int total = 0;
        for (int i = 0; i < r->contours; ++i) total += r->counts[i];
        v.insert(v.end(), r->pts, r->pts + 2 * total);
        keep("poly", v, r->at);
    } else if (s == "entCircle2") {
        const auto* r = static_cast<const Dcircle2Rec*>(c.p);
        keep(r->fill ? "disc" : "circle", {float(r->cx), float(r->cy), float(r->radius)}, r->at);
    } else if (s == "entArc2") {
        const auto* r = static_cast<const Darc2Rec*>(c.p);
        keep("arc", {float(r->cx), float(r->cy), float(r->radius), float(r->start), float(r->end)}, r->at);
    } else if (s == "entTriag2") {
        const auto* r = static_cast<const Dtriag2Rec*>(c.p);
        std::vector<float> v{float(r->prim), float(r->count)};
        v.insert(v.end(), r->pts, r->pts + 2 * r->count);
        keep("triag", v, r->at);
    } else if (s == "entTextureQuad3") {
        const auto* r = static_cast<const DtexQuad3Rec*>(c.p);
        // The image name becomes part of the kind, so kinds() also shows which picture was drawn.
        // The first two numbers are the translation column of the placement matrix.
        keep(std::string("image:") + r->image,
             {float(r->place.m[0][3]), float(r->place.m[1][3]), float(r->width), float(r->height)}, r->at);
    }
}
inline i32 quiet() { return 0; }

inline std::vector<std::string> kinds() {
    std::vector<std::string> k;
    for (const Prim& p : rec.prims) k.push_back(p.kind);
    return k;
}

// SetUp saves the display state it changes, then installs a plain view and the recording table. A
// test calls draw(), the decoder calls the table's slots, and notePrim files the primitives in rec
// for the test to compare.
class CopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A zero id means the alert file has not been loaded yet; later tests reuse the id.
        if (gDispErrId == 0) LuErrLoadFile("Disp.ALERT", &gDispErrId);
        QmDispPubVars* p = QmDispPubVars::get();
        savedDev_ = p->dev;
        savedPass_ = p->pass;
        // The view is copied by value because the lines below change it in place through curVu.
        savedView_ = *p->curVu;
        savedMat_ = p->mat;
        p->pass = DspPassVars{};
        p->pass.passKind = 2;
        p->pick = DspPickVars{};
        // A view whose pipe is the identity: object (x, y) is device (200 + x, 200 - y).
        DviewRec* v = p->curVu;
        v->orient = LgIdentMat;
        v->perspective = 0;
        // With unit scale and centre 200, object (10, 20) lands on device (210, 180).
        v->sx = v->sy = 1;
        v->cx = v->cy = 200;
        p->mat.obj = LgIdentMat;
        p->mat.depth = 0;
        double(*m)[4] = viewPipe(p);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) m[i][j] = i == j ? 1.0 : 0.0;
        // This overwrites the device tables, so it must come after savedDev_ has been taken.
        device(0);
        rec = Recorder{};
        log_.clear();
    }
    void TearDown() override {
        QmDispPubVars* p = QmDispPubVars::get();
        p->dev = savedDev_;
        p->pass = savedPass_;
        *p->curVu = savedView_;
        p->mat = savedMat_;
        // The pick state is not saved in SetUp; it is left at its defaults.
        p->pick = DspPickVars{};
        ::rec::reset();
    }
    // The view's pixel rectangle: 400 x 400 from the window's corner.
    static void viewRect400() {
        DviewRec* v = QmDispPubVars::get()->curVu;
        v->left = 0, v->right = 400, v->top = 0, v->bottom = 400;
        v->width = v->height = 400;
    }
    // The recording entity table under a device code.
    static void device(i32 code) {
        QmDispPubVars* p = QmDispPubVars::get();
        p->dev.devCode = code;
        p->dev.dev.kind = code;
        DspDevTable& t = p->dev.dev;
        // The matrix and view slots do nothing and return 0, so the decoder can call them without
        // a real device.
        t.devLoadMatrix = t.devPushMatrix = t.devPopMatrix = t.devResetMatrix = t.devSetView = quiet;
        DspEntTable& e = p->dev.ent;
        // This slot holds the decoder itself, so a copious record sent through the table is
        // decoded and not just noted.
        e.entCopious2 = drCopious2;
        ::rec::reset();
        ::rec::installEnt<0>(e, {"entPoint", "entLine2", "entPline2", "entPoly2", "entCircle2", "entArc2",
                                 "entTriag2", "entTextureQuad3"});
        ::rec::onCall() = notePrim;
    }
    static i32 draw(const std::vector<float>& s, i32 word = 0, u8 flags = 0) {
        // The position and attribute values are fixed, so a test can compare them with Prim::at.
        // The record only borrows s, which must last until the call returns.
        const DcopiousRec r{DwireAt{flags, 10, 20, 30, 1, 2}, word, s.data()};
        return drCopious2(&r);
    }
    DspDevVars savedDev_;
    DspPassVars savedPass_;
    DviewRec savedView_;
    DspMatVars savedMat_;
    disptest::ErrorLog log_;
};

}  // namespace coptest
