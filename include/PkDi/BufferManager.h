// A registry of vertex buffers keyed by a name (the host's document) and an id (its entity),
// with at most one buffer of each kind under one name and id; it owns what it holds.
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
    // The buffers of one name, by id.
    typedef std::unordered_map<int, std::list<VertexBuffer*>> Group;

    BufferManager();
    ~BufferManager();
    BufferManager(const BufferManager&) = delete;
    BufferManager& operator=(const BufferManager&) = delete;

    // Registers vb under (name, id), replacing the buffer of its kind there. False, and vb
    // stays the caller's, for a null name or while no context is current.
    bool insert(const char* name, int id, VertexBuffer* vb);
    // Deletes the buffers of (name, id) of that kind, all of them for kind 0. False for a null
    // name.
    bool erase(const char* name, int id, VertexBuffer::Type type);
    // The buffer of (name, id) of that kind; for kind 0 the first buffer whatever its kind.
    VertexBuffer* find(const char* name, int id, VertexBuffer::Type type) const;
    // Every buffer of the name whose kind is exactly type.
    std::vector<VertexBuffer*> findAll(const char* name, VertexBuffer::Type type) const;
    // Deletes every buffer of the name; the name keeps its group.
    void clear(const char* name);
    // Deletes every buffer of every name and empties the registry.
    void clear();
    // Number of buffers held.
    size_t size() const;
    // Lists every name, id and buffer on the debugger output.
    void print() const;
    // The name's group index, -1 for an unknown name.
    int groupOf(const char* name) const;

    // The name a kind is printed with.
    static const char* typeName(VertexBuffer::Type type);

protected:
    std::unordered_map<std::string, int> names_;
    std::vector<Group> groups_;

private:
    const Group* groupFor(const char* name) const;
};

}  // namespace PkDi
