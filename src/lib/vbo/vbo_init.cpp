// Start and clearing of the vertex buffers.
#include "PkDi/BufferManager.h"
#include "PkDi/Module.h"
#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "disp/util.h"
#include "disp/vbo.h"
#include "vbo/vbo_slots.h"

// diVBOClear puts this back to 1; diVBOClearFile leaves it as it is.
i32 LgVBOPartDisp = 1;

// These handles stay 0 until diVBOUIInit runs with buffers on; from then on each holds its own
// negative number.
i32 LgVBOID_Arrow_Standard = 0;
i32 LgVBOID_Arrow_DE = 0;
i32 LgVBOID_ArcArrow_DE = 0;
i32 LgVBOID_ArcArrow_DE_NoArrowHead = 0;
i32 LgVBOID_ArcArrow_Standard = 0;
i32 LgVBOID_ArrowHead_Standard = 0;
i32 LgVBOID_ArcArea_DE = 0;
i32 LgVBOID_CAMTool = 0;
i32 LgVBOID_Block_Standard = 0;
i32 LgVBOID_Cube_Standard = 0;
i32 LgVBOID_Line_Standard = 0;
i32 LgVBOID_Pyramid_Standard = 0;
i32 LgVBOID_Quad_Standard = 0;
i32 LgVBOID_Sphere_Standard = 0;

void diVBOUIInit() {
    if (!LgVBODisp) return;
    // The position in this table fixes the handle: LgVBOID_Arrow_Standard gets -1,
    // LgVBOID_Arrow_DE -2, and so on to LgVBOID_Sphere_Standard with -14. Moving or inserting an
    // entry renumbers those after it.
    i32* const ids[] = {&LgVBOID_Arrow_Standard,   &LgVBOID_Arrow_DE,         &LgVBOID_ArcArrow_DE,
                        &LgVBOID_ArcArrow_DE_NoArrowHead, &LgVBOID_ArcArrow_Standard, &LgVBOID_ArrowHead_Standard,
                        &LgVBOID_ArcArea_DE,       &LgVBOID_CAMTool,          &LgVBOID_Block_Standard,
                        &LgVBOID_Cube_Standard,    &LgVBOID_Line_Standard,    &LgVBOID_Pyramid_Standard,
                        &LgVBOID_Quad_Standard,    &LgVBOID_Sphere_Standard};
    i32 handle = -1;
    for (i32* id : ids) *id = handle--;
}

void diVBOInit() {
    if (!LgVBODisp) return;
    diVBOUIInit();
    diPointBuffersCreate();
}

void diVBOClear() {
    if (!LgVBODisp) return;
    QmDispPubVars* pub = QmDispPubVars::get();
    pub->lim.gaussMax = kLimMaxEmpty;
    pub->lim.meanMax = kLimMaxEmpty;
    diVBOBrepFace_Clear();
    // Without the rendering module there is no registry to clear.
    if (PkDi::Module::started()) PkDi::Module::bufMan().clear();
    pub->frame.vboReset = 1;
    LgVBOPartDisp = 1;
}

// Narrower than diVBOClear: it clears the registry for one name and starts the stored limits
// afresh, but leaves gaussMax, meanMax and the vboReset flag alone.
void diVBOClearFile(const char* name) {
    if (!LgVBODisp) return;
    diVBOBrepFace_ClearActive();
    if (PkDi::Module::started()) PkDi::Module::bufMan().clear(name);
    diDispLimitsInit(&QmDispPubVars::get()->lim.stored);
}

void diVBOClearAll() {
    if (!LgVBODisp) return;
    try {
        diPointBuffersDelete();
        diVBOLine_Clear();
        diVBOSTLCAM_Clear();
        diVBOQuadPatch_Clear();
        // Runs last, so the reset flag is raised only when the four calls before it have returned
        // without throwing.
        diVBOClear();
    } catch (...) {
        // A failure on the way ends the clearing.
    }
}

void diVBOClearEcho() {}

i32 diVBOPrint() { return 0; }
