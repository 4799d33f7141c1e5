#pragma once
// What a scene file holds: its root object trees in order ("assets/scenes/<name>.json").

#include "engine/templates/ObjectTree.h"

namespace engine {

class SceneContent : public ObjectTree {
public:
    explicit SceneContent(ObjectTreeData data) : ObjectTree(std::move(data)) {}
};

} // namespace engine
