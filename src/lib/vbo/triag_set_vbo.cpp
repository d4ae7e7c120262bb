// Triangle, arc and image sets.
#include "PkDi/TriagSetVBO.h"

#include <cstring>

#include "disp/QmDispVars.h"
#include "disp/do.h"
#include "disp/shaders.h"
#include "vbo/set_seams.h"
#include "vbo/wire_draw.h"

namespace {
DvboQuadDraw gQuadDraw = doTextureQuad3;
}  // namespace

DvboQuadDraw diVBOSetQuadDraw(DvboQuadDraw f) {
    const DvboQuadDraw old = gQuadDraw;
    gQuadDraw = f ? f : doTextureQuad3;
    return old;
}

DvboQuadDraw diVBOSetQuadDrawFn() { return gQuadDraw; }

namespace PkDi {

void BufferGroupSet::append(const DwireAt& at, std::unique_ptr<ArrayVBO> vb) {
    if (vb->refused()) {
        // A set with a part missing draws none of it: every buffer goes, the host draws it all.
        refused_ = true;
        groups_.clear();
    }
    if (refused_) return;
    for (BufferGroup& g : groups_)
        if (std::memcmp(&g.at.red, &at.red, sizeof(DwireAt) - 1) == 0) {
            g.buffers.push_back(std::move(vb));
            return;
        }
    groups_.emplace_back();
    groups_.back().at = at;
    groups_.back().buffers.push_back(std::move(vb));
}

int BufferGroupSet::drawGroups(bool thin, bool cutColor) {
    if (refused_) return 0;
    const DspPlotVars& p = QmDispPubVars::get()->plot;
    const bool oneWide = thin && p.thinLineMode == 1 && p.thinLineKeep == 0;
    for (BufferGroup& g : groups_) {
        if (cutColor) diShdrSetCutColorFlag(1);
        DwireAt at = g.at;
        if (oneWide) at.width = 1;
        diVBOSetAttrib(at);
        for (auto& vb : g.buffers) {
            vb->draw();
            // An arc that tessellates itself again may be refused its new buffer.
            if (vb->refused()) refused_ = true;
        }
        if (cutColor) diShdrSetCutColorFlag(0);
    }
    if (!refused_) return 1;
    groups_.clear();
    return 0;
}

int TriagSetVBO::add(const Dtriag2Rec* rec) {
    if (rec) append(rec->at, std::make_unique<TriagVBO>(rec));
    return 0;
}

int TriagSetVBO::draw() { return drawGroups(false, true); }

int ArcSetVBO::addArc(const Darc3Rec* rec) {
    if (rec) append(rec->at, std::make_unique<ArcVBO>(rec));
    return 0;
}

int ArcSetVBO::addCircle(const Dcircle2Rec* rec) {
    if (rec) append(rec->at, std::make_unique<ArcVBO>(rec));
    return 0;
}

int ArcSetVBO::draw() { return drawGroups(true, false); }

int ImageSetVBO::add(const DtexQuad3Rec* rec) {
    if (!rec) return 0;
    auto q = std::make_unique<Quad>();
    q->rec = *rec;
    // The host's name may not outlive the call: the copy points at its own.
    if (rec->image) {
        q->image = rec->image;
        q->rec.image = q->image.c_str();
    }
    quads_.push_back(std::move(q));
    return 0;
}

int ImageSetVBO::draw() {
    for (const auto& q : quads_)
        if (gQuadDraw(&q->rec) != 0) return 0;
    return 1;
}

}  // namespace PkDi
