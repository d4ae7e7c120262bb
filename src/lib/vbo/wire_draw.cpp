// Shared pieces of the wire buffer draws.
#include "vbo/wire_draw.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "PkDi/BufferManager.h"
#include "PkDi/Module.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/gllevel.h"
#include "disp/output.h"
#include "disp/shaders.h"
#include "disp/vbo.h"

void diVBOSetAttrib(const DwireAt& at) {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    // A device with an empty slot keeps the attributes it has.
    if (t.devSetAttrib) t.devSetAttrib(&at);
}

void diVBOSetHiliteAttrib(const DwireAt& first) {
    const _Dcolor c = LgDspPtrs.dspFrameColor(nullptr);
    // The width is only ever raised: 1 becomes 3, while 5 stays 5.
    const DwireAt h = {first.flags, c.r, c.g, c.b, 0, std::max<u8>(first.width, 3)};
    diVBOSetAttrib(h);
}

bool diVBOHilite() { return LgDspPtrs.dspHiliteQuery() != 0; }

// The factor 1.1 leaves some slack, so a small change of tolerance doesn't reject a buffer. With
// tol 0.01, a host tolerance of 0.0095 gives 0.01045 and passes; 0.009 gives 0.0099 and is too
// coarse.
bool diVBOTooCoarse(double tol) { return *LgDspPtrs.dspTolCheckFlag && LgDspPtrs.dspDisplayTolerance() * 1.1 < tol; }

DvboEdgeShader::DvboEdgeShader(bool want) : on_(want) {
    if (on_) diShdrOn(PkDi::LeShaderType::Edge);
}

// Being a destructor, this also runs when the draw returns early or throws, so the shader doesn't
// stay on for the next draw.
DvboEdgeShader::~DvboEdgeShader() {
    if (on_) diShaderOff();
}

bool diVBOEdgeShaderWanted() {
    const DynSection& d = QmDispPubVars::get()->dyn;
    return diRTEchoActive() || d.mode() == 3 || d.isEnabled();
}

void diVBODrawBound(unsigned buf, unsigned mode, int stride, int count) {
    glBindBuffer(GL_ARRAY_BUFFER, buf);
    glVertexPointer(3, GL_FLOAT, stride, nullptr);
    glDrawArrays(mode, 0, count);
    // Unbinding matters: with a buffer still bound, a later pointer call meant for client memory
    // would be read as an offset.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void diVBODrawTextured(unsigned buf, unsigned mode, int count) {
    glBindBuffer(GL_ARRAY_BUFFER, buf);
    // Five floats make a stride of 20 bytes, and s t start after x y z at byte 12.
    glVertexPointer(3, GL_FLOAT, 20, nullptr);
    glTexCoordPointer(2, GL_FLOAT, 20, reinterpret_cast<const void*>(12));
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glDrawArrays(mode, 0, count);
    // Left enabled, the array would make later untextured draws fetch texture coordinates as well.
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void diVBODrawRuns(unsigned buf, const std::vector<int>& firsts, const std::vector<int>& counts) {
    glBindBuffer(GL_ARRAY_BUFFER, buf);
    glVertexPointer(3, GL_FLOAT, 12, nullptr);
    // The number of runs comes from counts, so firsts must be at least as long. Nothing is drawn
    // while the function pointer is null.
    if (diMultiDrawArrays) diMultiDrawArrays(GL_LINE_STRIP, firsts.data(), counts.data(), static_cast<i32>(counts.size()));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Only widens the box, so the caller has to initialise it first, as EdgeVBO does with
// diDispLimitsInit.
void diVBOGrowBox(_Dlimit3* b, int n, const float* p) {
    for (int i = 0; i < n; ++i, p += 3) {
        b->xmin = std::min(b->xmin, p[0]);
        b->xmax = std::max(b->xmax, p[0]);
        b->ymin = std::min(b->ymin, p[1]);
        b->ymax = std::max(b->ymax, p[1]);
        b->zmin = std::min(b->zmin, p[2]);
        b->zmax = std::max(b->zmax, p[2]);
    }
}

i32 diVBOKeyDraw(const char* name, i32 id, PkDi::VertexBuffer::Type type) {
    if (diVBOSkipDraw() || !PkDi::Module::started()) return 0;
    PkDi::VertexBuffer* vb = PkDi::Module::bufMan().find(name, id, type);
    return vb ? vb->draw() : 0;
}

void diVBOKeyErase(const char* name, i32 id, PkDi::VertexBuffer::Type type) {
    if (PkDi::Module::started()) PkDi::Module::bufMan().erase(name, id, type);
}

i32 diVBORegister(const char* name, i32 id, PkDi::VertexBuffer* vb) {
    // On success the registry holds vb. After a result of 1 the pointer is dead and the caller
    // must not use it. The module must be started before this is called.
    if (PkDi::Module::bufMan().insert(name, id, vb)) return 0;
    delete vb;
    return 1;
}
