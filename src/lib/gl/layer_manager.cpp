#include "disp/LayerManager.h"

// Not built yet: the layer set; the manager holds none, so releasing it frees nothing.
LayerManager::LayerManager() = default;
LayerManager::~LayerManager() = default;
void LayerManager::release() {}
