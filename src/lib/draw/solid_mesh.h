// The mesh a solid builds for one call, its piece builders and the drawing protocol that
// every solid runs.
#pragma once
#include <vector>

#include "disp/records.h"

struct SolidMesh {
    std::vector<float> verts;     // three per vertex
    std::vector<float> normals;   // one triple per vertex
    std::vector<u32> index;       // per piece a signed length, then its vertex numbers
    std::vector<float> tex;       // two per vertex, textured quads only
    i32 strips = 0;

    u32 vertexCount() const { return static_cast<u32>(verts.size() / 3); }
    void add(float x, float y, float z, float nx, float ny, float nz) {
        verts.insert(verts.end(), {x, y, z});
        normals.insert(normals.end(), {nx, ny, nz});
    }
};

// Piece builders: each appends one piece and returns 0, or drops what it appended and
// returns 1 when a normalisation fails.
i32 diMeshDiscY(SolidMesh& m, double x0, double y0, double z0, double r);
i32 diMeshConeY(SolidMesh& m, double x0, double y0, double z0, double h, double r);
i32 diMeshArcTube(SolidMesh& m, i32 sweep, i32 segs, i32 around, double R, double r);
i32 diMeshArcCap(SolidMesh& m, i32 n, i32 sweep, double R, double r);
i32 diMeshHeadCone(SolidMesh& m, double s, bool headOnly);
i32 diMeshHeadDisc(SolidMesh& m, double s, double zb);
i32 diMeshShaftCylinder(SolidMesh& m, double h);
i32 diMeshShaftDisc(SolidMesh& m, double h);
i32 diMeshSphereCapN(SolidMesh& m);
i32 diMeshSphereBand(SolidMesh& m, i32 j);
i32 diMeshSphereCapS(SolidMesh& m);
// Appends one strip of four (or three) vertices with one normal.
void diMeshFlatStrip(SolidMesh& m, const float (*v)[3], int n, const float normal[3]);

// Transforms vertices and normals in place by m (normals rotated and made unit length).
void diMeshXform(SolidMesh& mesh, const _Dmatrix3& m);

// The face display record a solid builds from a wire head.
DfaceDspAt diSolidFaceAt(const DwireAt& head, u8 diffuse, u8 transparency = 0);

// The record's placement times a scale of diMarkerSize() x size; 0, or 1 on failure.
i32 diMarkerFrame(const DsolidRec* rec, _Dmatrix3* out);

// How a solid varies the protocol.
enum class SolidAttrib { Always, UnlessApplied, ArcArrow };
struct SolidVariant {
    SolidAttrib attrib;
    bool readsSoftware;      // reads the host's software-transform flag at level 20 or more
    bool attribBeforeOff;    // on that path: attributes, then shader off (else the reverse)
    bool shaderOn;           // switches the arrow shader on at level 20 or more
    bool intelStep;          // shader off at the end on old Intel cards
};

using SolidBuild = void (*)(SolidMesh& m, const void* arg);

// Fills a face strip record from the mesh (texture coordinates when it has them) and hands
// it to entTriStrip3UI under parent 0 and the id.
void diSolidSend(i32 id, const DfaceDspAt& face, const SolidMesh& m, const float lo[3], const float hi[3]);

// Runs the protocol from the placement on: push, choose the path, build, send, pop.
void diSolidDraw(i32 id, const DfaceDspAt& face, const _Dmatrix3& place, const SolidVariant& v,
                 SolidBuild build, const void* arg, const float lo[3], const float hi[3]);

// Placements of the arrows: local +Z along the unit direction d, scaled to the arrow's
// length; the arc arrow's frame scaled by its size. 0, or 1 when no frame can be built.
i32 diArrowFrame(const float d[3], const Darrow3Rec* rec, _Dmatrix3* out);
i32 diArcArrowFrame(const DarcArrowRec* rec, _Dmatrix3* out);
