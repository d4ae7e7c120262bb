// The direct set on the recording device: what the solids send to devTriStrip3, the face and
// wire attributes and the 3D lines, copied from the records while the recorders are called.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/gllevel.h"
#include "disp/vbo.h"
#include "recorder.h"
#include "reset_globals.h"

namespace solidtest {

struct Strip {
    i32 parent = 0, id = 0;
    std::vector<i32> lengths;    // signed length of each piece
    i32 count = 0;               // strip count of the record
    std::vector<float> verts;    // three per vertex
    std::vector<float> normals;
    std::vector<float> tex;
    int8_t texKind = 0;
    DfaceDspAt at{};
};

struct Log {
    std::vector<Strip> strips;
    std::vector<DfaceDspAt> faceAttribs;
    std::vector<DwireAt> wireAttribs;
    std::vector<std::vector<float>> lines;   // id, start, end
};

inline Log& log() {
    static Log l;
    return l;
}

inline Strip stripOf(i32 parent, i32 id, const DtriStrip* r) {
    Strip s;
    s.parent = parent;
    s.id = id;
    s.count = r->count;
    s.texKind = r->texKind;
    s.at = r->at;
    const u32* p = r->index;
    for (i32 i = 0; i < r->count; ++i) {
        const i32 n = static_cast<i32>(*p++);
        s.lengths.push_back(n);
        p += n < 0 ? -n : n;
    }
    const float* v = static_cast<const float*>(r->verts);
    const float* n = static_cast<const float*>(r->normals);
    s.verts.assign(v, v + 3 * r->vertCount);
    if (n) s.normals.assign(n, n + 3 * r->vertCount);
    if (r->texCoords) s.tex.assign(r->texCoords, r->texCoords + 2 * r->vertCount);
    return s;
}

// The recorders' hook: what the records given held, while the call lasts.
inline void copyCall(const rec::Call& c) {
    if (c.slot == "devTriStrip3") log().strips.push_back(stripOf(c.a, c.b, static_cast<const DtriStrip*>(c.p)));
    if (c.slot == "devSetFaceAttrib") log().faceAttribs.push_back(*static_cast<const DfaceDspAt*>(c.p));
    if (c.slot == "devSetAttrib") log().wireAttribs.push_back(c.wire);
    if (c.slot == "devObjLine3") {
        std::vector<float> line{float(c.a)};
        line.insert(line.end(), c.pts.begin(), c.pts.end());
        log().lines.push_back(line);
    }
}

// A fresh default environment drawing with the direct set at GL level 15 in a facet pass,
// its device slots replaced by recorders.
class SolidsTest : public ::testing::Test {
protected:
    void SetUp() override {
        level_ = LgDisplayLevel;
        vbo_ = LgVBODisp;
        LgDisplayLevel = 15;
        LgVBODisp = 0;
        disptest::resetGlobals();
        pub = QmDispPubVars::get();
        diSetDspSpace(1);
        pub->pass.passKind = 3;
        pub->pass.passCode = 3;
        log() = Log{};
        rec::reset();
        rec::install<0>(pub->dev.dev, {"devTriStrip3", "devSetFaceAttrib", "devSetAttrib", "devObjLine3"});
        rec::onCall() = copyCall;
    }
    void TearDown() override {
        rec::reset();
        disptest::resetGlobals();
        LgDisplayLevel = level_;
        LgVBODisp = vbo_;
    }
    QmDispPubVars* pub = nullptr;

private:
    i32 level_ = 0, vbo_ = 0;
};

}  // namespace solidtest
