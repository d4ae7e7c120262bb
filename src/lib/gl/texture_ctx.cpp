// Texture contexts: a list of records keyed by an id, one of them current. Each holds the
// contour-band texture and the decals of one rendering context.
#include "disp/texture.h"

#include <epoxy/gl.h>
#include <strings.h>

#include <cmath>
#include <cstring>
#include <new>

#include "core/disp_err.h"
#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "disp/glcontext.h"
#include "gl/texture_ctx.h"
#include "norx_core.h"
#include "norx_gl.h"
#include "platform/platform.h"

// Keeps, for each rendering context, the GL names of its decal textures and of one striped contour
// texture, and binds them together with their fixed-function state. diTxtrCtxSet picks the current
// record, on which the decal and contour calls then work. The enable calls find or build a
// texture, bind it and note it in gl.boundTex; diTxtrDisable then switches off what gContourOn and
// gDecalState say is on. Pixel buffers are shared by all records, but a texture name is deleted
// only while the rendering context it came from is current.
i32 LgIgnoreTxtrError = 0;

namespace {

constexpr i32 kContourMax = 1024;
constexpr i32 kDecalGrow = 10;
constexpr u32 kNoEchoTexture = 0xffffffffu;

// The decals lie in one contiguous array, so growth or a deletion moves them. Pointers into it,
// here current and outside this record gl.decal, have to be corrected whenever that happens.
struct TxtrCtx {
    u32 id;
    TxtrCtx* next;
    DimageRec* decals;
    DimageRec* current;
    DimageRec echo;
    i32 notRect;
    // -1 means no contour texture yet; the tests for a missing one compare with -1, not with 0.
    i32 contourTex;
    i32 count;
    i32 capacity;
    uint64_t glSerial;   // the rendering context that owns the GL names, 0 none yet
};

// Describes the pattern that gContourPix holds, with the widths after scaling and clamping.
// Requested widths are at least 1 by then, so the initial zeros match no request and the first one
// builds the pixels.
struct ContourCache {
    i32 mode = 0, w1 = 0, w2 = 0;
    _Dcolor c1{0, 0, 0}, c2{255, 255, 255};
};

TxtrCtx* gHead = nullptr;
TxtrCtx* gCurrent = nullptr;
ContourCache gContour;
u8* gContourPix = nullptr;
u8* gSpare = nullptr;      // one pixel buffer lent to every decal load
i32 gSpareCap = 0;
bool gContourOn = false;
i32 gDecalState = 0;       // 0 none, +-1 one-dimensional, 2 LgGLTextureType, -2 GL_TEXTURE_2D
int gContourBuilds = 0, gContourUploads = 0;

const GLint kEnvModes[6] = {GL_DECAL, GL_BLEND, GL_DECAL, GL_MODULATE, GL_REPLACE, GL_ADD};

GLint envMode(i32 index) { return index >= 0 && index < 6 ? kEnvModes[index] : GL_MODULATE; }

// GL names of a context may be touched only while its own rendering context is current.
bool ownsGL(const TxtrCtx* c) { return c->glSerial != 0 && c->glSerial == PfCurrentContextSerial(); }

// A record made while no rendering context was current has serial 0; it is bound to a context when
// its first texture name is generated.
void claimGL(TxtrCtx* c) {
    if (c->glSerial == 0) c->glSerial = PfCurrentContextSerial();
}

// A name whose context is not current is left alone, because the same number may denote a
// different texture in the context that is current.
void dropTexture(const TxtrCtx* c, GLuint name) {
    if (name != 0 && ownsGL(c)) glDeleteTextures(1, &name);
}

// Clears old errors so that the check after an upload sees only that upload's error. The limit of
// 16 ends the loop when glGetError keeps reporting, as it can without a current context.
void drainGLErrors() {
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

// Type 1 is one-dimensional whatever the flag says; the flag matters only for the other types,
// where it chooses plain GL_TEXTURE_2D over LgGLTextureType.
GLenum decalTarget(i32 type, i32 targetFlag) {
    if (type == 1) return GL_TEXTURE_1D;
    return targetFlag ? GL_TEXTURE_2D : static_cast<GLenum>(LgGLTextureType);
}

void targetEnable(GLenum target, bool on) {
    if (target == GL_TEXTURE_2D) QmGLTexture2D(on ? 1 : 0);
    else if (on) glEnable(target);
    else glDisable(target);
}

// Resets the stored names even where dropTexture skipped the GL call, so no stale name survives.
// The records themselves stay. With boundTex at -1, the next contour enable sends its parameters
// again.
void deleteTextures(TxtrCtx* c) {
    for (i32 i = 0; i < c->count; ++i) {
        dropTexture(c, c->decals[i].texture);
        c->decals[i].texture = 0;
    }
    if (c->echo.texture != kNoEchoTexture) {
        dropTexture(c, c->echo.texture);
        c->echo.texture = 0;
    }
    if (c->contourTex != -1) dropTexture(c, static_cast<GLuint>(c->contourTex));
    c->contourTex = -1;
    QmDispPubVars::get()->analz.contourTex = 0;
    QmDispPriVars::get()->gl.boundTex = -1;
}

// Frees memory only. The GL names must be gone before this, through deleteTextures, and the caller
// has to take the record out of the list.
void freeRecords(TxtrCtx* c) {
    LuMemFree(&c->decals);
    LuMemFree(&c->echo.pixels);
    delete c;
}

// Puts the record at the head of the list without looking for an equal id, so of two records with
// one id the newer is found first. It does not become current here.
TxtrCtx* newContext(u32 id) {
    TxtrCtx* c = new (std::nothrow) TxtrCtx{};
    if (!c) return nullptr;
    c->id = id;
    c->next = gHead;
    c->echo.texture = kNoEchoTexture;
    c->notRect = LgGLRectTexture == 0 ? 1 : 0;
    c->contourTex = -1;
    c->glSerial = PfCurrentContextSerial();
    gHead = c;
    return c;
}

// A pointer into the decal array after record k left it: it follows its record, and
// becomes none when it named that one.
DimageRec* follow(DimageRec* p, const TxtrCtx* c, i32 k) {
    // The caller has already lowered count, so the + 1 still takes in the former last slot. With k
    // = 1, a pointer to record 3 moves to 2, one to record 0 stays and one to record 1 becomes
    // null. Pointers outside the array, such as one to the echo record, come back unchanged.
    if (!p || p < c->decals || p >= c->decals + c->count + 1) return p;
    const i32 at = static_cast<i32>(p - c->decals);
    if (at == k) return nullptr;
    return at > k ? p - 1 : p;
}

bool sameColour(const DimageRec& r, const u8* tc) {
    if (!tc) return r.transFlag == 0;
    return r.transFlag != 0 && std::memcmp(r.transColor, tc, 3) == 0;
}

// The identity of a decal: name without regard to case, kind, target, transparent colour and
// opacity within 1e-6. The environment mode and the filter are not part of it, so a request that
// differs only in these finds the same record.
bool matches(const DimageRec& r, u8 kind, i32 target, float opacity, const u8* tc, const char* name) {
    return strncasecmp(r.name, name, sizeof r.name - 1) == 0 && r.kind == kind && sameColour(r, tc) &&
           std::fabs(double(r.opacity) - double(opacity)) < 1e-6 && r.target == target;
}

u8 kindOf(i32 type) { return type == 1 ? 2 : 3; }

// Looks a decal up by its identity in the current context.
DimageRec* diTxtrDecalFind(i32 type, i32 target, float opacity, const u8* tc, const char* name) {
    if (!gCurrent || !name) return nullptr;
    const u8 kind = kindOf(type);
    for (i32 i = 0; i < gCurrent->count; ++i)
        if (matches(gCurrent->decals[i], kind, target, opacity, tc, name)) return &gCurrent->decals[i];
    return nullptr;
}

// Appends a zeroed record to the current context, growing the array by ten; the current
// decal and the host's decal pointer move with their records.
DimageRec* diTxtrDecalAdd() {
    // Needs a current context. The new record counts at once, so a caller that fails to fill it
    // must lower count again.
    TxtrCtx* c = gCurrent;
    if (c->count == c->capacity) {
        DimageRec*& host = QmDispPriVars::get()->gl.decal;
        // The positions are taken as indices before the resize, since the block may move and the
        // old addresses then mean nothing.
        const bool hostIn = host && host >= c->decals && host < c->decals + c->count;
        const i32 hostAt = hostIn ? static_cast<i32>(host - c->decals) : -1;
        const bool curIn = c->current && c->current >= c->decals && c->current < c->decals + c->count;
        const i32 curAt = curIn ? static_cast<i32>(c->current - c->decals) : -1;
        DimageRec* grown = c->decals;
        // The resize gets a local pointer, so decals, count and capacity change only after it
        // succeeded.
        if (LuMemResize(sizeof(DimageRec) * size_t(c->capacity + kDecalGrow), &grown) != 0) return nullptr;
        c->decals = grown;
        c->capacity += kDecalGrow;
        if (hostIn) host = c->decals + hostAt;
        if (curIn) c->current = c->decals + curAt;
    }
    DimageRec* r = &c->decals[c->count++];
    std::memset(r, 0, sizeof *r);
    return r;
}

void diTxtrDecalInit(DimageRec* r, i32 type, i32 mode, i32 target, float opacity, const u8* tc, const char* name) {
    r->kind = kindOf(type);
    r->mode = mode;
    r->opacity = opacity;
    r->transFlag = tc ? 1 : 0;
    if (tc) std::memcpy(r->transColor, tc, 3);
    else r->transColor[0] = r->transColor[1] = 255;
    r->target = target;
    r->notRect = LgGLRectTexture == 0 ? 1 : 0;
    // A long name is cut to the field size; matches compares no more than that many characters, so
    // the full name still finds its record.
    std::snprintf(r->name, sizeof r->name, "%s", name);
    r->texture = 0;
    r->loaded = 0;
    r->pixels = nullptr;
    r->capacity = 0;
}

// Uploads r->pixels, so the image has to be loaded first, and needs a current record for claimGL.
// A record that already has a name keeps it and gets new filters and pixels.
void diTxtrTexCreate(i32 linear, i32 type, DimageRec* r) {
    const bool fresh = r->texture == 0;
    if (fresh) {
        GLuint name = 0;
        glGenTextures(1, &name);
        r->texture = name;
        claimGL(gCurrent);
    }
    const GLenum target = decalTarget(type, r->target);
    glBindTexture(target, r->texture);
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
    // Wrap mode and border colour are stored in the texture object, so setting them once is
    // enough. Only plain 2D targets and 1D decals with the flag repeat; rectangle textures do not
    // allow GL_REPEAT.
    if (fresh) {
        const GLint wrap = r->target ? GL_REPEAT : LgGLClampMethod;
        glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
        if (type != 1) glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
        const GLfloat border[4] = {0, 0, 0, 0};
        glTexParameterfv(target, GL_TEXTURE_BORDER_COLOR, border);
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, envMode(r->mode));
    drainGLErrors();
    if (type == 1)
        glTexImage1D(GL_TEXTURE_1D, 0, 3, r->texWidth, 0, static_cast<GLenum>(r->format),
                     static_cast<GLenum>(r->type), r->pixels);
    else
        glTexImage2D(target, 0, GL_RGBA8, r->texWidth, r->texHeight, 0, static_cast<GLenum>(r->format),
                     static_cast<GLenum>(r->type), r->pixels);
    if (glGetError() == GL_NO_ERROR) {
        if (LgDisplayLevel < 20) targetEnable(target, true);
    } else {
        dspErr(200);
    }
}

// Acts on the texture bound at the moment. The sphere map derives the coordinates from the normals
// and the view direction, so the stripes slide over the surface as it turns. Coordinate generation
// and environment mode are context state, not texture state, and are therefore sent again after
// another texture was in use.
void contourParams() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void contourTaken(GLuint name) {
    QmDispPubVars::get()->analz.contourTex = static_cast<i32>(name);
    QmDispPriVars* pri = QmDispPriVars::get();
    pri->gl.boundTex = static_cast<i32>(name);
    pri->gl.texMode = GL_MODULATE;
}

inline void put(u8* p, _Dcolor c) {
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

// One row of the column pattern: w1 pixels of c1, w2 of c2, from pixel 0.
void columnRow(u8* row, i32 s, i32 w1, i32 w2, _Dcolor c1, _Dcolor c2) {
    // With w1 = 3 and w2 = 2, pixels 0 to 2 get c1, 3 and 4 get c2, and pixel 5 starts over with
    // c1. The last period is cut off where s is not a multiple of w1 + w2.
    for (i32 x = 0; x < s; ++x) put(row + 3 * x, x % (w1 + w2) < w1 ? c1 : c2);
}

// Mode 2 gives columns, mode 1 gives rows, and any other mode a grid of c1 lines around blocks of
// c2. For w1 = 3 and w2 = 2 the grid has rows 0 to 2 wholly in c1, while rows 3 and 4 show c2 at
// columns 3 and 4. The sum w1 + w2 must not be zero, as it is a divisor.
void buildContour(i32 s, i32 mode, i32 w1, i32 w2, _Dcolor c1, _Dcolor c2) {
    const size_t stride = size_t(s) * 3;
    const i32 p = w1 + w2;
    if (mode == 2) {
        columnRow(gContourPix, s, w1, w2, c1, c2);
        for (i32 y = 1; y < s; ++y) std::memcpy(gContourPix + y * stride, gContourPix, stride);
        return;
    }
    for (i32 y = 0; y < s; ++y) {
        u8* row = gContourPix + y * stride;
        if (y % p < w1) {
            for (i32 x = 0; x < s; ++x) put(row + 3 * x, c1);
        } else if (mode == 1) {
            for (i32 x = 0; x < s; ++x) put(row + 3 * x, c2);
        } else {
            columnRow(row, s, w1, w2, c1, c2);
        }
    }
}

bool sameColor(_Dcolor a, _Dcolor b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

i32 diTxtrCtxNew(u32 id) { return newContext(id) ? 0 : 1; }

// Returns 1 when the id is unknown and create is 0, or when memory runs out; the current record
// then stays as it was. It selects only the record and does not switch the rendering context.
i32 diTxtrCtxSet(u32 id, i32 create) {
    for (TxtrCtx* c = gHead; c; c = c->next)
        if (c->id == id) {
            gCurrent = c;
            return 0;
        }
    if (!create) return 1;
    TxtrCtx* c = newContext(id);
    if (!c) return 1;
    gCurrent = c;
    return 0;
}

i32 diTxtrCtxDel(u32 id) {
    // Walking the links rather than the records lets the head be removed like any other entry.
    // Only the first record with the id goes, and an unknown id also returns 0.
    for (TxtrCtx** link = &gHead; *link; link = &(*link)->next) {
        TxtrCtx* c = *link;
        if (c->id != id) continue;
        *link = c->next;
        if (gCurrent == c) gCurrent = nullptr;
        deleteTextures(c);
        freeRecords(c);
        return 0;
    }
    return 0;
}

// With free at 0 the records, their decal arrays and the current record stay for reuse, emptied of
// textures. Otherwise the list and the shared buffers go too.
i32 diTxtrCtxDelAll(i32 free) {
    for (TxtrCtx* c = gHead; c; c = c->next) {
        deleteTextures(c);
        if (!free) {
            c->count = 0;
            c->current = nullptr;
        }
    }
    if (free) {
        while (gHead) {
            TxtrCtx* n = gHead->next;
            freeRecords(gHead);
            gHead = n;
        }
        gCurrent = nullptr;
        LuMemFree(&gContourPix);
        LuMemFree(&gSpare);
        gSpareCap = 0;
        // Has to go together with the pixel buffer: a remembered pattern would match the next
        // equal request, and a new buffer would be uploaded without being built.
        gContour = ContourCache{};
        gContourOn = false;
        gDecalState = 0;
    }
    return 0;
}

// Returns 0 on success, 1 without a record, memory or usable size, and the GL error code when the
// upload fails. The pixels are rebuilt only when the pattern changes, but uploaded on each
// successful pass through here.
i32 diTxtrContourCreate(i32 mode, i32 w1, i32 w2, _Dcolor c1, _Dcolor c2) {
    if (!gCurrent) return 1;
    if (!gContourPix && LuMemAlloc(size_t(kContourMax) * kContourMax * 3, &gContourPix) != 0) return 1;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    int64_t s = kContourMax;
    // The widths are given for 1024 pixels and shrink with the texture. At a limit of 512, widths
    // 40 and 60 become 20 and 30. A reported size of 0 ends in the return below.
    if (static_cast<u32>(maxSize) < static_cast<u32>(kContourMax)) {
        s = maxSize;
        w1 = static_cast<i32>(int64_t(w1) * s / kContourMax);
        w2 = static_cast<i32>(int64_t(w2) * s / kContourMax);
    }
    if (s < 1) return 1;
    auto clampWidth = [s](i32 w) { return static_cast<i32>(w < 1 ? 1 : w > s ? s : w); };
    w1 = clampWidth(w1);
    w2 = clampWidth(w2);
    // Both stripes must fit into the texture once, so they shrink in proportion. At s = 1024,
    // widths 1024 and 512 add up to 1536 and become 682 and 341.
    if (int64_t(w1) + w2 > s) {
        const int64_t sum = int64_t(w1) + w2;
        w1 = clampWidth(static_cast<i32>(int64_t(w1) * s / sum));
        w2 = clampWidth(static_cast<i32>(int64_t(w2) * s / sum));
    }
    const i32 S = static_cast<i32>(s);
    ContourCache& k = gContour;
    if (k.mode != mode || k.w1 != w1 || k.w2 != w2 || !sameColor(k.c1, c1) || !sameColor(k.c2, c2)) {
        k = ContourCache{mode, w1, w2, c1, c2};
        buildContour(S, mode, w1, w2, c1, c2);
        ++gContourBuilds;
    }

    // Rows are packed at three bytes per pixel, which the default alignment of four would misread
    // for sizes such as 2. The old value is restored before the error check can return.
    const int oldAlign = QmGLPixelStoreUnpack(1);
    const bool fresh = gCurrent->contourTex == -1;
    if (fresh) {
        GLuint name = 0;
        glGenTextures(1, &name);
        gCurrent->contourTex = static_cast<i32>(name);
        claimGL(gCurrent);
    }
    const GLuint name = static_cast<GLuint>(gCurrent->contourTex);
    glBindTexture(GL_TEXTURE_2D, name);
    if (fresh || QmDispPriVars::get()->gl.boundTex != gCurrent->contourTex) contourParams();
    drainGLErrors();
    // The first upload creates the storage; later ones replace its pixels in place.
    if (fresh) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, S, S, 0, GL_RGB, GL_UNSIGNED_BYTE, gContourPix);
    else glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, S, S, GL_RGB, GL_UNSIGNED_BYTE, gContourPix);
    ++gContourUploads;
    const GLenum err = glGetError();
    QmGLPixelStoreUnpack(oldAlign);
    if (err != GL_NO_ERROR) {
        dspErr(200);
        return static_cast<i32>(err);
    }
    contourTaken(name);
    return 0;
}

// The identity matrix comes first because diTxtrMatSet may have left a decal's scaling in the
// texture matrix, which would also distort the generated coordinates.
i32 diTxtrContourEnable() {
    if (!gCurrent) return 1;
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    if (gCurrent->contourTex == -1) {
        const DspAnalzVars& a = QmDispPubVars::get()->analz;
        // A stripe count below 1 counts as one stripe.
        const double p = 1024.0 / (a.LgAnalZNum < 1 ? 1 : a.LgAnalZNum);
        // The width is a percentage of one stripe period. Eight stripes give p = 128, and a width
        // of 25 then makes w1 = 32 and w2 = 96.
        const i32 w1 = static_cast<i32>(a.LgAnalZWidth / 100.0 * p);
        const i32 w2 = static_cast<i32>(p - w1);
        if (diTxtrContourCreate(a.LgAnalZDir, w1, w2, diAnalzColor(a.LgAnalzZClr), _Dcolor{255, 255, 255}) != 0)
            return 1;
    } else {
        if (gContourOn) return 0;
        const GLuint name = static_cast<GLuint>(gCurrent->contourTex);
        glBindTexture(GL_TEXTURE_2D, name);
        if (QmDispPriVars::get()->gl.boundTex != gCurrent->contourTex) {
            contourParams();
            contourTaken(name);
        }
    }
    if (LgDisplayLevel < 20) {
        QmGLTextureGenS(1);
        QmGLTextureGenT(1);
        QmGLTexture2D(1);
    }
    gContourOn = true;
    return 0;
}

// Switches off only what the two state variables record, so a call with nothing on changes no
// enables. The binding and boundTex stay, so enabling the same contour texture again can skip its
// parameters.
void diTxtrDisable() {
    const bool fixed = LgDisplayLevel < 20;
    if (gContourOn) {
        if (fixed) {
            QmGLTextureGenS(0);
            QmGLTextureGenT(0);
            QmGLTexture2D(0);
        }
        gContourOn = false;
    }
    switch (gDecalState) {
    case 1:
    case -1:
        if (fixed) targetEnable(GL_TEXTURE_1D, false);
        gDecalState = 0;
        break;
    case 2:
        if (fixed) targetEnable(static_cast<GLenum>(LgGLTextureType), false);
        gDecalState = 0;
        break;
    case -2:
        if (fixed) targetEnable(GL_TEXTURE_2D, false);
        gDecalState = 0;
        break;
    default:
        break;
    }
    if (LgIgnoreTxtrError) glGetError();
    glMatrixMode(GL_MODELVIEW);
}

// Tries the current decal, then the whole array, and loads the image only when both miss. On
// success the decal is bound and current; a failed load returns 1 and leaves no current decal,
// since the search has already cleared it.
i32 diTxtrDecalEnable(i32 type, i32 mode, i32 linear, i32 target, float opacity, const u8* tc, const char* name,
                      DimageRec** out) {
    const u8 kind = kindOf(type);
    if (!gCurrent || !name) return 1;
    TxtrCtx* c = gCurrent;
    if (!c->current || !matches(*c->current, kind, target, opacity, tc, name))
        c->current = diTxtrDecalFind(type, target, opacity, tc, name);
    if (!c->current) {
        DimageRec* r = diTxtrDecalAdd();
        if (!r) return 1;
        diTxtrDecalInit(r, type, mode, target, opacity, tc, name);
        // The record borrows the shared buffer for the load, so successive decals need not
        // allocate their own.
        r->pixels = gSpare;
        r->capacity = gSpareCap;
        const i32 loaded = diImageLoad(1, r);
        if (loaded == 0) diTxtrTexCreate(linear, type, r);
        else if (loaded != 2) dspErr(201);
        // The load may have changed the buffer or its size, so both are taken back, after a
        // failure too. The record must not keep the pointer, because the next load uses the same
        // memory.
        gSpare = r->pixels;
        gSpareCap = r->capacity;
        r->pixels = nullptr;
        r->capacity = 0;
        r->loaded = 0;
        if (loaded != 0) {
            // The failed record is the last one, so lowering count removes it without moving
            // others.
            --c->count;
            r->name[0] = '\0';
            r->texture = 0;
            return 1;
        }
        c->current = r;
    } else {
        const GLenum t = decalTarget(type, target);
        glBindTexture(t, c->current->texture);
        if (LgDisplayLevel < 20) targetEnable(t, true);
        // The environment mode belongs to the context and not to the texture, so it is sent again
        // with the mode of this call.
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, envMode(mode));
    }
    // The sign carries the target flag, so diTxtrDisable can tell plain 2D (-2) from
    // LgGLTextureType (2) without the record.
    gDecalState = target ? -type : type;
    QmDispPriVars* pri = QmDispPriVars::get();
    pri->gl.boundTex = static_cast<i32>(c->current->texture);
    pri->gl.texMode = mode;
    if (out) *out = c->current;
    return 0;
}

// A decal that does not exist counts as deleted and returns 0; only a missing context returns 1.
i32 diTxtrDecalDel(i32 type, i32 target, float opacity, const u8* tc, const char* name) {
    if (!gCurrent) return 1;
    TxtrCtx* c = gCurrent;
    DimageRec* r = diTxtrDecalFind(type, target, opacity, tc, name);
    if (!r) return 0;
    const i32 k = static_cast<i32>(r - c->decals);
    dropTexture(c, r->texture);
    r->texture = 0;
    // Closes the gap and keeps the order. With 5 decals and k = 1, three records move down; the
    // slot left at the end is then cleared, as it still repeats the last record and its texture
    // name.
    std::memmove(c->decals + k, c->decals + k + 1, sizeof(DimageRec) * size_t(c->count - k - 1));
    --c->count;
    std::memset(&c->decals[c->count], 0, sizeof(DimageRec));
    c->current = follow(c->current, c, k);
    DimageRec*& host = QmDispPriVars::get()->gl.decal;
    host = follow(host, c, k);
    return 0;
}

i32 diTxtrDecalExist(i32 type, i32 target, float opacity, const u8* tc, const char* name) {
    return diTxtrDecalFind(type, target, opacity, tc, name) ? 1 : 0;
}

i32 diTxtrImageSize(i32 type, i32 target, float opacity, const u8* tc, const char* name, i32* width, i32* height) {
    const DimageRec* r = diTxtrDecalFind(type, target, opacity, tc, name);
    if (!r) return 1;
    if (width) *width = r->width;
    if (height) *height = r->height;
    return 0;
}

// Turns the echo decal into an ordinary one by handing over its texture without a new upload. When
// an equal decal exists or memory runs out, the echo keeps its texture. The reference e survives
// the growth of the array, as the echo record lies outside it.
void diTxtrDecalEchoEnd(i32 commit) {
    if (!commit || !gCurrent) return;
    TxtrCtx* c = gCurrent;
    DimageRec& e = c->echo;
    const i32 type = e.kind == 2 ? 1 : 2;
    if (diTxtrDecalFind(type, e.target, e.opacity, e.transFlag ? e.transColor : nullptr, e.name)) return;
    DimageRec* copy = diTxtrDecalAdd();
    if (!copy) return;
    *copy = e;
    // The pixel buffer stays with the echo record, which frees it; a second pointer to it here
    // would outlive that.
    copy->pixels = nullptr;
    copy->capacity = 0;
    copy->loaded = 0;
    if (c->current == &e) c->current = copy;
    // The copy owns the name now. Left here, it would be deleted twice.
    e.texture = 0;
}

// Loads the texture matrix for the current decal, with m applied first and the scaling after it.
// Without a decal, m or the identity is loaded unscaled.
void diTxtrMatSet(i32 flag, const _Dmatrix3* m) {
    glMatrixMode(GL_TEXTURE);
    const DimageRec* d = gCurrent ? gCurrent->current : nullptr;
    double sx = 1, sy = 1;
    bool scale = false;
    if (d) {
        // Only a rectangle texture is addressed in pixels; every other target in 0..1 of
        // the uploaded size.
        const bool rectTarget = d->kind == 3 && !d->target && LgGLTextureType == GL_TEXTURE_RECTANGLE_ARB;
        // Coordinates in 0..1 are stretched to pixels here, unless the caller brings a matrix and
        // sets flag, which is then taken as it is.
        if (rectTarget && gCurrent->notRect == 0) {
            if (!m || !flag) {
                sx = d->width;
                sy = d->height;
                scale = true;
            }
        } else {
            // The image may fill only part of the uploaded texture. A width of 300 in a texture of
            // 512 gives a factor of about 0.586, so coordinate 1 meets the image's edge and not
            // the padding.
            sx = d->texWidth > 0 ? double(d->width) / d->texWidth : 1.0;
            sy = d->texHeight > 0 ? double(d->height) / d->texHeight : 1.0;
            scale = true;
        }
    }
    double g[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    if (m) {
        // GL stores matrices by columns, hence the swapped indices; the fourth row stays 0 0 0 1.
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 4; ++col) g[col * 4 + r] = m->m[r][col];
    }
    if (scale && (m || d)) {
        for (int col = 0; col < 4; ++col) {
            g[col * 4 + 0] *= sx;
            g[col * 4 + 1] *= sy;
        }
    }
    glLoadMatrixd(g);
    glMatrixMode(GL_MODELVIEW);
}

int diTxtrCtxCount() {
    int n = 0;
    for (TxtrCtx* c = gHead; c; c = c->next) ++n;
    return n;
}

bool diTxtrCtxHas(u32 id) {
    for (TxtrCtx* c = gHead; c; c = c->next)
        if (c->id == id) return true;
    return false;
}

int diTxtrDecalCount() { return gCurrent ? gCurrent->count : 0; }
// The pointer holds only until a decal is added or deleted, since both can move the array.
DimageRec* diTxtrDecalAt(int i) { return gCurrent && i >= 0 && i < gCurrent->count ? &gCurrent->decals[i] : nullptr; }
DimageRec* diTxtrDecalCurrent() { return gCurrent ? gCurrent->current : nullptr; }
DimageRec* diTxtrDecalEcho() { return gCurrent ? &gCurrent->echo : nullptr; }
i32 diTxtrContourTex() { return gCurrent ? gCurrent->contourTex : -1; }
int diTxtrContourBuilds() { return gContourBuilds; }
int diTxtrContourUploads() { return gContourUploads; }
