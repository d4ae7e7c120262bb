// The retained scene: a tree of transforms, wire attributes, lines and triangle sets under one
// root, drawn by every frame after the host's scene callback.
#pragma once
#include <cstddef>
#include <vector>

#include "disp/api.h"
#include "disp/records.h"
#include "disp/types.h"

namespace PkDi {

class FaceVBO;
struct TriSetCopy;

class DISP_API SceneNode {
public:
    SceneNode() = default;
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    // Each takes the manager's render context; the base ones do nothing.
    virtual bool preRender(void* context);
    virtual bool render(void* context);
    virtual bool postRender(void* context);
    // Nodes are deleted through base pointers by the manager.
    virtual ~SceneNode();

    SceneNode* parent = nullptr;
    std::vector<SceneNode*> children;   // in insertion order, not owned here
    int id = -1;                        // 1-based slot of the manager's table; -1 until added
    int cursor = -1;                    // traversal position among the children
};

// Pushes its matrix for its whole subtree.
class DISP_API Transform : public SceneNode {
public:
    explicit Transform(const _Dmatrix3& m) : m_(m) {}
    bool preRender(void* context) override;
    bool postRender(void* context) override;

private:
    _Dmatrix3 m_;
    bool pushed_ = false;   // the push was taken: only then is there anything to pop
};

class DISP_API WireAt : public SceneNode {
public:
    explicit WireAt(const DwireAt& at) : at_(at) {}
    bool render(void* context) override;

private:
    DwireAt at_;
};

class DISP_API Line : public SceneNode {
public:
    explicit Line(const Dline3Rec& rec) : rec_(rec) {}
    bool render(void* context) override;

private:
    Dline3Rec rec_;
};

// Owns a face buffer built from the caller's face record (its runs of strips and fans, in
// single or double precision). While buffers are off (GL levels below 21) it keeps a copy of
// the record instead and draws it through the entity table.
class DISP_API TriSet : public SceneNode {
public:
    explicit TriSet(const DtriSet* rec);
    ~TriSet() override;
    bool render(void* context) override;
    const FaceVBO* buffer() const { return vbo_; }

private:
    FaceVBO* vbo_ = nullptr;
    TriSetCopy* copy_ = nullptr;
};

class DISP_API SceneManager {
public:
    // Creates the root node (id 1).
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Adds node as the last child of parent (null: the root); returns its id. Takes ownership.
    int add(SceneNode* parent, SceneNode* node);
    // The node of an id; null below 1 or beyond the table (or for a freed slot).
    SceneNode* node(int id) const;
    SceneNode* root() const { return nodes_.front(); }
    // Deletes n and its subtree (the root is emptied, never deleted).
    void remove(SceneNode* n);
    // Renders the subtree of n depth first: preRender on entry, the subtree, render, postRender.
    void render(SceneNode* n);
    size_t tableSize() const { return nodes_.size(); }

private:
    void release(SceneNode* n);

    std::vector<SceneNode*> nodes_;
    std::vector<int> freeIds_;
    char* context_;   // the render context: nonzero once a render has reported a full matrix stack
};

}  // namespace PkDi
