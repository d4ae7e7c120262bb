// Triangle, arc and image sets: ready-made triangle and arc buffers grouped by attributes so
// that each group sets its attributes once, and copies of textured quads drawn one by one.
// Nothing to upload: what is added draws at once.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "PkDi/ArcVBO.h"
#include "PkDi/VertexBuffer.h"
#include "disp/records.h"

namespace PkDi {

struct DISP_API BufferGroup {
    DwireAt at = {};
    std::vector<std::unique_ptr<ArrayVBO>> buffers;
};

// The groups of the triangle and arc sets: by colour, style and width, flags not compared.
class DISP_API BufferGroupSet : public VertexBuffer {
public:
    BufferGroupSet() : VertexBuffer(0) {}
    void load() {}
    const std::vector<BufferGroup>& groups() const { return groups_; }
    // A buffer of the set could not be made: the set answers 0 from its draw.
    bool refused() const { return refused_; }

protected:
    void append(const DwireAt& at, std::unique_ptr<ArrayVBO> vb);
    // Each group: its attributes (width 1 in thin-line mode when thin), its buffers in order.
    int drawGroups(bool thin, bool cutColor);

    std::vector<BufferGroup> groups_;
    bool refused_ = false;
};

class DISP_API TriagSetVBO : public BufferGroupSet {
public:
    explicit TriagSetVBO(int = 0) {}
    int add(const Dtriag2Rec* rec);
    int draw() override;
};

class DISP_API ArcSetVBO : public BufferGroupSet {
public:
    explicit ArcSetVBO(int = 0) {}
    int addArc(const Darc3Rec* rec);
    int addCircle(const Dcircle2Rec* rec);
    int draw() override;
};

class DISP_API ImageSetVBO : public VertexBuffer {
public:
    explicit ImageSetVBO(int = 0) : VertexBuffer(0) {}
    ImageSetVBO(const ImageSetVBO&) = delete;
    ImageSetVBO& operator=(const ImageSetVBO&) = delete;
    // Keeps a copy of the record, its image name included; null adds nothing.
    int add(const DtexQuad3Rec* rec);
    void load() {}
    // Each quad in order; 0 at the first that fails, the rest not drawn.
    int draw() override;
    size_t records() const { return quads_.size(); }

private:
    struct Quad {
        DtexQuad3Rec rec;
        std::string image;
    };
    std::vector<std::unique_ptr<Quad>> quads_;
};

}  // namespace PkDi
