// The point member of the composite sets until its own class lands.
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

}  // namespace PkDi
