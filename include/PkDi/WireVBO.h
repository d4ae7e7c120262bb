// Retained wire buffers: part edges, curves, polylines, cut lines, shaded edges and single
// lines, each one GL array buffer drawn as one primitive.
#pragma once
#include "PkDi/VertexBuffer.h"
#include "disp/records.h"

namespace PkDi {

class DISP_API EdgeVBO : public VertexBuffer {
public:
    EdgeVBO(int n, const float* xyz);
    ~EdgeVBO() override;
    EdgeVBO(const EdgeVBO&) = delete;
    EdgeVBO& operator=(const EdgeVBO&) = delete;
    int draw() override;
    unsigned name() const { return buf_; }
    int count() const { return count_; }

private:
    unsigned buf_ = 0;
    int count_ = 0;
    double tolerance_ = 0.0;
    _Dlimit3 box_ = {};
    double gauss_ = 0.0, mean_ = 0.0;
};

class DISP_API CurveVBO : public VertexBuffer {
public:
    CurveVBO(int n, const float* xyz);
    ~CurveVBO() override;
    CurveVBO(const CurveVBO&) = delete;
    CurveVBO& operator=(const CurveVBO&) = delete;
    int draw() override;
    unsigned name() const { return buf_; }

private:
    unsigned buf_ = 0;
    int count_ = 0;
    double tolerance_ = 0.0;
};

class DISP_API PlineVBO : public VertexBuffer {
public:
    explicit PlineVBO(const Dpline3Rec* rec);
    ~PlineVBO() override;
    PlineVBO(const PlineVBO&) = delete;
    PlineVBO& operator=(const PlineVBO&) = delete;
    int draw() override;
    unsigned name() const { return buf_; }

private:
    unsigned buf_ = 0;
    int count_ = 0;
    DwireAt at_ = {};
};

class DISP_API CutVBO : public VertexBuffer {
public:
    CutVBO(DwireAt at, int n, const double* xyzst);
    ~CutVBO() override;
    CutVBO(const CutVBO&) = delete;
    CutVBO& operator=(const CutVBO&) = delete;
    int draw() override;
    unsigned name() const { return buf_; }

private:
    unsigned buf_ = 0;
    int count_ = 0;
    DwireAt at_ = {};
};

class DISP_API ShEdgeVBO : public VertexBuffer {
public:
    explicit ShEdgeVBO(const DtriEdgeRec* rec);
    ~ShEdgeVBO() override;
    ShEdgeVBO(const ShEdgeVBO&) = delete;
    ShEdgeVBO& operator=(const ShEdgeVBO&) = delete;
    int draw() override;
    unsigned name() const { return buf_; }
    int hasNormals() const { return hasNormals_; }

private:
    unsigned buf_ = 0;
    int count_ = 0;
    int hasNormals_ = 0;
};

class DISP_API LineVBO : public VertexBuffer {
public:
    // Null points make an empty line that draws nothing.
    LineVBO(const float* p1, const float* p2);
    ~LineVBO() override;
    LineVBO(const LineVBO&) = delete;
    LineVBO& operator=(const LineVBO&) = delete;
    int draw() override;
    unsigned name() const { return buf_; }

private:
    unsigned buf_ = 0;
    int count_ = 0;
};

}  // namespace PkDi
