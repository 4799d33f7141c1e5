/*
 * Delivers a collision start in two passes: it collects the object's handlers as Refs, then looks
 * each one up again and calls it.
 */
#include "engine/physics/Collision.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

void CollisionEvents::RaiseCollisionEnter(SceneObject& object, const Collision& collision) {
    if (!object.ActiveInHierarchy()) return;
    // Taken first: a handler may add or destroy components.
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (dynamic_cast<ICollisionEnterHandler*>(component)) handlers.emplace_back(component);
    }
    for (const Ref<Component>& handler : handlers) {
        Component* live = handler.Get();
        if (!live) continue;
        // Read just before the call, so an earlier handler can still disable this one. A component
        // that is no Behaviour has no such state and is called.
        if (auto* behaviour = dynamic_cast<Behaviour*>(live); behaviour && !behaviour->IsActiveAndEnabled()) continue;
        dynamic_cast<ICollisionEnterHandler*>(live)->OnCollisionEnter(collision);
    }
}

} // namespace engine
