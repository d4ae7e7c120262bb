// Shaded edges of the screen.
#include <epoxy/gl.h>

#include "disp/QmDispVars.h"
#include "disp/glscreen.h"
#include "disp/shaders.h"
#include "disp/gllevel.h"
#include "disp/vbo.h"
#include "gl/screen/gl_attrib_feed.h"
#include "gl/screen/gl_dev_face.h"

namespace {
// Draws one edge as a line strip, from a vertex buffer if possible and vertex by vertex otherwise.
// diGLDevTriEdge3 tries the buffer and falls back to diGLTriEdgeImm, which sets up the section
// shader when needed and lets sendEdge walk the indices in float or double.
template <class T>
void sendEdge(const DtriEdgeRec* r, const T* v, const T* n) {
    for (i32 k = 0; k < r->count; ++k) {
        // Reversed, a count of 4 reads index 3, 2, 1, 0.
        const size_t i = r->index[r->reverse ? r->count - 1 - k : k];
        // The normal goes first because glVertex takes the normal current at that moment.
        if (n) {
            diGLNormal(n + 3 * i);
        }
        if constexpr (sizeof(T) == sizeof(float)) glVertex3fv(v + 3 * i);
        else glVertex3dv(v + 3 * i);
    }
}
}  // namespace

i32 diGLTriEdgeImm(const DtriEdgeRec* rec) {
    QmDispPubVars* pub = QmDispPubVars::get();
    const bool section = pub->dyn.isEnabled();
    if (section) {
        diShaderOn(PkDi::Edge);
        diShdrSetUniform("qmuDspSectClpdMode", pub->screen.sectClipMode);
    }
    glBegin(GL_LINE_STRIP);
    if (rec->kind == 1)
        sendEdge(rec, static_cast<const float*>(rec->verts), static_cast<const float*>(rec->normals));
    else
        sendEdge(rec, static_cast<const double*>(rec->verts), static_cast<const double*>(rec->normals));
    glEnd();
    // Tests the value saved at the start, so on and off stay paired.
    if (section) diShaderOff();
    return 0;
}

i32 diGLDevTriEdge3(i32 id, const DtriEdgeRec* rec) {
    // Needs a positive id; a nonzero result from the buffer call leads to immediate drawing.
    if (LgVBODisp && id > 0 && diVBOShEdge_Create("", id, rec) == 0) return 0;
    return diGLTriEdgeImm(rec);
}
