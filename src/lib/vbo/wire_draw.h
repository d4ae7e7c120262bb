// Shared pieces of the wire buffer draws: the attribute device call, the Edge shader around
// a draw and the bound-buffer draws.
#pragma once
#include <vector>

#include "PkDi/VertexBuffer.h"
#include "disp/records.h"

// Hands the record to the device's attribute slot.
void diVBOSetAttrib(const DwireAt& at);
// The host's highlight attributes on the first record: its flags, the highlight colour,
// style 0, at least 3 pixels wide.
void diVBOSetHiliteAttrib(const DwireAt& first);
// 1 when the host's highlight query answers nonzero.
bool diVBOHilite();
// 1 when the tolerance check is on and the host's tolerance has fallen below 1/1.1 of tol.
bool diVBOTooCoarse(double tol);

// Switches the Edge shader on when asked; off() switches off only what on() switched on.
class DvboEdgeShader {
public:
    explicit DvboEdgeShader(bool want);
    ~DvboEdgeShader();
    DvboEdgeShader(const DvboEdgeShader&) = delete;
    DvboEdgeShader& operator=(const DvboEdgeShader&) = delete;

private:
    bool on_ = false;
};
// The render-texture echo or a dynamic section in mode 3 or enabled.
bool diVBOEdgeShaderWanted();

// Binds buf, points the vertex array at it (stride, x y z first) and draws count vertices.
void diVBODrawBound(unsigned buf, unsigned mode, int stride, int count);
// Binds buf of five floats a vertex (x y z, then s t) and draws count vertices textured.
void diVBODrawTextured(unsigned buf, unsigned mode, int count);
// Binds buf and draws each run (first vertex, vertex count) as a line strip in one call.
void diVBODrawRuns(unsigned buf, const std::vector<int>& firsts, const std::vector<int>& counts);
// Grows box by n float triples.
void diVBOGrowBox(_Dlimit3* box, int n, const float* xyz);

// The draw result of the first buffer of (name, id), or of its buffer of that kind; 0 when
// skipped or none.
i32 diVBOKeyDraw(const char* name, i32 id, PkDi::VertexBuffer::Type type = PkDi::VertexBuffer::Undefine);
// Deletes every buffer of (name, id), or those of that kind.
void diVBOKeyErase(const char* name, i32 id, PkDi::VertexBuffer::Type type = PkDi::VertexBuffer::Undefine);
// Registers vb under (name, id); 1, with vb deleted, when the registry refuses it.
i32 diVBORegister(const char* name, i32 id, PkDi::VertexBuffer* vb);
