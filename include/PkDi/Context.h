// Handles of the host's GL rendering contexts. Handles whose contexts share objects form
// a sharing group, and each group owns one resource: a table of retained objects and a
// vertex-buffer registry.
#pragma once
#include <list>
#include <map>

#include "disp/api.h"

namespace PkDi {

class VertexBuffer;
class BufferManager;
class Context;

class DISP_API Resource {
public:
    Resource();
    ~Resource();
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    // The object under id, null when absent or empty.
    VertexBuffer* getObject(int id) const;
    // Stores obj under id (null allowed), deleting what was stored there.
    void setObject(int id, VertexBuffer* obj);
    bool hasId(int id) const { return objects_.count(id) != 0; }
    BufferManager* bufMan() const { return bufMan_; }

private:
    std::map<int, VertexBuffer*> objects_;
    BufferManager* bufMan_;
};

// The shared record of a sharing group; made and destroyed by its handles.
struct ContextGroup {
    std::list<Context*> handles;
    unsigned count = 0;
    Resource* resource = nullptr;
};

class DISP_API Context {
public:
    // With a null share a new group is founded; otherwise this handle joins share's group.
    explicit Context(Context* share = nullptr);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    bool isSharing() const;
    // Records this handle as the current one; the host makes its GL context current itself.
    void makeCurrent();
    Resource* resource() const;
    static const Context* currentContext();

private:
    static ContextGroup* found();
    static void join(ContextGroup* g, Context* c);

    ContextGroup* group_ = nullptr;
    static Context* gsCurrentContext;
};

}  // namespace PkDi
