// The retained scene's node table, its traversal and the exported calls that build it.
#include "PkDi/SceneManager.h"

#include <algorithm>
#include <cstdlib>

#include "PkDi/FaceVBO.h"
#include "PkDi/Module.h"
#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "disp/matstack.h"
#include "disp/scene.h"
#include "disp/shaders.h"

namespace PkDi {

bool SceneNode::preRender(void*) { return true; }
bool SceneNode::render(void*) { return true; }
bool SceneNode::postRender(void*) { return true; }
SceneNode::~SceneNode() = default;

bool Transform::preRender(void* context) {
    // The render context notes that this render found the stack full: the push that found it
    // reported it, the later ones onto a full stack are left out without a report each.
    auto* fullReported = static_cast<char*>(context);
    if (fullReported && *fullReported && QmDispPubVars::get()->mat.depth >= kMatStackMax) {
        pushed_ = false;
        return true;
    }
    // A refused push (stack full) must not be answered by a pop of the host's matrix.
    pushed_ = diMatPush(&m_) == 0;
    if (!pushed_ && fullReported) *fullReported = 1;
    return true;
}

bool Transform::postRender(void*) {
    if (pushed_) diMatPop();
    pushed_ = false;
    return true;
}

bool WireAt::render(void*) {
    auto* f = QmDispPubVars::get()->dev.dev.devSetAttrib;
    if (f) f(&at_);
    return true;
}

bool Line::render(void*) {
    reinterpret_cast<u8*>(&rec_)[0] = 1;
    auto* f = QmDispPubVars::get()->dev.ent.entLine3;
    if (f) f(0, &rec_);
    return true;
}

// The face record as a buffer keeps it: positions, normals, runs, texture coordinates and
// curvatures, without per-vertex colours.
struct TriSetCopy {
    explicit TriSetCopy(const DtriSet* r) : rec(*r) {
        const size_t n = r->vertCount > 0 ? static_cast<size_t>(r->vertCount) : 0;
        const size_t width = r->kind == 1 ? sizeof(float) : sizeof(double);
        auto take = [](std::vector<unsigned char>& to, const void* from, size_t bytes) -> const void* {
            if (!from || bytes == 0) return nullptr;
            const auto* p = static_cast<const unsigned char*>(from);
            to.assign(p, p + bytes);
            return to.data();
        };
        rec.verts = take(verts, r->verts, 3 * n * width);
        rec.normals = take(normals, r->normals, 3 * n * width);
        rec.colors = nullptr;
        const size_t texFloats = static_cast<size_t>(r->texKind < 0 ? -r->texKind : r->texKind);
        rec.texCoords = static_cast<const float*>(take(tex, r->texCoords, texFloats * n * sizeof(float)));
        rec.curvatures = static_cast<const float*>(take(curv, r->curvatures, 2 * n * sizeof(float)));
        // Each run is its header and |header| indices.
        const auto* in = reinterpret_cast<const i32*>(r->index);
        size_t at = 0;
        for (i32 k = 0; in && k < r->count; ++k) at += 1 + static_cast<size_t>(std::abs(in[at]));
        rec.index = static_cast<const u32*>(take(runs, in, at * sizeof(i32)));
        if (!rec.index) rec.count = 0;
    }
    DtriSet rec;
    std::vector<unsigned char> verts, normals, tex, curv, runs;
};

// No GL object is made while buffers are off. The buffer takes single or double precision
// records alike (its builder converts doubles).
TriSet::TriSet(const DtriSet* rec) {
    if (LgVBODisp) vbo_ = new FaceVBO(0, rec);
    else copy_ = new TriSetCopy(rec);
}
TriSet::~TriSet() {
    delete vbo_;
    delete copy_;
}
bool TriSet::render(void*) {
    if (vbo_) return vbo_->draw() == 1;
    auto* f = QmDispPubVars::get()->dev.ent.entTriStrip3;
    if (f && copy_->rec.vertCount >= 3) f(0, 0, &copy_->rec);
    return true;
}

SceneManager::SceneManager() : context_(new char(0)) {
    SceneNode* root = new SceneNode;
    root->id = 1;
    nodes_.push_back(root);
}

SceneManager::~SceneManager() {
    for (SceneNode* n : nodes_) delete n;
    delete context_;
}

int SceneManager::add(SceneNode* parent, SceneNode* node) {
    if (!parent) parent = root();
    parent->children.push_back(node);
    node->parent = parent;
    if (freeIds_.empty()) {
        nodes_.push_back(node);
        node->id = static_cast<int>(nodes_.size());
    } else {
        const int s = freeIds_.back();
        freeIds_.pop_back();
        nodes_[s] = node;
        node->id = s + 1;
    }
    return node->id;
}

SceneNode* SceneManager::node(int id) const {
    if (id < 1 || id > static_cast<int>(nodes_.size())) return nullptr;
    return nodes_[id - 1];
}

// Children first, in child order, then the node; the most recently freed id is reused first,
// so n's own id is pushed last. An explicit stack: a chain of any depth is released without
// recursion.
void SceneManager::release(SceneNode* n) {
    struct Visit {
        SceneNode* node;
        size_t next;   // the child to visit next
    };
    std::vector<Visit> stack{{n, 0}};
    while (!stack.empty()) {
        Visit& v = stack.back();
        if (v.next < v.node->children.size()) {
            SceneNode* c = v.node->children[v.next++];
            stack.push_back({c, 0});   // v is not used after this
            continue;
        }
        SceneNode* done = v.node;
        stack.pop_back();
        done->children.clear();
        if (done == root()) continue;
        nodes_[done->id - 1] = nullptr;
        freeIds_.push_back(done->id - 1);
        delete done;
    }
}

void SceneManager::remove(SceneNode* n) {
    if (!n) return;
    if (n == root()) {
        release(n);
        return;
    }
    // Out of the parent's children before anything is deleted.
    if (SceneNode* p = n->parent) {
        auto it = std::find(p->children.begin(), p->children.end(), n);
        if (it != p->children.end()) p->children.erase(it);
    }
    release(n);
}

void SceneManager::render(SceneNode* start) {
    if (!start) return;
    *context_ = 0;   // a full matrix stack is reported once a render
    std::vector<int> stack;
    stack.push_back(start->id);
    start->cursor = -1;
    start->preRender(context_);
    SceneNode* cur = start;
    while (!cur->children.empty()) {
        cur->cursor = 0;
        cur = cur->children.front();
        cur->cursor = -1;
        stack.push_back(cur->id);
        cur->preRender(context_);
    }
    while (!stack.empty()) {
        SceneNode* n = node(stack.back());
        const size_t next = static_cast<size_t>(n->cursor + 1);
        if (next < n->children.size()) {
            SceneNode* c = n->children[next];
            c->cursor = -1;
            stack.push_back(c->id);
            c->preRender(context_);
            ++n->cursor;
        } else {
            n->render(context_);
            n->postRender(context_);
            stack.pop_back();
        }
    }
}

}  // namespace PkDi

