// Point sets: points drawn as markers. Marker codes 0 to 7 are drawn instanced over the shared
// marker shapes, one draw per group of equal attributes; the others (and all of them where
// instancing is not available) one point at a time through the point entity function.
#pragma once
#include <cstddef>
#include <vector>

#include "PkDi/VertexBuffer.h"
#include "disp/records.h"

namespace PkDi {

// Points of equal colour, style and width: x, y, z per point.
struct DISP_API PointGroup {
    std::vector<float> xyz;
    DwireAt at = {};
};

class DISP_API PointSetVBO : public VertexBuffer {
public:
    // The argument is not used; the kind stays Undefine.
    explicit PointSetVBO(int = -1);
    ~PointSetVBO() override;
    PointSetVBO(const PointSetVBO&) = delete;
    PointSetVBO& operator=(const PointSetVBO&) = delete;

    // One point record; null is ignored. 0.
    int add(const Dpoint3Rec* p);
    // Uploads the instanced groups added since the last load, one GL buffer each. A buffer
    // that cannot be made releases every buffer of the set: its draw answers 0 from then on.
    void load();
    // 1 when drawn (nothing to draw included); 0 after a failed load, so that the caller
    // draws the points itself.
    int draw() override;

    bool failed() const { return failed_; }
    size_t groups() const { return instGroups_.size(); }        // instanced, not loaded yet
    size_t singleGroups() const { return singleGroups_.size(); }
    size_t buffers() const { return names_.size(); }
    unsigned bufferName(size_t i) const { return names_[i]; }
    int bufferPoints(size_t i) const { return counts_[i]; }
    const DwireAt& bufferAttrib(size_t i) const { return ats_[i]; }

private:
    void release();
    void drawSingly(const DwireAt& at, size_t n, const float* xyz) const;
    // Loaded group i: instanced over its shape, or point by point without shapes or instancing.
    void drawLoaded(size_t i) const;
    // Loaded group i read back from its buffer and drawn point by point.
    void drawBufferSingly(size_t i) const;

    std::vector<PointGroup> instGroups_;     // codes 0 to 7, emptied by load
    std::vector<PointGroup> singleGroups_;   // drawn point by point, kept
    std::vector<unsigned> names_;            // one instance buffer per loaded group
    std::vector<int> counts_;                // points per loaded group
    std::vector<DwireAt> ats_;               // attributes per loaded group
    bool failed_ = false;
};

}  // namespace PkDi
