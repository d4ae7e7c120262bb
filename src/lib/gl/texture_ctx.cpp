// Texture contexts: a list of records keyed by an id, one of them current.
#include "disp/texture.h"
#include "gl/texture_ctx.h"

#include <new>

namespace {
struct TxtrCtx {
    u32 id;
    TxtrCtx* next;
    i32 contourTex;   // GL name of the contour-band texture, -1 none
    i32 decalCount;
};

TxtrCtx* gHead = nullptr;
TxtrCtx* gCurrent = nullptr;
}  // namespace

i32 diTxtrCtxNew(u32 id) {
    TxtrCtx* c = new (std::nothrow) TxtrCtx{id, gHead, -1, 0};
    if (!c) return 1;
    gHead = c;
    return 0;
}

i32 diTxtrCtxSet(u32 id, i32 create) {
    for (TxtrCtx* c = gHead; c; c = c->next)
        if (c->id == id) {
            gCurrent = c;
            return 0;
        }
    if (!create || diTxtrCtxNew(id) != 0) return 1;
    gCurrent = gHead;
    return 0;
}

i32 diTxtrCtxDel(u32 id) {
    for (TxtrCtx** link = &gHead; *link; link = &(*link)->next) {
        TxtrCtx* c = *link;
        if (c->id != id) continue;
        *link = c->next;
        if (gCurrent == c) gCurrent = nullptr;
        delete c;
        return 0;
    }
    return 0;
}

i32 diTxtrCtxDelAll(i32 free) {
    for (TxtrCtx* c = gHead; c; c = c->next) {
        c->contourTex = -1;
        c->decalCount = 0;
    }
    if (free) {
        while (gHead) {
            TxtrCtx* n = gHead->next;
            delete gHead;
            gHead = n;
        }
        gCurrent = nullptr;
    }
    return 0;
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

// Not built yet: decal textures and contour bands; no texturing is ever switched on.
void diTxtrDisable() {}

// Not built yet: the contour texture of the texture context
i32 diTxtrContourEnable() { return 1; }

// Not built yet: decal textures; every request fails until images can be loaded as decals.
i32 diTxtrDecalEnable(i32, i32, i32, i32, float, const _Dcolor*, const char*, DtxtrDecal** decal) {
    if (decal) *decal = nullptr;
    return 1;
}
