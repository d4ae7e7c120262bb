// The drawing protocol every solid runs: its placement pushed on the object matrix, then
// the fixed-function path (mesh placed on the CPU), the shader path (mesh in local units,
// kept by the screen under the entity id) or the host's software path.
#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "disp/matstack.h"
#include "disp/shaders.h"
#include "disp/vbo.h"
#include "draw/solid_mesh.h"

namespace {

bool attribOn(SolidAttrib a, const DfaceDspAt& face, bool softwareAbove20) {
    switch (a) {
    case SolidAttrib::Always: return true;
    case SolidAttrib::UnlessApplied: return !(face.flags & kAtApplied);
    case SolidAttrib::ArcArrow: return !softwareAbove20 || !(face.flags & kAtApplied);
    }
    return true;
}

}  // namespace

void diSolidSend(i32 id, const DfaceDspAt& face, const SolidMesh& m, const float lo[3], const float hi[3]) {
    DtriStrip rec{};
    rec.at = face;
    rec.kind = 1;
    rec.texKind = m.tex.empty() ? 0 : 2;
    rec.count = m.strips;
    rec.vertCount = static_cast<i32>(m.vertexCount());
    rec.index = m.index.data();
    for (int k = 0; k < 3; ++k) {
        rec.lo[k] = lo[k];
        rec.hi[k] = hi[k];
    }
    rec.verts = m.verts.data();
    rec.normals = m.normals.data();
    rec.texCoords = m.tex.empty() ? nullptr : m.tex.data();
    QmDispPubVars::get()->dev.ent.entTriStrip3UI(0, id, &rec);
}

void diSolidDraw(i32 id, const DfaceDspAt& face, const _Dmatrix3& place, const SolidVariant& v, SolidBuild build,
                 const void* arg, const float lo[3], const float hi[3]) {
    QmDispPubVars* pub = QmDispPubVars::get();
    const DspDevTable& dev = pub->dev.dev;
    pub->solidDrawing = 1;
    const bool pushed = diMatPush(&place) == 0;
    SolidMesh mesh;
    if (LgDisplayLevel < 20) {
        if (attribOn(v.attrib, face, false)) dev.devSetFaceAttrib(&face);
        build(mesh, arg);
        diMeshXform(mesh, place);
        // A mesh placed on the CPU belongs to this call alone: it goes out under id 0, never
        // under a shared id that the screen would keep for every later entity.
        diSolidSend(0, face, mesh, lo, hi);
    } else if (!v.readsSoftware || pub->solidSoftware == 0) {
        if (v.shaderOn) diShdrOn(PkDi::Arrow);
        if (attribOn(v.attrib, face, false)) dev.devSetFaceAttrib(&face);
        if (!diVBOFace_Draw(id)) {
            build(mesh, arg);
            diSolidSend(id, face, mesh, lo, hi);
        }
    } else {
        const bool attrib = attribOn(v.attrib, face, true);
        if (v.attribBeforeOff) {
            if (attrib) dev.devSetFaceAttrib(&face);
            diShaderOff();
        } else {
            diShaderOff();
            if (attrib) dev.devSetFaceAttrib(&face);
        }
        build(mesh, arg);
        diMeshXform(mesh, place);
        diSolidSend(0, face, mesh, lo, hi);
    }
    if (v.intelStep && LgOldIntelCard) diShaderOff();
    if (pushed) diMatPop();
    pub->solidDrawing = 0;
}
