// Mesh buffers of large triangle meshes: pieces, each with its vertex buffer and one index
// buffer per level of detail; the draw takes the coarsest level the view allows and skips
// pieces outside the view.
#pragma once
#include <cstddef>
#include <vector>

#include "PkDi/VertexBuffer.h"
#include "disp/api.h"
#include "disp/records.h"

namespace PkDi {

class DISP_API STLVBO : public VertexBuffer {
public:
    explicit STLVBO(int id);
    ~STLVBO() override;
    STLVBO(const STLVBO&) = delete;
    STLVBO& operator=(const STLVBO&) = delete;
    int draw() override;

    // One piece: its box, and its positions when the record makes triangles. False when its
    // vertex buffer could not be made (the piece stays, empty).
    bool addVertex(const LsLim3& box, const DtriSet* rec);
    void addTolerance(double tol);
    // The indices as the next piece's list of the current level. False when they could not be
    // uploaded; a list with an index beyond its piece's vertices is dropped.
    bool addElements(const std::vector<u32>& indices);

    // The level the view's tolerance selects among the tolerances.
    int level() const;
    int pieces() const { return static_cast<int>(boxes_.size()); }
    int levels() const { return static_cast<int>(tolerances_.size()); }
    // Entry level x pieces + piece; 0 where there is nothing.
    unsigned indexName(int level, int piece) const;
    int indexCount(int level, int piece) const;
    unsigned vertexName(int piece) const;
    const _Dlimit3& limits() const { return limits_; }

private:
    std::size_t entry(int level, int piece) const;

    int id_;
    std::vector<double> tolerances_;
    std::vector<unsigned> indexBuffers_;
    std::vector<int> indexCounts_;
    std::vector<unsigned> vertexBuffers_;
    std::vector<LsLim3> boxes_;
    struct Sphere {
        float c[4];
    };
    std::vector<Sphere> spheres_;
    _Dlimit3 limits_;
    std::vector<int> vertexCounts_;
    // Index lists added since the last tolerance: the next one belongs to this piece.
    int nextPiece_ = 0;
};

}  // namespace PkDi
