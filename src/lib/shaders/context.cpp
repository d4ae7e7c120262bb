// Handles of the host's GL contexts, their sharing groups and the groups' resources.
#include "PkDi/Context.h"

#include <algorithm>

#include "PkDi/BufferManager.h"
#include "PkDi/VertexBuffer.h"

namespace PkDi {

namespace {
// Ids 0 to 13 hold the shared user-interface meshes (handles -1 to -14).
constexpr int kPresetIds = 14;
}  // namespace

// Ids 0 to 13 exist from the start with null objects, so getObject answers null for them just as
// for an unknown id.
Resource::Resource() : bufMan_(new BufferManager) {
    for (int id = 0; id < kPresetIds; ++id) objects_[id] = nullptr;
}

Resource::~Resource() {
    for (auto& kv : objects_) {   // ascending id order
        delete kv.second;
        kv.second = nullptr;
    }
    // Deleted last, so the buffer manager still exists while the objects' destructors run.
    delete bufMan_;
}

VertexBuffer* Resource::getObject(int id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second;
}

// The resource takes ownership of obj. A different object in the slot is deleted, while setting
// the same one again keeps it.
void Resource::setObject(int id, VertexBuffer* obj) {
    VertexBuffer*& slot = objects_[id];
    if (slot != obj) delete slot;
    slot = obj;
}

Context* Context::gsCurrentContext = nullptr;

ContextGroup* Context::found() {
    ContextGroup* g = new ContextGroup;
    g->resource = new Resource;
    return g;
}

// Keeps count equal to the number of handles; a context already in the group is not added twice.
void Context::join(ContextGroup* g, Context* c) {
    if (std::find(g->handles.begin(), g->handles.end(), c) != g->handles.end()) return;
    g->handles.push_back(c);
    ++g->count;
    c->group_ = g;
}

// Without share the context founds its own group. A share that has no group yet is drawn into a
// new one, together with this context.
Context::Context(Context* share) {
    if (!share) {
        join(found(), this);
    } else if (share->group_) {
        join(share->group_, this);
    } else {
        ContextGroup* g = found();
        join(g, this);
        join(g, share);
    }
}

// The last context to leave deletes the group and its resource: of two, the first lowers count to
// 1, the second to 0. Clearing the current context first avoids a dangling pointer.
Context::~Context() {
    if (gsCurrentContext == this) gsCurrentContext = nullptr;
    ContextGroup* g = group_;
    if (!g) return;
    auto it = std::find(g->handles.begin(), g->handles.end(), this);
    if (it != g->handles.end()) {
        g->handles.erase(it);
        --g->count;
    }
    if (g->count == 0) {
        delete g->resource;
        delete g;
    }
}

bool Context::isSharing() const { return group_ && group_->count > 1; }

void Context::makeCurrent() { gsCurrentContext = this; }

Resource* Context::resource() const { return group_ ? group_->resource : nullptr; }

const Context* Context::currentContext() { return gsCurrentContext; }

}  // namespace PkDi
