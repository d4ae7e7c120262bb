// Texture coordinates of the groups of a part buffer.
#include "PkDi/PartFaceTxtrVBO.h"

#include <epoxy/gl.h>

#include "disp/gllevel.h"
#include "vbo/vbo_gl.h"

namespace PkDi {

PartFaceTxtrVBO::PartFaceTxtrVBO(const std::vector<int>& dims, const std::vector<const std::vector<float>*>& coords) {
    build(dims, coords);
}

PartFaceTxtrVBO::PartFaceTxtrVBO(const std::vector<int>& dims, const std::vector<std::vector<float>>& coords) {
    // The pointers refer to the caller's vectors and are used only while build() runs.
    std::vector<const std::vector<float>*> p;
    p.reserve(coords.size());
    for (const auto& c : coords) p.push_back(&c);
    build(dims, p);
}

void PartFaceTxtrVBO::build(const std::vector<int>& dims, const std::vector<const std::vector<float>*>& coords) {
    const size_t n = dims.size();
    dims_ = dims;
    // One entry a group, so the same index fits names_ and dims_.
    names_.assign(n, 0);
    if (n == 0) return;
    // One name per group, made together; those that get no coordinates are given back.
    if (!diVBOGenNames(static_cast<int>(n), names_.data())) {
        made_ = false;
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        // A coords list shorter than dims counts as having no coordinates for the remaining
        // groups.
        const std::vector<float>* c = i < coords.size() ? coords[i] : nullptr;
        const bool wanted = dims_[i] > 0 && c && !c->empty();
        if (wanted && diVBOFill(GL_ARRAY_BUFFER, c->size() * sizeof(float), c->data(), names_[i])) continue;
        // Only a group that had coordinates can fail the whole object; the loop goes on, so every
        // unused name is still given back.
        if (wanted) made_ = false;
        diVBODeleteBuffer(&names_[i]);
    }
}

PartFaceTxtrVBO::~PartFaceTxtrVBO() {
    for (unsigned& b : names_) diVBODeleteBuffer(&b);
}

void PartFaceTxtrVBO::bind(int group) {
    if (group < 0) return;
    // An index past the last group switches the optional arrays off, whereas a negative one, or a
    // group without a buffer, changes nothing.
    if (group >= groups()) {
        if (LgDspSetup.atOff) LgDspSetup.atOff();
        return;
    }
    const unsigned b = names_[static_cast<size_t>(group)];
    if (!b || !LgDspSetup.atText) return;
    const int d = dims_[static_cast<size_t>(group)];
    glBindBuffer(GL_ARRAY_BUFFER, b);
    // Tightly packed: two floats a vertex give a stride of 8 bytes.
    LgDspSetup.atText(4 * d, d);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace PkDi
