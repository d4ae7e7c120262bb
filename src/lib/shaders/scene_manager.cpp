// The retained scene's node table.
#include "PkDi/SceneManager.h"

namespace PkDi {

SceneManager::SceneManager() {
    SceneNode* root = new SceneNode;
    root->id = 1;
    nodes_.push_back(root);
}

SceneManager::~SceneManager() {
    for (SceneNode* n : nodes_) delete n;
}

SceneNode* SceneManager::node(int id) const {
    if (id < 1 || id > static_cast<int>(nodes_.size())) return nullptr;
    return nodes_[id - 1];
}

}  // namespace PkDi
