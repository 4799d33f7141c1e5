/*
 * Gathers the loadable components of an object and its direct children into one flat list.
 */
#include "persistence/startup/LoadOrderUtility.h"

#include "persistence/loading/IHasLoadingRoutine.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace quarnis {

std::vector<IHasLoadingRoutine*> LoadOrderUtility::GetLoadableBehaviours(const engine::SceneObject* object) {
    std::vector<IHasLoadingRoutine*> loadables;
    // Null gives an empty list, so a caller can iterate without a check.
    if (object == nullptr) return loadables;
    loadables = object->GetComponents<IHasLoadingRoutine>();
    const engine::Transform* transform = object->GetTransform();
    // With two loadables on the object and one on its first child, the child's gets index 2.
    for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
        for (IHasLoadingRoutine* loadable :
             transform->GetChild(i)->GetSceneObject()->GetComponents<IHasLoadingRoutine>())
            loadables.push_back(loadable);
    }
    return loadables;
}

} // namespace quarnis
