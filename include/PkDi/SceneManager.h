// The retained scene: a tree of nodes under one root.
#pragma once
#include <vector>

#include "disp/api.h"

namespace PkDi {

class DISP_API SceneNode {
public:
    SceneNode* parent = nullptr;
    std::vector<SceneNode*> children;
    int id = -1;
    int cursor = -1;
};

class DISP_API SceneManager {
public:
    // Creates the root node (id 1).
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The node of an id; null below 1 or beyond the table.
    SceneNode* node(int id) const;
    SceneNode* root() const { return nodes_.front(); }

private:
    std::vector<SceneNode*> nodes_;
    std::vector<int> freeIds_;
};

}  // namespace PkDi
