// The base of every retained geometry buffer.
#pragma once
#include "disp/api.h"

namespace PkDi {

class DISP_API VertexBuffer {
public:
    enum Type {
        Undefine = 0,
        Arc,
        Circle,
        Curve,
        Cut,
        Edge,
        EdgeSet,
        Face,
        Line,
        PartFace,
        Pin,
        Set,
        ShEdge,
        ShEdgeSet,
        Stl,
    };

    explicit VertexBuffer(int = 0) {}
    VertexBuffer(const VertexBuffer&) = default;
    VertexBuffer& operator=(const VertexBuffer&) = default;
    virtual ~VertexBuffer() = default;
    // Nonzero when the buffer issued its geometry or counts as drawn.
    virtual int draw() = 0;

    void setType(Type t) { type_ = t; }
    Type type() const { return type_; }

private:
    Type type_ = Undefine;
};

}  // namespace PkDi
