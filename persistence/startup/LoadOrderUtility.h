#pragma once
// Which components of an object the staged loader runs.

#include <vector>

namespace engine {
class SceneObject;
}

namespace quarnis {

class IHasLoadingRoutine;

class LoadOrderUtility {
public:
    // The loadable components of the object itself in component order, then those of each direct
    // child in child order; grandchildren are not searched.
    static std::vector<IHasLoadingRoutine*> GetLoadableBehaviours(const engine::SceneObject* object);
};

} // namespace quarnis
