// Buffers kept under negative handles: quad patches for the tessellation shaders and the
// CAM stock mesh.
#pragma once
#include "PkDi/VertexBuffer.h"
#include "disp/types.h"

struct LuList;

namespace PkDi {

// A 129 x 129 grid of x y z, normal, s t over width x height from the placement's origin,
// drawn as patches of 4.
class DISP_API QUADPATCHVBO : public VertexBuffer {
public:
    QUADPATCHVBO(int n, const _Dmatrix3* m, float width, float height);
    ~QUADPATCHVBO() override;
    QUADPATCHVBO(const QUADPATCHVBO&) = delete;
    QUADPATCHVBO& operator=(const QUADPATCHVBO&) = delete;
    int draw() override;
    unsigned vertexName() const { return vbo_; }
    unsigned indexName() const { return ibo_; }
    int count() const { return count_; }

private:
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    int count_ = 0;
};

class DISP_API STLCAMVBO : public VertexBuffer {
public:
    explicit STLCAMVBO(const LuList* list);
    ~STLCAMVBO() override;
    STLCAMVBO(const STLCAMVBO&) = delete;
    STLCAMVBO& operator=(const STLCAMVBO&) = delete;
    int draw() override;
    int count() const { return count_; }
    const _Dlimit3& limits() const { return box_; }

private:
    unsigned buf_ = 0;
    int count_ = 0;
    _Dlimit3 box_ = {};
};

}  // namespace PkDi
