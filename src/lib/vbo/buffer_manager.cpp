// The registry of vertex buffers; it owns what it holds.
#include "PkDi/BufferManager.h"

#include <cstdio>
#include <string>

#include "PkDi/Context.h"
#include "PkDi/Module.h"
#include "PkDi/ModuleLog.h"

namespace PkDi {

namespace {
// Starting bucket count of the name table and of each group.
constexpr size_t kBuckets = 8;

BufferManager::Group freshGroup() {
    BufferManager::Group g(kBuckets);
    g.max_load_factor(1.0f);
    return g;
}

// An error for the journal; before the module has started only the debugger output sees it.
void journalError(const std::string& text) {
    if (Module::started()) {
        Module::log().error("%s", text.c_str());
    } else {
        char buf[ModuleLog::kBufSize];
        debugPrint(buf, "%s", text.c_str());
    }
}

// True means the caller must give up. Only a null name is refused; a string of length 0 passes.
bool refusedName(const char* name, const char* op) {
    if (name) return false;
    journalError(std::string("vbo ") + op + " : the name can not be empty");
    return true;
}
}  // namespace

BufferManager::BufferManager() : names_(kBuckets) { names_.max_load_factor(1.0f); }

BufferManager::~BufferManager() { clear(); }

// The name must not be null, since the lookup makes a std::string of it. The pointer returned is
// good only until groups_ next grows.
const BufferManager::Group* BufferManager::groupFor(const char* name) const {
    auto it = names_.find(name);
    return it == names_.end() ? nullptr : &groups_.at(static_cast<size_t>(it->second));
}

int BufferManager::groupOf(const char* name) const {
    if (!name) return -1;
    auto it = names_.find(name);
    return it == names_.end() ? -1 : it->second;
}

// Keeps at most one buffer of each type per name and id. On true the manager owns vb; on false the
// caller still does and must delete it.
bool BufferManager::insert(const char* name, int id, VertexBuffer* vb) {
    if (refusedName(name, "insert")) return false;
    if (!Context::currentContext()) {
        journalError("vbo insert : current context is null");
        return false;
    }
    auto it = names_.find(name);
    if (it == names_.end()) {
        Group g = freshGroup();
        g[id].push_back(vb);
        groups_.push_back(std::move(g));
        // The table stores the group's position, not its address, so it stays right when groups_
        // reallocates. Single groups are never removed, which keeps the positions valid.
        names_.emplace(name, static_cast<int>(groups_.size() - 1));
        return true;
    }
    // For a new id the lookup makes an empty list, and vb is then appended at the end.
    std::list<VertexBuffer*>& list = groups_.at(static_cast<size_t>(it->second))[id];
    // The reference to the held pointer lets the replacement take the old buffer's place in the
    // list.
    for (VertexBuffer*& held : list) {
        if (held->type() != vb->type()) continue;
        // The same object again stays as it is rather than being deleted under itself.
        if (held != vb) {
            delete held;
            held = vb;
        }
        return true;
    }
    list.push_back(vb);
    return true;
}

// Undefine removes buffers of every type. An unknown name or id counts as done and gives true;
// only a null name gives false.
bool BufferManager::erase(const char* name, int id, VertexBuffer::Type type) {
    if (refusedName(name, "erase")) return false;
    auto it = names_.find(name);
    if (it == names_.end()) return true;
    Group& g = groups_.at(static_cast<size_t>(it->second));
    auto entry = g.find(id);
    if (entry == g.end()) return true;
    std::list<VertexBuffer*>& list = entry->second;
    for (auto b = list.begin(); b != list.end();) {
        if (type == VertexBuffer::Undefine || (*b)->type() == type) {
            delete *b;
            b = list.erase(b);
        } else {
            ++b;
        }
    }
    // An id without buffers leaves the group, while the name keeps its group for later inserts.
    if (list.empty()) g.erase(entry);
    return true;
}

// Undefine matches any type and gives the first buffer of the list. The manager keeps ownership,
// so the pointer dies with an erase, a clear or a replacing insert.
VertexBuffer* BufferManager::find(const char* name, int id, VertexBuffer::Type type) const {
    if (refusedName(name, "find")) return nullptr;
    const Group* g = groupFor(name);
    if (!g) return nullptr;
    auto entry = g->find(id);
    if (entry == g->end()) return nullptr;
    for (VertexBuffer* b : entry->second)
        if (type == VertexBuffer::Undefine || b->type() == type) return b;
    return nullptr;
}

// The type is compared exactly here, so Undefine is no wildcard as it is in find. Ids come in no
// particular order.
std::vector<VertexBuffer*> BufferManager::findAll(const char* name, VertexBuffer::Type type) const {
    std::vector<VertexBuffer*> out;
    if (refusedName(name, "findAll")) return out;
    const Group* g = groupFor(name);
    if (!g) return out;
    for (const auto& entry : *g)
        for (VertexBuffer* b : entry.second)
            if (b->type() == type) out.push_back(b);
    return out;
}

void BufferManager::clear(const char* name) {
    if (refusedName(name, "clear")) return;
    auto it = names_.find(name);
    if (it == names_.end()) return;
    Group& g = groups_.at(static_cast<size_t>(it->second));
    for (auto& entry : g)
        for (VertexBuffer* b : entry.second) delete b;
    // A fresh map drops the pointers just deleted. The name stays in names_ with the same
    // position, so a later insert reuses this group.
    g = freshGroup();
}

void BufferManager::clear() {
    // Clearing by name does not change names_, so the loop's iterators stay valid.
    for (const auto& n : names_) clear(n.first.c_str());
    names_ = std::unordered_map<std::string, int>(kBuckets);
    names_.max_load_factor(1.0f);
    // Names and groups go together, or a leftover position would point past the end of groups_.
    std::vector<Group>().swap(groups_);
}

// Counts buffers, not keys: a circle and an arc under one name and id count as 2.
size_t BufferManager::size() const {
    size_t n = 0;
    for (const Group& g : groups_)
        for (const auto& kv : g) n += kv.second.size();
    return n;
}

const char* BufferManager::typeName(VertexBuffer::Type type) {
    // Indexed by the enum's value, so the entries must stay in the order of VertexBuffer::Type.
    static const char* const kNames[] = {"Undefine", "Arc",  "Circle", "Curve", "Cut",    "Edge",      "EdgeSet", "Face",
                                         "Line",     "PartFace", "Pin", "Set",  "ShEdge", "ShEdgeSet", "Stl"};
    const int i = static_cast<int>(type);
    // A value outside the table gives "?" and reads nothing.
    return i >= 0 && i < static_cast<int>(sizeof kNames / sizeof *kNames) ? kNames[i] : "?";
}

void BufferManager::print() const {
    char buf[ModuleLog::kBufSize];
    for (const auto& n : names_) {
        debugPrint(buf, "%s(%d)", n.first.c_str(), n.second);
        for (const auto& entry : groups_.at(static_cast<size_t>(n.second))) {
            std::string line;
            for (VertexBuffer* b : entry.second) {
                char item[64];
                std::snprintf(item, sizeof item, " %p(%s)", static_cast<void*>(b), typeName(b->type()));
                line += item;
            }
            debugPrint(buf, "%8d  %s", entry.first, line.c_str());
        }
    }
}

}  // namespace PkDi
