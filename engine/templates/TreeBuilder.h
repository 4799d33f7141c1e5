#pragma once
// Builds scene objects from object trees in one construction batch: every object is made and placed,
// every component constructed, then every field read (so references between objects of the trees
// resolve to the new objects), and only when the batch closes do the components wake and enable,
// in execution order, on objects active in the hierarchy. When anything fails, every object made so
// far is destroyed before the error goes on: nothing half-built is left.
// Built out of scene, the objects belong to no scene and never become active in the hierarchy, so
// nothing of them ever wakes (a template's prototype).

#include "engine/templates/ObjectTree.h"

#include <functional>
#include <vector>

namespace engine {

class SceneObject;

class TreeBuilder {
public:
    // Called for each new root once its own transform values are set, before its children and
    // components exist: it puts the root where it belongs (a parent, a scene, a placement).
    using PlaceRoot = std::function<void(SceneObject& root, std::size_t index)>;

    static std::vector<SceneObject*> Build(const ObjectTreeData& trees, const PlaceRoot& place,
                                           bool outOfScene = false);
};

} // namespace engine
