// Part-face buffers: every face of a part, grouped by appearance, in one buffer with one
// vertex and one index buffer per group, drawn with one indexed draw per group.
#pragma once
#include <string>
#include <vector>

#include "PkDi/PartFaceTxtrVBO.h"
#include "PkDi/VertexBuffer.h"
#include "disp/api.h"
#include "disp/types.h"

namespace PkDi {

class DISP_API PartFaceVBO : public VertexBuffer {
public:
    // Uploads the faces accumulated by diVBOBrepFace_Add; the groups themselves stay.
    explicit PartFaceVBO(int id);
    ~PartFaceVBO() override;
    PartFaceVBO(const PartFaceVBO&) = delete;
    PartFaceVBO& operator=(const PartFaceVBO&) = delete;
    // Always 1.
    int draw() override;

    // False when a GL buffer could not be made; nothing is kept then.
    bool made() const { return made_; }
    int id() const { return id_; }
    int groups() const { return static_cast<int>(indexCounts_.size()); }
    int transparent() const { return transparent_; }
    unsigned vertexName(int g) const { return vbos_[static_cast<size_t>(g)]; }
    unsigned indexName(int g) const { return ibos_[static_cast<size_t>(g)]; }
    int indexCount(int g) const { return indexCounts_[static_cast<size_t>(g)]; }
    int textureDimension(int g) const { return texDims_[static_cast<size_t>(g)]; }
    const DfaceDspAt& attributes(int g) const { return atts_[static_cast<size_t>(g)]; }
    const PartFaceTxtrVBO* texture() const { return txtr_; }
    const _Dlimit3& limits() const { return limits_; }
    double maxGauss() const { return maxGauss_; }
    double maxMean() const { return maxMean_; }

private:
    void build();
    void release();
    void drawGroup(int g, bool hilite, bool overrideOn, bool& switched);

    int id_;
    std::vector<unsigned> vbos_, ibos_;
    std::vector<int> indexCounts_;
    std::vector<int> matIds_, decalIds1_, decalIds2_;
    std::vector<std::string> names_;
    std::vector<int> texDims_;
    std::vector<DfaceDspAt> atts_;
    int transparent_ = 0;
    _Dlimit3 limits_;
    double maxGauss_ = 0.0, maxMean_ = 0.0;
    PartFaceTxtrVBO* txtr_ = nullptr;
    bool made_ = true;
};

}  // namespace PkDi
