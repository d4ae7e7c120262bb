// Face buffers: one tessellated face record on the graphics card, with its texture
// coordinates and a per-vertex thickness as optional attachments.
#pragma once
#include "PkDi/VertexBuffer.h"
#include "disp/api.h"
#include "disp/records.h"

namespace PkDi {

// The texture coordinates of a face buffer.
class DISP_API FaceTxtrVBO : public VertexBuffer {
public:
    FaceTxtrVBO(int handle, const DtriSet* rec);
    ~FaceTxtrVBO() override;
    FaceTxtrVBO(const FaceTxtrVBO&) = delete;
    FaceTxtrVBO& operator=(const FaceTxtrVBO&) = delete;
    int draw() override;
    unsigned name() const { return buf_; }

private:
    unsigned buf_ = 0;
    int floats_ = 0;
};

// One float of thickness per vertex, for the thickness analysis.
class DISP_API FaceThkVBO : public VertexBuffer {
public:
    FaceThkVBO(int handle, int n, const float* v);
    ~FaceThkVBO() override;
    FaceThkVBO(const FaceThkVBO&) = delete;
    FaceThkVBO& operator=(const FaceThkVBO&) = delete;
    int draw() override;
    unsigned name() const { return buf_; }

private:
    unsigned buf_ = 0;
};

class DISP_API FaceVBO : public VertexBuffer {
public:
    FaceVBO(int handle, const DtriSet* rec);
    ~FaceVBO() override;
    FaceVBO(const FaceVBO&) = delete;
    FaceVBO& operator=(const FaceVBO&) = delete;
    int draw() override;

    void addThickness(int n, const float* v);
    void removeThickness();

    // False when a GL buffer could not be made: nothing was kept and the buffer draws nothing.
    bool made() const { return made_; }
    int indexCount() const { return indexCount_; }
    int vertexCount() const { return vertexCount_; }
    const _Dlimit3& limits() const { return limits_; }
    int thicknessFlag() const { return thickness_; }
    const FaceThkVBO* thicknessBuffer() const { return thk_; }
    const FaceTxtrVBO* textureBuffer() const { return txtr_; }
    unsigned vertexName() const { return vbo_; }
    unsigned indexName() const { return ibo_; }

private:
    void fill(const DtriSet* rec);
    void release();

    int handle_;
    unsigned vbo_ = 0, ibo_ = 0;
    int indexCount_ = 0;
    int vertexCount_ = 0;
    int texDim_ = 0;
    int thickness_ = 0;
    int limitsFlag_ = 1;
    _Dlimit3 limits_;
    double maxGauss_ = 0.0, maxMean_ = 0.0;
    FaceTxtrVBO* txtr_ = nullptr;
    FaceThkVBO* thk_ = nullptr;
    bool made_ = true;
};

}  // namespace PkDi
