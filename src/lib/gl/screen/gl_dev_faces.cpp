// Screen entries for shaded faces: facet sets, face tessellations and face strips, from
// vertex buffers when the GL level allows, in immediate mode otherwise.
#include <epoxy/gl.h>

#include <cmath>

#include "core/util/counts.h"
#include "disp/QmDispVars.h"
#include "disp/glscreen.h"
#include "disp/matrix.h"
#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "disp/vbo.h"
#include "gl/color_pick_state.h"
#include "gl/screen/gl_attrib_feed.h"
#include "gl/screen/gl_dev_vbo.h"
#include "gl/screen/gl_dev_face.h"
#include "norx_core.h"
#include "norx_gl.h"

namespace {

constexpr i32 kChunk = 144;  // indices between escape checks: 48 triangles

// The pass presets light no face through the fixed-function pipeline from GL level 20 on:
// an immediate face entry that finds no shader on draws under the Face kind, switched on for
// the entry and off after it. Faces with colours or texture coordinates of their own keep the
// fixed-function path, which shows those, and so do faces of a colour-ID pick pass.
class FaceShaderScope {
public:
    explicit FaceShaderScope(bool material = true)
        : own_(material && LgDisplayLevel >= 20 && !LgDspShdrActiveId && !diColorPickRunning()) {
        if (own_) diShdrOn(PkDi::LeShaderType::Face);
        gDiGLShaderAttribs = LgDisplayLevel > 20 && LgDspShdrActiveId;
    }
    ~FaceShaderScope() {
        if (own_) diShdrOff();
        gDiGLShaderAttribs = false;
    }
    FaceShaderScope(const FaceShaderScope&) = delete;
    FaceShaderScope& operator=(const FaceShaderScope&) = delete;

private:
    bool own_;
};

// How each vertex of a face record is sent.
enum class VertexForm { Plain, Colour, Normal, ColourNormal, TexAbs1, TexAbs2, Tex1, Tex2, NormalTex3 };

struct FaceData {
    const float* vf = nullptr;
    const double* vd = nullptr;
    const float* nf = nullptr;
    const double* nd = nullptr;
    const float* cf = nullptr;
    const double* cd = nullptr;
    const float* tex = nullptr;
    VertexForm form = VertexForm::Plain;
    bool flat = false;   // flat normals are computed per triangle
};

FaceData faceData(const DtriSet* r, bool strips) {
    FaceData d;
    const bool isFloat = r->kind == 1;
    if (isFloat) {
        d.vf = static_cast<const float*>(r->verts);
        d.nf = static_cast<const float*>(r->normals);
        d.cf = static_cast<const float*>(r->colors);
    } else {
        d.vd = static_cast<const double*>(r->verts);
        d.nd = static_cast<const double*>(r->normals);
        d.cd = static_cast<const double*>(r->colors);
    }
    const bool normals = r->normals != nullptr, colours = r->colors != nullptr;
    const int tk = r->texKind;
    if (isFloat && tk != 0 && r->texCoords) {
        d.tex = r->texCoords;
        d.form = tk == -2 ? VertexForm::TexAbs2
               : tk == -1 ? VertexForm::TexAbs1
               : tk == 1  ? VertexForm::Tex1
               : tk == 2  ? VertexForm::Tex2
                          : VertexForm::Plain;
        if (d.form != VertexForm::Plain) {
            d.flat = false;
            return d;
        }
    }
    if (strips && isFloat && (tk == 1 || tk == 2) && !r->texCoords) {
        // The normal serves as a 3D texture coordinate.
        d.form = VertexForm::NormalTex3;
        d.flat = !normals;
        return d;
    }
    // No usable texture coordinates: drawn untextured.
    d.form = colours ? (normals ? VertexForm::ColourNormal : VertexForm::Colour)
                     : (normals ? VertexForm::Normal : VertexForm::Plain);
    d.flat = !normals && !colours;
    return d;
}

inline void sendVertex(const FaceData& d, u32 index) {
    // Offsets in size_t: three times a 32-bit index need not fit in 32 bits.
    const size_t i = index, i3 = 3 * i;
    switch (d.form) {
    case VertexForm::Plain:
        break;
    case VertexForm::Colour:
    case VertexForm::ColourNormal:
        if (d.cf) QmGLColor(d.cf[i3], d.cf[i3 + 1], d.cf[i3 + 2]);
        else QmGLColor(static_cast<float>(d.cd[i3]), static_cast<float>(d.cd[i3 + 1]),
                       static_cast<float>(d.cd[i3 + 2]));
        if (d.form == VertexForm::ColourNormal) {
            if (d.nf) diGLNormal(d.nf + i3);
            else diGLNormal(d.nd + i3);
        }
        break;
    case VertexForm::Normal:
        if (d.nf) diGLNormal(d.nf + i3);
        else diGLNormal(d.nd + i3);
        break;
    case VertexForm::TexAbs1:
        diGLTexCoord1(std::fabs(d.tex[i]));
        if (d.nf) diGLNormal(d.nf + i3);
        break;
    case VertexForm::TexAbs2:
        diGLTexCoord2(std::fabs(d.tex[2 * i]), std::fabs(d.tex[2 * i + 1]));
        if (d.nf) diGLNormal(d.nf + i3);
        break;
    case VertexForm::Tex1:
        diGLTexCoord1(d.tex[i]);
        if (d.nf) diGLNormal(d.nf + i3);
        break;
    case VertexForm::Tex2:
        diGLTexCoord2(d.tex[2 * i], d.tex[2 * i + 1]);
        if (d.nf) diGLNormal(d.nf + i3);
        break;
    case VertexForm::NormalTex3:
        if (d.nf) {
            diGLTexCoord3(d.nf + i3);
            diGLNormal(d.nf + i3);
        }
        break;
    }
    if (d.vf) glVertex3fv(d.vf + i3);
    else glVertex3dv(d.vd + i3);
}

// The normal of the triangle (a, b, p), sent unless the triangle is degenerate; with tex3 it
// is the texture coordinate as well.
void flatNormal(const FaceData& d, u32 a, u32 b, u32 p, bool tex3) {
    const size_t a3 = 3 * size_t(a), b3 = 3 * size_t(b), p3 = 3 * size_t(p);
    double e1[3], e2[3];
    if (d.vf) {
        for (int k = 0; k < 3; ++k) {
            e1[k] = d.vf[b3 + k] - d.vf[a3 + k];
            e2[k] = d.vf[p3 + k] - d.vf[a3 + k];
        }
    } else {
        for (int k = 0; k < 3; ++k) {
            e1[k] = d.vd[b3 + k] - d.vd[a3 + k];
            e2[k] = d.vd[p3 + k] - d.vd[a3 + k];
        }
    }
    double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
    if (diV3Normalize(n) != 0) return;
    diGLNormal(n);
    if (tex3) diGLTexCoord3(n);
}

bool materialOnly(const FaceData& d) { return d.form == VertexForm::Plain || d.form == VertexForm::Normal; }

// A face buffer keeps positions, normals, curvatures and texture coordinates and is drawn
// under an entity shader. What the immediate path shows through the fixed-function pipeline
// (per-vertex colours, and texture coordinates while no entity shader is on) a buffer cannot
// show: such records stay immediate, so that both paths give the same pixels.
bool bufferShows(const DtriSet* rec, bool strips) {
    if (rec->colors) return false;
    const FaceData d = faceData(rec, strips);
    return materialOnly(d) || (LgDspShdrActiveId && d.form != VertexForm::NormalTex3);
}

}  // namespace

