// The colour-pick layer manager: owns (or shares) one layer set.
#include "disp/LayerManager.h"

#include "RT/render_targets.h"

// Managers made equal by assignment share one set; the count keeps it alive until the last
// of them lets go, so it is released exactly once.
struct LayerManager::Shared {
    QM::OSR::RTLayers layers;
    i32 holders;
    Shared(i32 count, i32 w, i32 h) : layers(w, h, count), holders(1) {}
};

LayerManager::LayerManager() = default;

LayerManager::~LayerManager() { Uninitialize(); }

LayerManager& LayerManager::operator=(const LayerManager& other) {
    if (this == &other || set == other.set) return *this;
    Uninitialize();
    set = other.set;
    if (set) ++set->holders;
    return *this;
}

i32 LayerManager::Initialize(i32 count, i32 width, i32 height) {
    Uninitialize();
    set = new Shared(count, width, height);
    return set ? 1 : 0;
}

i32 LayerManager::Uninitialize() {
    if (set && --set->holders == 0) delete set;
    set = nullptr;
    return 0;
}

i32 LayerManager::AttachLayer(i32 i) { return set ? set->layers.attach(i) : 0; }

i32 LayerManager::DetachLayer() {
    if (!set) return 0;
    set->layers.endRender();
    return 1;
}

i32 LayerManager::GetPixels(i32 i, unsigned char** out) {
    if (!set) return 0;
    set->layers.pixels(i, out);
    return 1;
}

i32 LayerManager::getLayerCount() const { return set ? set->layers.count() : 0; }
i32 LayerManager::getLayerHeight() const { return set ? set->layers.layerHeight() : 0; }
i32 LayerManager::getLayerWidth() const { return set ? set->layers.layerWidth() : 0; }
