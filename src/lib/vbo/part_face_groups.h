// The faces of the part being added, sorted into groups of equal appearance.
#pragma once
#include <string>
#include <vector>

#include "disp/types.h"

struct BrepFaceGroup {
    std::vector<float> vertices;   // interleaved face vertices
    std::vector<u32> indices;      // triangles into the group's vertices
    std::vector<float> texCoords;  // texDim floats a vertex
    i32 matId = 0, decalId1 = 0, decalId2 = 0;
    i32 texDim = 0;
    std::string name;              // the document name given with the group's first face
    DfaceDspAt at{};               // the face display attributes of the first face
};

struct BrepFaceAccum {
    std::vector<BrepFaceGroup> groups;
    _Dlimit3 limits{};
    double maxGauss = 0.0, maxMean = 0.0;
};

// The accumulation of the part being added.
BrepFaceAccum& diVBOBrepFaceAccum();

// For tests: the next n adds fail half-way, after the vertices, as running out of memory would.
void diVBOBrepFaceAddFailNext(int n);
