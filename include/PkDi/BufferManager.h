// A registry of vertex buffers keyed by a name and an id; it owns what it holds.
#pragma once
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "PkDi/VertexBuffer.h"
#include "disp/api.h"

namespace PkDi {

class DISP_API BufferManager {
public:
    BufferManager();
    ~BufferManager();
    BufferManager(const BufferManager&) = delete;
    BufferManager& operator=(const BufferManager&) = delete;

    // Deletes every buffer of every name and empties the registry.
    void clear();
    // Number of buffers held.
    size_t size() const;

protected:
    typedef std::unordered_map<int, std::list<VertexBuffer*>> Group;
    std::unordered_map<std::string, int> names_;
    std::vector<Group> groups_;
};

}  // namespace PkDi
