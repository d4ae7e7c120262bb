// The registry of vertex buffers; it owns what it holds.
#include "PkDi/BufferManager.h"

namespace PkDi {

BufferManager::BufferManager() : names_(8) {}

BufferManager::~BufferManager() { clear(); }

void BufferManager::clear() {
    for (Group& g : groups_)
        for (auto& kv : g)
            for (VertexBuffer* vb : kv.second) delete vb;
    groups_.clear();
    names_.clear();
}

size_t BufferManager::size() const {
    size_t n = 0;
    for (const Group& g : groups_)
        for (const auto& kv : g) n += kv.second.size();
    return n;
}

}  // namespace PkDi
