#include "disp/LayerManager.h"

LayerManager::LayerManager() = default;
LayerManager::~LayerManager() = default;
void LayerManager::release() {}
