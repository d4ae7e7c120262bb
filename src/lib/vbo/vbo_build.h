// Turning face records into interleaved vertices and triangle indices for the buffers.
#pragma once
#include <vector>

#include "disp/records.h"

// Floats per interleaved face vertex: position, normal, principal curvatures.
constexpr int kFaceVertexFloats = 8;

// The record as the builders read it: positions and normals in single precision. A record of
// doubles (coordinate kind other than 1) is read through a converted copy; a record of floats
// is used as it is.
class FloatRecord {
public:
    explicit FloatRecord(const DtriSet* r);
    const DtriSet* get() const { return use_; }
    FloatRecord(const FloatRecord&) = delete;
    FloatRecord& operator=(const FloatRecord&) = delete;

private:
    const DtriSet* use_;
    DtriSet rec_;
    std::vector<float> verts_, normals_;
};

// Appends the record's vertices (position, then the normal when withNormals, then k1 and k2
// when withCurvature) to vertices and its triangles, offset by the vertices already there, to
// indices; grows limits and the two curvature maxima. Triangles with an index outside the
// record's vertices are dropped. Records of doubles are converted.
void diVBOFaceVertices(const DtriSet* rec, bool withNormals, bool withCurvature, double* maxGauss, double* maxMean,
                       _Dlimit3* limits, std::vector<float>& vertices, std::vector<u32>& indices);
// Per-vertex normals (3 floats each) from the record's triangles.
void diVBOFlatNormals(const DtriSet* rec, std::vector<float>& normals);
// The record's triangles as 0-based vertex indices.
void diVBOStripIndices(const DtriSet* rec, std::vector<u32>& indices);
// The |texture dimension| floats of each vertex in order.
void diVBOFaceTexCoords(const DtriSet* rec, std::vector<float>& coords);
