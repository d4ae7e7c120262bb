// Edge and shaded-edge sets: many polylines grouped by attributes, one GL buffer and one
// multi-range line-strip draw per group.
#pragma once
#include <cstddef>
#include <vector>

#include "PkDi/VertexBuffer.h"
#include "disp/records.h"

namespace PkDi {

struct DISP_API EdgeGroup {
    std::vector<float> xyz;
    std::vector<int> firsts;
    std::vector<int> counts;
    DwireAt at = {};
};

struct DISP_API ShEdgeGroup : EdgeGroup {
    int key = 0;
};

// What the two sets share: the groups being filled and the uploaded buffers.
class DISP_API EdgeSetBase : public VertexBuffer {
public:
    EdgeSetBase() : VertexBuffer(0) {}
    ~EdgeSetBase() override;
    EdgeSetBase(const EdgeSetBase&) = delete;
    EdgeSetBase& operator=(const EdgeSetBase&) = delete;
    size_t buffers() const { return names_.size(); }
    unsigned bufferName(size_t i) const { return names_[i]; }
    int bufferFloats(size_t i) const { return floats_[i]; }
    const std::vector<int>& bufferCounts(size_t i) const { return counts_[i]; }
    // A load could not make a GL buffer: the set gave up every buffer and its draw answers 0.
    bool refused() const { return refused_; }

protected:
    // Uploads g as the next buffer; false when its GL buffer could not be made.
    bool upload(const EdgeGroup& g);
    void release();
    void drawBuffer(size_t i) const;

    std::vector<unsigned> names_;
    std::vector<int> floats_;
    std::vector<std::vector<int>> counts_;
    std::vector<std::vector<int>> firsts_;
    std::vector<DwireAt> ats_;
    bool refused_ = false;
};

class DISP_API EdgeSetVBO : public EdgeSetBase {
public:
    EdgeSetVBO();
    // A polyline of count vertices; fewer than 2 are ignored. 0.
    int add(const DwireAt* at, int count, const float* xyz);
    void load();
    int draw() override;
    double tolerance() const { return tolerance_; }
    const _Dlimit3& limits() const { return limits_; }
    size_t groups() const { return groups_.size(); }

private:
    std::vector<EdgeGroup> groups_;
    double tolerance_ = 0.0;
    _Dlimit3 limits_ = {};
    // The extent of the groups not loaded yet.
    _Dlimit3 pending_ = {};
    double gauss_ = 0.0, mean_ = 0.0;
};

class DISP_API ShEdgeSetVBO : public EdgeSetBase {
public:
    ShEdgeSetVBO();
    // One shaded-edge record under a key; fewer than 2 indices or no positions are ignored.
    int add(int key, const DtriEdgeRec* rec);
    void load();
    int draw() override;
    size_t groups() const { return groups_.size(); }
    int bufferKey(size_t i) const { return keys_[i]; }

private:
    std::vector<ShEdgeGroup> groups_;
    std::vector<int> keys_;
};

}  // namespace PkDi
