#pragma once
// Builds scene objects from object trees in one construction batch: every object is made and placed,
// every component constructed, then every field read (so references between objects of the trees
// resolve to the new objects), and only when the batch closes do the components wake and enable,
// in execution order, on objects active in the hierarchy. When anything fails, every object made so
// far is destroyed before the error goes on: nothing half-built is left.
// Built out of scene, the objects belong to no scene and never become active in the hierarchy, so
// nothing of them ever wakes (a template's prototype).

#include "engine/templates/ObjectTree.h"

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;

class TreeBuilder {
public:
    // Called for each new root once its own transform values are set, before its children and
    // components exist: it puts the root where it belongs (a parent, a scene, a placement).
    using PlaceRoot = std::function<void(SceneObject& root, std::size_t index)>;

    // What a build takes apart from the objects and their fields, worked out once for trees built
    // many times (a template's copies): each component's type name for errors, and each object's
    // place in build order by its path, so a reference finds its object without a table per build.
    class Plan {
    public:
        explicit Plan(const ObjectTreeData& trees);

    private:
        friend class TreeBuilder;
        void Add(const TemplateNode& node);
        std::vector<std::string> _typeNames; // by component, in build order
        std::unordered_map<std::string, std::size_t> _objects;
    };

    // `plan`, when given, was made from these trees.
    static std::vector<SceneObject*> Build(const ObjectTreeData& trees, const PlaceRoot& place, bool outOfScene = false,
                                           const Plan* plan = nullptr);
};

} // namespace engine
