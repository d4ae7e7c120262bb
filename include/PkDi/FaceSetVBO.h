// The face member of a composite set: shaded faces grouped by three host ids, their texture
// dimension and their display attributes; one vertex buffer, one index buffer and one indexed
// draw per group.
#pragma once
#include <cstddef>
#include <vector>

#include "PkDi/PartFaceTxtrVBO.h"
#include "PkDi/VertexBuffer.h"
#include "disp/api.h"
#include "disp/records.h"

namespace PkDi {

// One accumulating group: interleaved face vertices (8 floats each), triangle indices, texture
// coordinates, the ids, the texture dimension and the first face's attribute record.
struct DISP_API FaceGroup {
    std::vector<float> vertices;
    std::vector<u32> indices;
    std::vector<float> texCoords;
    int a = 0, b = 0, c = 0;
    int texDim = 0;
    DfaceDspAt at = {};
};

class DISP_API FaceSetVBO : public VertexBuffer {
public:
    // The argument is not used.
    explicit FaceSetVBO(int unused = -1);
    ~FaceSetVBO() override;
    FaceSetVBO(const FaceSetVBO&) = delete;
    FaceSetVBO& operator=(const FaceSetVBO&) = delete;

    // One face tessellation record under the ids a, b, c; fewer than 3 vertices are ignored. 0.
    int add(int a, int b, int c, const DtriSet* rec);
    // Uploads the open groups as further buffer pairs. When a GL buffer cannot be made every
    // name of the member is released and the member draws nothing from then on.
    void load();
    // 1; 0 when a highlighted thickness analysis stops it or the buffers could not be made,
    // so that the caller draws the faces immediately.
    int draw() override;

    size_t groups() const { return groups_.size(); }
    size_t pairs() const { return vbos_.size(); }
    unsigned vertexName(size_t i) const { return vbos_[i]; }
    unsigned indexName(size_t i) const { return ibos_[i]; }
    int indexCount(size_t i) const { return counts_[i]; }
    int idA(size_t i) const { return a_[i]; }
    int idB(size_t i) const { return b_[i]; }
    int idC(size_t i) const { return c_[i]; }
    int texDim(size_t i) const { return dims_[i]; }
    const DfaceDspAt& attrib(size_t i) const { return ats_[i]; }
    const PartFaceTxtrVBO* textures() const { return txtr_; }
    // The pairs the texture attachment holds coordinates for: those of the first load.
    size_t texturedPairs() const;
    // True once a load could not make its GL buffers.
    bool failed() const { return failed_; }

private:
    void release();
    void drawPair(size_t i) const;

    std::vector<FaceGroup> groups_;
    std::vector<unsigned> vbos_;
    std::vector<unsigned> ibos_;
    std::vector<int> counts_;
    std::vector<int> a_, b_, c_;
    std::vector<int> dims_;
    std::vector<DfaceDspAt> ats_;
    PartFaceTxtrVBO* txtr_ = nullptr;
    bool failed_ = false;
};

}  // namespace PkDi
