// Vertex attribute set-up variants by GL level, and the multi-range draws.
#include <epoxy/gl.h>

#include "disp/QmDispVars.h"
#include "disp/vbo.h"
#include "norx_gl.h"

// The _NULL variants have the same signatures as the _GL_30 ones but touch no GL state, so either
// set can be called the same way.
i32 diVertexSetupFace_NULL() { return 0; }
i32 diVertexSetupFacets_NULL() { return 0; }
i32 diVertexSetupWire_NULL() { return 0; }
i32 diVertexAtVert_NULL(i32) { return 0; }
i32 diVertexAtNorm_NULL(i32) { return 0; }
i32 diVertexAtCurv_NULL(i32) { return 0; }
i32 diVertexAtText_NULL(i32, i32) { return 0; }
i32 diVertexAtOff_NULL() { return 0; }

namespace {
// While a buffer is bound to GL_ARRAY_BUFFER, GL reads the pointer argument as a byte offset into
// that buffer; this makes such an argument from a number.
const void* offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Sets all five attribute switches in one go, so no setting is left over from an earlier draw.
// Only the result of the last call is returned.
i32 attribs(int vertex, int normal, int texture, int curvature, int thickness) {
    QmGLAttribVertex(vertex);
    QmGLAttribNormal(normal);
    QmGLAttribTexture(texture);
    QmGLAttribCurvature(curvature);
    return QmGLAttribThickness(thickness);
}
}  // namespace

// Faces pass 1 for the vertex and normal attributes and 0 for the client states; the facet set-up
// below does the reverse.
i32 diVertexSetupFace_GL_30() {
    attribs(1, 1, 0, 0, 0);
    QmGLClientStateVertex(0);
    return QmGLClientStateNormal(0);
}

i32 diVertexSetupFacets_GL_30() {
    attribs(0, 0, 0, 0, 0);
    QmGLClientStateVertex(1);
    return QmGLClientStateNormal(1);
}

// Like the facet set-up, but with the normal client state at 0.
i32 diVertexSetupWire_GL_30() {
    attribs(0, 0, 0, 0, 0);
    QmGLClientStateVertex(1);
    return QmGLClientStateNormal(0);
}

i32 diVertexAtVert_GL_30(i32 stride) {
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offset(0));
    return 0;
}

i32 diVertexAtNorm_GL_30(i32 stride) {
    // The normal follows x y z, three floats of 4 bytes, hence offset 12.
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, offset(12));
    return 0;
}

i32 diVertexAtCurv_GL_30(i32 stride) {
    QmGLAttribTexture(0);
    QmGLAttribThickness(0);
    QmGLAttribCurvature(1);
    // Two floats at byte 24, behind position and normal (six floats). Texture and thickness are
    // switched off first, so curvature is the one extra attribute in use.
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, offset(24));
    return 0;
}

i32 diVertexAtText_GL_30(i32 stride, i32 n) {
    QmGLAttribCurvature(0);
    QmGLAttribThickness(0);
    QmGLAttribTexture(1);
    // The n texture components are read from byte 0, so the bound buffer must start with them and
    // not with the position.
    glVertexAttribPointer(2, n, GL_FLOAT, GL_FALSE, stride, offset(0));
    return 0;
}

i32 diVertexAtOff_GL_30() {
    QmGLAttribCurvature(0);
    QmGLAttribTexture(0);
    return QmGLAttribThickness(0);
}

// The fixed-function material from the face attributes in force.
i32 ddSetAt_Face() {
    const DspFaceVars& F = QmDispPubVars::get()->face;
    // Transparency 0.25 gives alpha 0.75. Diffuse and emission carry it, while the specular alpha
    // stays 1.
    const float a = 1.0f - F.transparency;
    const float diffuse[4] = {F.diffuse * F.front.r, F.diffuse * F.front.g, F.diffuse * F.front.b, a};
    const float emission[4] = {F.emission * F.front.r, F.emission * F.front.g, F.emission * F.front.b, a};
    const float specular[4] = {F.specular * F.specColor.r, F.specular * F.specColor.g,
                               F.specular * F.specColor.b, 1.0f};
    const float back[4] = {F.diffuse * F.back.r, F.diffuse * F.back.g, F.diffuse * F.back.b, a};
    QmGLFrontColorDiffuse(diffuse);
    QmGLFrontColorEmission(emission);
    QmGLFrontColorSpecular(specular);
    QmGLShiny(F.shininess);
    QmGLBackColorDiffuse(back);
    QmGLBackColorSpecular(specular);
    return 0;
}

i32 diMultiDrawArrays_ATI(u32 mode, const i32* firsts, const i32* counts, i32 n) {
    // One GL call for each range. Ranges with a zero or negative count are skipped, since GL
    // raises an error for a negative count.
    for (i32 i = 0; i < n; ++i)
        if (counts[i] > 0) glDrawArrays(mode, firsts[i], counts[i]);
    return 0;
}

i32 diMultiDrawArrays_GL(u32 mode, const i32* firsts, const i32* counts, i32 n) {
    glMultiDrawArrays(mode, firsts, counts, n);
    return 0;
}
