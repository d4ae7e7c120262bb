// Line and cut sets: separate segments grouped by attributes, one GL buffer and one
// GL_LINES draw per group.
#pragma once
#include <cstddef>
#include <vector>

#include "PkDi/VertexBuffer.h"
#include "disp/records.h"

namespace PkDi {

struct DISP_API SegmentGroup {
    std::vector<float> v;
    DwireAt at = {};
};

// What the two sets share: the groups being filled, the uploaded buffers, and whether an
// upload was refused (the set then gives up every buffer and answers 0 from its draw).
class DISP_API SegmentSetBase : public VertexBuffer {
public:
    explicit SegmentSetBase(int floatsPerElement) : VertexBuffer(0), per_(floatsPerElement) {}
    ~SegmentSetBase() override;
    SegmentSetBase(const SegmentSetBase&) = delete;
    SegmentSetBase& operator=(const SegmentSetBase&) = delete;
    // Uploads every open group as the next buffers and empties the groups.
    void load();
    size_t groups() const { return groups_.size(); }
    size_t buffers() const { return names_.size(); }
    unsigned bufferName(size_t i) const { return names_[i]; }
    int bufferElements(size_t i) const { return elements_[i]; }
    const DwireAt& bufferAt(size_t i) const { return ats_[i]; }
    bool refused() const { return refused_; }

protected:
    // The first group that is not full and that same() accepts, or a new one of at.
    template <class Same>
    SegmentGroup& groupFor(const DwireAt& at, Same same);

    std::vector<SegmentGroup> groups_;
    std::vector<unsigned> names_;
    std::vector<int> elements_;
    std::vector<DwireAt> ats_;
    bool refused_ = false;

private:
    void release();

    int per_;   // floats per element counted: 6 a line, 5 a cut vertex
};

class DISP_API LineSetVBO : public SegmentSetBase {
public:
    explicit LineSetVBO(int = 0) : SegmentSetBase(6) {}
    int addLine3(const Dline3Rec* rec);
    // Added as the 3D line at z = 0.
    int addLine2(const Dline2Rec* rec);
    int draw() override;
};

class DISP_API CutSetVBO : public SegmentSetBase {
public:
    explicit CutSetVBO(int = 0) : SegmentSetBase(5) {}
    // A polyline of count vertices, five doubles each (x, y, z, s, t): count - 1 segments.
    int add(const DwireAt* at, int count, const double* v);
    int draw() override;
};

}  // namespace PkDi
