// Per-group attributes of part buffers: the texture coordinates of each group in its own GL
// buffer, bound by group index.
#pragma once
#include <cstddef>
#include <vector>

#include "disp/api.h"

namespace PkDi {

// An attribute kept per group of a part buffer.
class DISP_API PartVertexAttr {
public:
    PartVertexAttr() = default;
    PartVertexAttr(const PartVertexAttr&) = delete;
    PartVertexAttr& operator=(const PartVertexAttr&) = delete;
    virtual ~PartVertexAttr() = default;
    // Sets the group's attribute up for the next draw.
    virtual void bind(int group) = 0;
};

class DISP_API PartFaceTxtrVBO : public PartVertexAttr {
public:
    // One entry per group: its texture dimension (floats per vertex) and its coordinates. A
    // group with a dimension and at least one float gets a GL buffer.
    PartFaceTxtrVBO(const std::vector<int>& dims, const std::vector<const std::vector<float>*>& coords);
    PartFaceTxtrVBO(const std::vector<int>& dims, const std::vector<std::vector<float>>& coords);
    ~PartFaceTxtrVBO() override;

    // Below 0, or a group without a buffer: nothing. Beyond the groups: the texture array is
    // switched off, so that no stale coordinates are read. Else the group's coordinates.
    void bind(int group) override;

    // False when a buffer of a group could not be made; such a group has no buffer.
    bool made() const { return made_; }
    int groups() const { return static_cast<int>(names_.size()); }
    unsigned name(int group) const { return names_[static_cast<size_t>(group)]; }
    int dimension(int group) const { return dims_[static_cast<size_t>(group)]; }

private:
    void build(const std::vector<int>& dims, const std::vector<const std::vector<float>*>& coords);

    std::vector<unsigned> names_;
    std::vector<int> dims_;
    bool made_ = true;
};

}  // namespace PkDi
