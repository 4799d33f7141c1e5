#pragma once
// The data of a live object tree, as a template would hold it: every registered field of every
// component, references inside the tree as paths, references outside it to the same live targets.

#include "engine/templates/ObjectTree.h"

namespace engine {

class SceneObject;

class TreeSnapshot {
public:
    // Throws std::invalid_argument when a component's type is not registered for data.
    static ObjectTreeData Of(const SceneObject& root);
};

} // namespace engine
