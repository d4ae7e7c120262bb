// Start and clearing of the vertex buffers.
#include "PkDi/BufferManager.h"
#include "PkDi/Module.h"
#include "disp/gllevel.h"
#include "disp/vbo.h"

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
}

void diVBOClearAll() {
    if (!LgVBODisp || !PkDi::Module::started()) return;
    try {
        PkDi::Module::bufMan().clear();
    } catch (...) {
        // A failure on the way ends the clearing.
    }
}