i32 diGLDevFacetSet3(i32 count, const Dfacet* facets) {
    FaceShaderScope shader;
    glBegin(GL_TRIANGLES);
    for (i32 i = 0; i < count; ++i)
        for (int v = 0; v < 3; ++v) {
            diGLNormal(facets[i].v[v] + 3);
            glVertex3fv(facets[i].v[v]);
        }
    glEnd();
    return 0;
}

i32 diGLTriSetImm(const DtriSet* rec) {
    const FaceData d = faceData(rec, false);
    FaceShaderScope shader(materialOnly(d));
    const int64_t total = dspItems(rec->count, 3);
    glBegin(GL_TRIANGLES);
    for (int64_t start = 0; start < total; start += kChunk) {
        const int64_t end = total - start < kChunk ? total : start + kChunk;
        for (int64_t i = start; i < end; i += 3) {
            const u32* t = rec->index + i;
            // A triangle naming a vertex the record does not have is left out.
            if (!dspTriangleIn(rec->vertCount, t[0], t[1], t[2])) continue;
            if (d.flat) flatNormal(d, t[0], t[1], t[2], false);
            sendVertex(d, t[0]);
            sendVertex(d, t[1]);
            sendVertex(d, t[2]);
        }
        LuEscCheck();
        if (LgEscapeFlag) break;
    }
    glEnd();
    return 0;
}

