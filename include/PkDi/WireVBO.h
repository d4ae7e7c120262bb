// Retained wire buffers: part edges, curves, polylines, cut lines, shaded edges and single
// lines, each one GL array buffer drawn as one primitive.
#pragma once
#include <cstddef>

#include "PkDi/VertexBuffer.h"
#include "disp/records.h"

namespace PkDi {

// One GL array buffer of count vertices, deleted with the object.
class DISP_API ArrayVBO : public VertexBuffer {
public:
    ArrayVBO() : VertexBuffer(0) {}
    ~ArrayVBO() override;
    ArrayVBO(const ArrayVBO&) = delete;
    ArrayVBO& operator=(const ArrayVBO&) = delete;
    unsigned name() const { return buf_; }
    int count() const { return count_; }
    // The last upload had floats to send and the GL buffer could not be made.
    bool refused() const { return refused_; }

protected:
    // Uploads the floats as the buffer (nothing for none); count_ becomes vertices on success.
    void upload(const float* v, size_t floats, int vertices);
    void release();

    unsigned buf_ = 0;
    int count_ = 0;
    bool refused_ = false;
};

class DISP_API EdgeVBO : public ArrayVBO {
public:
    EdgeVBO(int n, const float* xyz);
    int draw() override;

private:
    double tolerance_ = 0.0;
    _Dlimit3 box_ = {};
    double gauss_ = 0.0, mean_ = 0.0;
};

class DISP_API CurveVBO : public ArrayVBO {
public:
    CurveVBO(int n, const float* xyz);
    int draw() override;

private:
    double tolerance_ = 0.0;
};

class DISP_API PlineVBO : public ArrayVBO {
public:
    explicit PlineVBO(const Dpline3Rec* rec);
    int draw() override;

private:
    DwireAt at_ = {};
};

class DISP_API CutVBO : public ArrayVBO {
public:
    CutVBO(DwireAt at, int n, const double* xyzst);
    int draw() override;

private:
    DwireAt at_ = {};
};

class DISP_API ShEdgeVBO : public ArrayVBO {
public:
    explicit ShEdgeVBO(const DtriEdgeRec* rec);
    int draw() override;
    int hasNormals() const { return hasNormals_; }

private:
    int hasNormals_ = 0;
};

class DISP_API LineVBO : public ArrayVBO {
public:
    // Null points make an empty line that draws nothing.
    LineVBO(const float* p1, const float* p2);
    int draw() override;
};

}  // namespace PkDi
