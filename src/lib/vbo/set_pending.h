// The point and face members of the composite sets until their own classes land.
#pragma once
#include "PkDi/VertexBuffer.h"
#include "disp/records.h"

namespace PkDi {

// Not built yet: the point member (instanced markers); its points are left to the host.
class PointSetVBO : public VertexBuffer {
public:
    explicit PointSetVBO(int = 0) : VertexBuffer(0) {}
    int add(const Dpoint3Rec*) { return 0; }
    void load() {}
    int draw() override { return 1; }
};

// Not built yet: the face member (grouped face buffers); its faces are left to the host.
class FaceSetVBO : public VertexBuffer {
public:
    explicit FaceSetVBO(int = 0) : VertexBuffer(0) {}
    int add(int, int, int, const DtriSet*) { return 0; }
    void load() {}
    int draw() override { return 1; }
};

}  // namespace PkDi