namespace {

// A run that names a vertex the record does not have: its triangles one by one, in the run's
// winding, without those that name such a vertex; flat normals per triangle.
void runAsTriangles(const FaceData& d, const u32* ix, i32 m, bool fan, i32 vertCount, bool tex3) {
    glBegin(GL_TRIANGLES);
    dspEachRunTriangle(ix, m, fan, [&](const u32 t[3]) {
        if (!dspTriangleIn(vertCount, t[0], t[1], t[2])) return true;
        if (d.flat) flatNormal(d, t[0], t[1], t[2], tex3);
        for (i32 v = 0; v < 3; ++v) sendVertex(d, t[v]);
        return true;
    });
    glEnd();
}

}  // namespace

i32 diGLTriStripImm(const DtriStrip* rec) {
    const FaceData d = faceData(rec, true);
    FaceShaderScope shader(materialOnly(d));
    const bool tex3 = d.form == VertexForm::NormalTex3;
    const u32* p = rec->index;
    for (i32 s = 0; s < rec->count; ++s) {
        const i32 c = static_cast<i32>(*p++);
        const bool fan = c <= 0;
        i32 m = 0;
        if (!dspStripLength(c, &m)) break;
        const u32* ix = p;
        p += m;
        if (!dspRunIn(rec->vertCount, ix, m)) {
            runAsTriangles(d, ix, m, fan, rec->vertCount, tex3);
            continue;
        }
        glBegin(fan ? GL_TRIANGLE_FAN : GL_TRIANGLE_STRIP);
        if (!d.flat) {
            for (i32 k = 0; k < m; ++k) sendVertex(d, ix[k]);
        } else if (m > 0) {
            u32 a = ix[0], b = m > 1 ? ix[1] : ix[0];
            if (m > 2) flatNormal(d, a, b, ix[2], tex3);
            sendVertex(d, ix[0]);
            if (m > 1) sendVertex(d, ix[1]);
            for (i32 k = 2; k < m; ++k) {
                const u32 v = ix[k];
                flatNormal(d, a, b, v, tex3);
                sendVertex(d, v);
                // Keep every normal in the orientation of its own triangle.
                if (fan) b = v;
                else if (k % 2 == 0) a = v;
                else b = v;
            }
        }
        glEnd();
    }
    return 0;
}

i32 diGLDevTriSet3(i32, i32 id, const DtriSet* rec) {
    if (rec->normals && bufferShows(rec, false) && diGLDevFaceBuffer(id, rec, true)) return 0;
    return diGLTriSetImm(rec);
}

i32 diGLDevTriStrip3(i32, i32 id, const DtriStrip* rec) {
    if (bufferShows(rec, true) && diGLDevFaceBuffer(id, rec, false)) return 0;
    return diGLTriStripImm(rec);
}

namespace {
inline void vertexAt(const float* v, u32 i) { glVertex3fv(v + 3 * size_t(i)); }
inline void vertexAt(const double* v, u32 i) { glVertex3dv(v + 3 * size_t(i)); }

template <class T>
void wireStrips(i32 count, const u32* p, const T* v) {
    for (i32 s = 0; s < count; ++s) {
        const i32 c = static_cast<i32>(*p++);
        const u32* ix = p;
        if (c > 0) {
            // One line strip over the outline and every inner edge.
            glBegin(GL_LINE_STRIP);
            if (c > 1) vertexAt(v, ix[1]);
            for (i32 k = 0; k < c; k += 2) vertexAt(v, ix[k]);
            for (i32 k = (c - 1) % 2 ? c - 1 : c - 2; k >= 1; k -= 2) vertexAt(v, ix[k]);
            for (i32 k = 2; k <= c - 2; ++k) vertexAt(v, ix[k]);
            glEnd();
            p += c;
        } else if (c < 0) {
            // A fan: its outline, then the spokes inside it.
            i32 m = 0;
            if (!dspStripLength(c, &m)) return;
            glBegin(GL_LINE_STRIP);
            for (i32 k = 0; k < m; ++k) vertexAt(v, ix[k]);
            if (m > 2) vertexAt(v, ix[0]);
            glEnd();
            glBegin(GL_LINES);
            for (i32 k = 2; k < m - 1; ++k) {
                vertexAt(v, ix[0]);
                vertexAt(v, ix[k]);
            }
            glEnd();
            p += m;
        }
    }
}
}  // namespace

i32 diGLDevTriStripWire3(u8 kind, i32 count, const u32* index, const void* verts) {
    const i32 code = QmDispPubVars::get()->pass.passCode;
    if (code == kPassFaceSilhouettes || code == kPassFaceSilhouettesHidden) return 0;
    if (kind == 1) wireStrips(count, index, static_cast<const float*>(verts));
    else wireStrips(count, index, static_cast<const double*>(verts));
    return 0;
}
