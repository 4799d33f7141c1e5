/*
 * Finds the collider for casts by looking it up on the relay's own object at each call.
 */
#include "combat/units/Collider2DEvents.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace quarnis {

engine::Collider2D* Collider2DEvents::CastingCollider2D() const {
    return GetSceneObject()->GetComponent<engine::Collider2D>();
}

} // namespace quarnis
