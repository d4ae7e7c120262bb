// Off-screen layers of colour-ID picking, one manager in the private display variables of
// every environment.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

namespace QM { namespace OSR { class RTLayers; } }

class DISP_API LayerManager {
public:
    LayerManager();
    // Releases the layer set when this is its last holder.
    ~LayerManager();
    // Shares the other manager's layer set (not copied); the last holder releases it.
    LayerManager& operator=(const LayerManager& other);
    LayerManager(const LayerManager&) = delete;

    // A new set of count RGBA8 layers of width x height; 1 when it exists afterwards.
    i32 Initialize(i32 count, i32 width, i32 height);
    // Lets go of the set; 0.
    i32 Uninitialize();
    // Binds the frame buffer and layer i; 0 without a set or for an index outside.
    i32 AttachLayer(i32 i);
    // Unbinds the frame buffer; 0 without a set, else 1.
    i32 DetachLayer();
    // Layer i as RGBA bytes into *out (width x height x 4 bytes); 0 without a set, else 1.
    i32 GetPixels(i32 i, unsigned char** out);
    i32 getLayerCount() const;
    i32 getLayerHeight() const;
    i32 getLayerWidth() const;

private:
    struct Shared;
    Shared* set = nullptr;   // the layer set with its holder count
};
