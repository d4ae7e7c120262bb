// Line and cut sets.
#include "PkDi/LineSetVBO.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "disp/QmDispVars.h"
#include "disp/attrib.h"
#include "disp/passes.h"
#include "disp/vbo.h"
#include "vbo/vbo_gl.h"
#include "vbo/wire_draw.h"

namespace PkDi {

SegmentSetBase::~SegmentSetBase() { release(); }

template <class Same>
SegmentGroup& SegmentSetBase::groupFor(const DwireAt& at, Same same) {
    // Takes the first group that looks the same and still has room. Once a group is full, the next
    // segment opens another with the same attributes, so attributes do not identify a group. The
    // returned reference holds only until the next call, since adding a group may move them all.
    auto g = std::find_if(groups_.begin(), groups_.end(),
                          [&](const SegmentGroup& e) { return !diVBOGroupFull(e.v.size()) && same(e.at); });
    if (g != groups_.end()) return *g;
    groups_.emplace_back();
    groups_.back().at = at;
    return groups_.back();
}

// Turns the collected groups into three parallel arrays, one entry a group in names_, elements_
// and ats_, which the draws walk with a single index.
void SegmentSetBase::load() {
    for (const SegmentGroup& g : groups_) {
        unsigned name = 0;
        if (refused_) break;
        if (!g.v.empty() && !diVBOUpload(GL_ARRAY_BUFFER, g.v.size() * sizeof(float), g.v.data(), &name)) {
            refused_ = true;
            break;
        }
        // An empty group is pushed with name 0 so that the arrays stay aligned; the draws skip
        // that name.
        names_.push_back(name);
        // per_ is the number of floats in one element. Lines have 6 floats a segment, so 24 floats
        // make 4 elements and draw() asks for 8 vertices.
        elements_.push_back(static_cast<int>(g.v.size()) / per_);
        ats_.push_back(g.at);
    }
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<SegmentGroup>().swap(groups_);
    // A set with a part missing draws none of it: its names go, and the host draws it all.
    if (refused_) release();
}

void SegmentSetBase::release() {
    diVBODeleteNames(static_cast<int>(names_.size()), names_.data());
    std::vector<unsigned>().swap(names_);
    std::vector<int>().swap(elements_);
    std::vector<DwireAt>().swap(ats_);
}

// ---------------------------------------------------------------------------------------------

namespace {
// Colour, style and width; the flags byte is not compared.
bool sameLook(const DwireAt& a, const DwireAt& b) { return std::memcmp(&a.red, &b.red, sizeof(DwireAt) - 1) == 0; }

bool thinLines() {
    const DspPlotVars& p = QmDispPubVars::get()->plot;
    return p.thinLineMode == 1 && p.thinLineKeep == 0;
}
}  // namespace

int LineSetVBO::addLine3(const Dline3Rec* rec) {
    if (!rec) return 0;
    SegmentGroup& g = groupFor(rec->at, [&](const DwireAt& at) { return sameLook(at, rec->at); });
    // Six floats a segment, the two end points without attributes; draw() relies on this with its
    // stride of 12 bytes.
    g.v.insert(g.v.end(), {rec->x1, rec->y1, rec->z1, rec->x2, rec->y2, rec->z2});
    return 0;
}

int LineSetVBO::addLine2(const Dline2Rec* rec) {
    if (!rec) return 0;
    // Plane lines are lifted to z = 0 and share groups with space lines of the same look.
    const Dline3Rec l = {rec->at, rec->x1, rec->y1, 0.0f, rec->x2, rec->y2, 0.0f};
    return addLine3(&l);
}

int LineSetVBO::draw() {
    // 0 tells the host to draw the set itself; a set with nothing in it still answers 1.
    if (refused_) return 0;
    QmDispPubVars* pub = QmDispPubVars::get();
    const bool stencil = pub->pass.lineStencil != 0;
    // Has to be matched by diStencilEnd() after the loop, so a return added in between would leave
    // the stencil mode on.
    if (stencil) diStencilMode(-2);
    for (size_t i = 0; i < names_.size(); ++i) {
        DwireAt at = ats_[i];
        if (pub->face.orDepth != 0) {
            DwireAt over{};
            // Copied by value because the returned pointer may refer to over, which ends with this
            // block.
            at = *diOrGetWireAt(&over, &ats_[i]);
        }
        // Comes after the override so that thin lines win over the width of either source.
        if (thinLines()) at.width = 1;
        diVBOSetAttrib(at);
        if (names_[i]) diVBODrawBound(names_[i], GL_LINES, 12, 2 * elements_[i]);
    }
    if (stencil) diStencilEnd();
    return 1;
}

// ---------------------------------------------------------------------------------------------

int CutSetVBO::add(const DwireAt* at, int count, const double* v) {
    if (!at) return 0;
    // Colour and flags do not separate cut groups: a group keeps the colour of its first cut.
    SegmentGroup& g = groupFor(*at, [&](const DwireAt& e) { return e.style == at->style && e.width == at->width; });
    // The group is looked up first, so a cut of fewer than two points can leave an empty group
    // behind; load() allows for that.
    if (!v || count < 2) return 0;
    g.v.reserve(g.v.size() + 10 * static_cast<size_t>(count - 1));
    // Splits the polyline into separate segments of two points with 5 values each, narrowed to
    // float. Four points give three segments, with the inner points stored twice.
    for (int k = 0; k + 1 < count; ++k) g.v.insert(g.v.end(), v + 5 * k, v + 5 * k + 10);
    return 0;
}

int CutSetVBO::draw() {
    if (refused_) return 0;
    for (size_t i = 0; i < names_.size(); ++i) {
        diVBOSetAttrib(ats_[i]);
        if (names_[i]) diVBODrawTextured(names_[i], GL_LINES, elements_[i]);
    }
    return 1;
}

}  // namespace PkDi
