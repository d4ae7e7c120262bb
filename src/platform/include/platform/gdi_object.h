// GDI objects of this layer, for the parts of it that make objects of their own (fonts,
// bitmaps ...): derive from PfGdiObject and hand the object over with PfGdiAdopt.
#pragma once

#include "platform/types.h"

enum PfGdiKind : int {
    kPfGdiPen = 1,
    kPfGdiBrush = 2,
    kPfGdiPalette = 5,
    kPfGdiFont = 6,
    kPfGdiBitmap = 7,
};

struct PfGdiObject {
    explicit PfGdiObject(PfGdiKind k) : kind(k) {}
    virtual ~PfGdiObject() = default;
    PfGdiKind kind;
    int stockIndex = -1;  // the GetStockObject index of a stock object
};

// Takes ownership of obj (made with new); DeleteObject deletes it. Returns its handle.
HGDIOBJ PfGdiAdopt(PfGdiObject* obj);
// The live object behind a handle, null for a bad one.
PfGdiObject* PfGdiGet(HGDIOBJ obj);
// The object of a kind selected into a device context, null when none or a bad context.
HGDIOBJ PfGdiSelected(HDC hdc, PfGdiKind kind);
