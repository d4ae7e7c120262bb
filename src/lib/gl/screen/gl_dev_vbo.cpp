// The screen's face-buffer branch.
#include "gl/screen/gl_dev_vbo.h"

#include <vector>

#include "PkDi/Context.h"
#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "disp/vbo.h"
#include "gl/color_pick_state.h"

bool diGLDevFaceBuffer(i32 id, const DtriSet* rec, bool triangles) {
    if (!LgVBODisp || id == 0 || rec->kind != 1 || !PkDi::Context::currentContext()) return false;
    // A colour-ID pick pass draws its faces immediately in their id colour.
    if (diColorPickRunning()) return false;
    const DtriSet* use = rec;
    DtriSet asRuns;
    if (triangles) {
        // The buffers read runs; kept between calls so that a frame reuses the memory.
        static std::vector<i32> runs;
        runs.clear();
        const i32 n = rec->count > 0 && rec->index ? rec->count : 0;
        runs.reserve(4 * static_cast<size_t>(n));
        for (i32 t = 0; t < n; ++t) {
            runs.push_back(3);
            for (int k = 0; k < 3; ++k) runs.push_back(static_cast<i32>(rec->index[3 * size_t(t) + k]));
        }
        asRuns = *rec;
        asRuns.count = n;
        asRuns.index = reinterpret_cast<const u32*>(runs.data());
        use = &asRuns;
    }
    // The entry leaves the shader as it found it, as the immediate path does: a face shader
    // that the buffer switched on goes off again, so that the next entry draws as it would alone.
    const bool shaderWasOn = LgDspShdrActiveId != 0;
    bool drawn;
    if (id > 0) drawn = diVBOFaceDB_Create("", id, use) == 0;
    else drawn = diVBOFace_Draw(id) || diVBOFace_Create(id, use) == 0;
    if (!shaderWasOn && LgDspShdrActiveId) diShdrOff();
    return drawn;
}

bool diGLDevPlineBuffer(i32 id, const Dpline3Rec* rec) {
    // A buffer keeps positions only: per-point colours would be lost.
    if (!LgVBODisp || id <= 0 || rec->screen || !PkDi::Context::currentContext()) return false;
    return diVBOPline_Create("", id, rec) == 0;
}

bool diGLDevShEdgeBuffer(i32 id, const DtriEdgeRec* rec) {
    if (!LgVBODisp || id <= 0 || rec->kind != 1 || !PkDi::Context::currentContext()) return false;
    return diVBOShEdge_Create("", id, rec) == 0;
}
