// Point sets and single points drawn as markers.
#include "PkDi/PointSetVBO.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "disp/vbo.h"
#include "disp/vbo_point.h"
#include "norx_gl.h"
#include "shaders/shader_setters.h"
#include "vbo/point_shapes.h"
#include "vbo/vbo_gl.h"
#include "vbo/wire_draw.h"

namespace {
constexpr u8 kInstancedCodes = 8;   // marker codes below this draw instanced

// Instancing needs buffers and instanced arrays; without them no divisor may be set (the
// entry point may not exist at all).
bool instancing() { return LgVBODisp && LgInstArraysEnable; }
// Points added while there are no shapes stay on this side: uploading them would only mean
// reading them back at every draw.
bool instancedAdd(u8 code) { return code < kInstancedCodes && instancing() && diPointShapesBuilt(); }

GLenum markerMode(u8 code) {
    switch (code) {
    case 0:
        return GL_POINTS;
    case 1:
    case 2:
    case 4:
        return GL_LINES;
    default:
        return GL_LINE_STRIP;
    }
}

// Colour, style, width: the flags byte is not compared.
bool sameLook(const DwireAt& a, const DwireAt& b) { return std::memcmp(&a.red, &b.red, sizeof(DwireAt) - 1) == 0; }
}  // namespace

namespace PkDi {

PointSetVBO::PointSetVBO(int) : VertexBuffer(0) {}

PointSetVBO::~PointSetVBO() { release(); }

void PointSetVBO::release() {
    diVBODeleteNames(static_cast<int>(names_.size()), names_.data());
    std::vector<unsigned>().swap(names_);
    std::vector<int>().swap(counts_);
    std::vector<DwireAt>().swap(ats_);
}

int PointSetVBO::add(const Dpoint3Rec* p) {
    if (!p) return 0;
    std::vector<PointGroup>& groups = instancedAdd(p->at.style) ? instGroups_ : singleGroups_;
    auto g = std::find_if(groups.begin(), groups.end(),
                          [&](const PointGroup& e) { return !diVBOGroupFull(e.xyz.size()) && sameLook(e.at, p->at); });
    if (g == groups.end()) {
        groups.emplace_back();
        groups.back().at = p->at;
        g = groups.end() - 1;
    }
    g->xyz.insert(g->xyz.end(), {p->x, p->y, p->z});
    return 0;
}

void PointSetVBO::load() {
    if (instGroups_.empty()) return;
    for (const PointGroup& g : instGroups_) {
        if (failed_) break;
        unsigned name = 0;
        // The helper journals the failure; the points already uploaded go too, as the caller
        // draws the whole set itself from now on.
        if (!diVBOUpload(GL_ARRAY_BUFFER, g.xyz.size() * sizeof(float), g.xyz.data(), &name)) {
            release();
            failed_ = true;
            break;
        }
        names_.push_back(name);
        counts_.push_back(static_cast<int>(g.xyz.size() / 3));
        ats_.push_back(g.at);
    }
    std::vector<PointGroup>().swap(instGroups_);
}

void PointSetVBO::drawSingly(const DwireAt& at, size_t n, const float* xyz) const {
    auto* entPoint3 = QmDispPubVars::get()->dev.ent.entPoint3;
    if (!entPoint3) return;
    for (size_t k = 0; k < n; ++k) {
        // A fresh record each time: the point function marks the one it draws.
        Dpoint3Rec r{at, xyz[3 * k], xyz[3 * k + 1], xyz[3 * k + 2]};
        entPoint3(&r);
    }
}

void PointSetVBO::drawBufferSingly(size_t i) const {
    std::vector<float> xyz(3 * static_cast<size_t>(counts_[i]));
    glBindBuffer(GL_ARRAY_BUFFER, names_[i]);
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(xyz.size() * sizeof(float)), xyz.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    drawSingly(ats_[i], static_cast<size_t>(counts_[i]), xyz.data());
}

void PointSetVBO::drawLoaded(size_t i) const {
    const DwireAt& a = ats_[i];
    unsigned shape = 0;
    int vertices = 0;
    const DvboShape s = diPointShape(a.style, &shape, &vertices);
    if (s == DvboShape::Empty) return;
    QmDispPubVars* pub = QmDispPubVars::get();
    // The shader places the shapes in the view's plane: without a view, one by one.
    if (s == DvboShape::Missing || !instancing() || !pub->curVu) {
        drawBufferSingly(i);
        return;
    }
    DwireAt device = a;
    device.style = 0;
    device.width = 2;
    diVBOSetAttrib(device);
    pub->wireColorF[0] = a.red / 255.0f;
    pub->wireColorF[1] = a.green / 255.0f;
    pub->wireColorF[2] = a.blue / 255.0f;
    // The marker size the point shader scales by.
    pub->shdr.pointSize = a.width;
    diShdrOn(LeShaderType::Points);
    if (!diShdrInUse()) {
        // Without the shader the shape would be drawn untransformed at the origin.
        diShaderOff();
        drawBufferSingly(i);
        return;
    }
    QmGLAttribVertex(1);
    glBindBuffer(GL_ARRAY_BUFFER, shape);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    QmGLAttribNormal(1);
    glBindBuffer(GL_ARRAY_BUFFER, names_[i]);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glVertexAttribDivisor(1, 1);
    LgDspSetup.atOff();
    glDrawArraysInstanced(markerMode(a.style), 0, vertices, counts_[i]);
    QmGLAttribVertex(0);
    QmGLAttribNormal(0);
    glVertexAttribDivisor(1, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    diShaderOff();
}

int PointSetVBO::draw() {
    if (failed_) return 0;
    for (const PointGroup& g : singleGroups_) drawSingly(g.at, g.xyz.size() / 3, g.xyz.data());
    for (size_t i = 0; i < names_.size(); ++i) drawLoaded(i);
    return 1;
}

}  // namespace PkDi

i32 diVBOPoint_Draw(const Dpoint3Rec* p) {
    // The immediate path also measures extents.
    if (!instancing() || !diPointShapesBuilt() || diVBOSkipDraw()) return 1;
    if (!p) return 0;
    PkDi::PointSetVBO s;
    s.add(p);
    s.load();
    return s.draw() ? 0 : 1;
}
