// Sorting the faces of a part into groups of equal appearance while the host adds them.
#include "vbo/part_face_groups.h"

#include <cstddef>
#include <cstdlib>
#include <new>

#include "disp/gllevel.h"
#include "disp/records.h"
#include "disp/util.h"
#include "disp/vbo.h"
#include "disp/vbo_partface.h"
#include "vbo/face_attrib.h"
#include "vbo/vbo_build.h"

namespace {
int gAddFailNext = 0;

// Faces share a group when material, both decals, texture dimension and look agree. The name is
// not compared: a group keeps the one of its first face.
BrepFaceGroup& groupFor(BrepFaceAccum& acc, i32 matId, i32 decalId1, i32 decalId2, i32 d, const char* name,
                        const DtriSet* rec) {
    for (BrepFaceGroup& g : acc.groups)
        if (!diVBOGroupFull(g.vertices.size()) && g.matId == matId && g.decalId1 == decalId1 &&
            g.decalId2 == decalId2 && g.texDim == d && diVBOSameFaceLook(g.at, rec->at))
            return g;
    BrepFaceGroup g;
    g.matId = matId;
    g.decalId1 = decalId1;
    g.decalId2 = decalId2;
    g.texDim = d;
    g.name = name ? name : "";
    g.at = rec->at;
    // The reference returned from here holds only until the next group is added, since the vector
    // may move its elements.
    acc.groups.push_back(std::move(g));
    return acc.groups.back();
}
}  // namespace

BrepFaceAccum& diVBOBrepFaceAccum() {
    // One accumulation serves the whole program: adds fill it, the part buffer is built from it,
    // and the clear calls empty it.
    static BrepFaceAccum acc;
    return acc;
}

void diVBOBrepFaceAddFailNext(int n) { gAddFailNext = n; }

i32 diVBOBrepFace_Add(i32, i32 matId, i32 decalId1, i32 decalId2, const char* name, const DtriSet* rec) {
    if (!LgVBODisp || !rec || rec->vertCount < 3) return 0;
    BrepFaceAccum& acc = diVBOBrepFaceAccum();
    // A new part starts its box and its curvature maxima afresh.
    if (acc.groups.empty()) {
        diDispLimitsInit(&acc.limits);
        acc.maxGauss = 0.0;
        acc.maxMean = 0.0;
    }
    // The state before the add, kept so that the handler can undo a face that was only partly
    // added.
    const size_t groupsBefore = acc.groups.size();
    const _Dlimit3 limitsBefore = acc.limits;
    const double gaussBefore = acc.maxGauss, meanBefore = acc.maxMean;
    BrepFaceGroup* g = nullptr;
    size_t vertsBefore = 0, indicesBefore = 0, texBefore = 0;
    try {
        const i32 d = std::abs(static_cast<i32>(rec->texKind));
        g = &groupFor(acc, matId, decalId1, decalId2, d, name, rec);
        vertsBefore = g->vertices.size();
        indicesBefore = g->indices.size();
        texBefore = g->texCoords.size();
        diVBOFaceVertices(rec, true, true, &acc.maxGauss, &acc.maxMean, &acc.limits, g->vertices, g->indices);
        // Counts down once for each add that gets this far; records refused at the top do not use
        // up a failure.
        if (gAddFailNext > 0 && gAddFailNext-- > 0) throw std::bad_alloc();
        diVBOFaceTexCoords(rec, g->texCoords);
    } catch (...) {
        // The groups go back to what they were, so that no group holds vertices without
        // their triangles.
        if (acc.groups.size() > groupsBefore) {
            // A group opened by this add is removed whole, after which g refers to nothing and is
            // not used. An older group is only cut back to its former sizes.
            acc.groups.erase(acc.groups.begin() + static_cast<std::ptrdiff_t>(groupsBefore), acc.groups.end());
        } else if (g) {
            g->vertices.resize(vertsBefore);
            g->indices.resize(indicesBefore);
            g->texCoords.resize(texBefore);
        }
        acc.limits = limitsBefore;
        acc.maxGauss = gaussBefore;
        acc.maxMean = meanBefore;
        // The add answers 0 in either case; clearing this switch is how the failure shows.
        LgVBOPartDisp = 0;
    }
    return 0;
}

i32 diVBOBrepFace_Clear() {
    BrepFaceAccum& acc = diVBOBrepFaceAccum();
    // Frees the memory as well. The box and maxima are left alone, because the next add resets
    // them when it finds no groups.
    std::vector<BrepFaceGroup>().swap(acc.groups);
    return 0;
}

i32 diVBOBrepFace_ClearActive() { return diVBOBrepFace_Clear(); }
