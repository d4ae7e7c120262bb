// Pin buffers: a set of pins (marker meshes and sticks), highlighted pins, and pick geometry
// with one id per element for the colour-pick pass.
#pragma once
#include "PkDi/VertexBuffer.h"
#include "disp/api.h"
#include "disp/pin.h"

namespace PkDi {

class DISP_API PinVBO : public VertexBuffer {
public:
    PinVBO();
    ~PinVBO() override;
    PinVBO(const PinVBO&) = delete;
    PinVBO& operator=(const PinVBO&) = delete;
    int draw() override;

    // Uploads the record and empties it. False when a GL buffer could not be made (nothing is
    // kept and the record stays as it was); a record without a mesh, or with an index beyond
    // its vertices, uploads nothing and stays too.
    bool fill(_Dpin& pins);
    int indexCount() const { return indexCount_; }
    int pinCount() const { return pinCount_; }
    unsigned meshName() const { return mesh_; }
    unsigned indexName() const { return index_; }
    unsigned stickName() const { return sticks_; }

private:
    void release();

    unsigned mesh_ = 0, index_ = 0;
    int indexCount_ = 0;
    unsigned sticks_ = 0;
    int pinCount_ = 0;
};

class DISP_API PinHiliVBO : public VertexBuffer {
public:
    PinHiliVBO() : VertexBuffer(0) {}
    ~PinHiliVBO() override;
    PinHiliVBO(const PinHiliVBO&) = delete;
    PinHiliVBO& operator=(const PinHiliVBO&) = delete;
    int draw() override;

    // Lines: float triples; triangles: 6 floats a vertex (position, normal). False when a GL
    // buffer could not be made (that part is left empty).
    bool fill(int lineFloats, const float* lines, int triFloats, const float* tris);
    void release();
    unsigned lineName() const { return lines_; }
    unsigned triName() const { return tris_; }

private:
    unsigned lines_ = 0;
    int lineFloats_ = 0;
    unsigned tris_ = 0;
    int triFloats_ = 0;
};

class DISP_API PinPickVBO : public VertexBuffer {
public:
    enum Kind : unsigned char { None = 0, Faces = 1, Edges = 2, Points = 3 };

    PinPickVBO() : VertexBuffer(0) {}
    ~PinPickVBO() override;
    PinPickVBO(const PinPickVBO&) = delete;
    PinPickVBO& operator=(const PinPickVBO&) = delete;
    // 0 after drawing, 1 when there was nothing to draw.
    int draw() override;

    // Each load sets the kind and replaces the buffers with floatCount floats of data (whole
    // triangles for faces and edges, whole points for points), ids counting from firstId.
    // False when a GL buffer could not be made (the buffer is then empty).
    bool loadFaces(int floatCount, const float* data, float firstId);
    bool loadEdges(int floatCount, const float* data, float firstId);
    bool loadPoints(int floatCount, const float* data, float firstId);

    Kind kind() const { return static_cast<Kind>(kind_); }
    int vertexCount() const { return vertexCount_; }
    int edgeVertexCount() const { return edgeCount_; }
    unsigned positionName() const { return pos_; }
    unsigned edgeName() const { return edges_; }
    unsigned idName() const { return ids_; }

private:
    void release();
    bool load(Kind kind, int floatCount, int whole, const float* data);
    void drawTriangles(bool withIds) const;

    unsigned char kind_ = None;
    unsigned pos_ = 0;
    int vertexCount_ = 0;
    unsigned edges_ = 0;
    int edgeCount_ = 0;
    unsigned ids_ = 0;
};

}  // namespace PkDi
