// Turning face records into interleaved vertices and triangle indices for the buffers.
#pragma once
#include <vector>

#include "disp/records.h"

// Floats per interleaved face vertex: position, normal, principal curvatures.
constexpr int kFaceVertexFloats = 8;

// Appends the record's vertices (position, then the normal when withNormals, then k1 and k2
// when withCurvature) to vertices and its triangles, offset by the vertices already there, to
// indices; grows limits and the two curvature maxima. Triangles with an index outside the
// record's vertices are dropped.
void diVBOFaceVertices(const DtriSet* rec, bool withNormals, bool withCurvature, double* maxGauss, double* maxMean,
                       _Dlimit3* limits, std::vector<float>& vertices, std::vector<u32>& indices);
// Per-vertex normals (3 floats each) from the record's triangles.
void diVBOFlatNormals(const DtriSet* rec, std::vector<float>& normals);
// The record's triangles as 0-based vertex indices.
void diVBOStripIndices(const DtriSet* rec, std::vector<u32>& indices);
// The |texture dimension| floats of each vertex in order.
void diVBOFaceTexCoords(const DtriSet* rec, std::vector<float>& coords);