namespace {
PkDi::SceneManager* scene() { return PkDi::Module::started() ? &PkDi::Module::sceneMan() : nullptr; }
int addNode(int parent, PkDi::SceneNode* n) {
    PkDi::SceneManager* s = scene();
    if (!s) {
        delete n;
        return 0;
    }
    return s->add(s->node(parent), n);
}
}  // namespace

int diAddTransform(int parent, const _Dmatrix3* m) { return m ? addNode(parent, new PkDi::Transform(*m)) : 0; }
int diAddWireAt(int parent, const DwireAt* at) { return at ? addNode(parent, new PkDi::WireAt(*at)) : 0; }
int diAddLine3(int parent, const void* line) {
    return line ? addNode(parent, new PkDi::Line(*static_cast<const Dline3Rec*>(line))) : 0;
}
int diAddTriSet(int parent, const void* faceRecord) {
    return faceRecord ? addNode(parent, new PkDi::TriSet(static_cast<const DtriSet*>(faceRecord))) : 0;
}

int diRemoveNode(int id) {
    PkDi::SceneManager* s = scene();
    if (!s) return 1;
    if (id == 0 || id == 1) s->remove(s->root());
    else s->remove(s->node(id));   // an id naming no node removes nothing
    return 1;
}

i32 diRenderNode(i32 id) {
    PkDi::SceneManager* s = scene();
    if (!s) return 1;
    s->render(id == 0 ? s->root() : s->node(id));
    return 1;
}
