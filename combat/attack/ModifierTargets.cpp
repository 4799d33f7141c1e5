/*
 * Looks for the unit on the collider's own object only, without searching parents or children, and
 * passes on whatever controller that unit has.
 */
#include "combat/attack/ModifierTargets.h"

#include "combat/units/DamagableUnit.h"
#include "combat/units/EffectsController.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace quarnis {

EffectsController* TargetEffects(engine::Collider2D* collider) {
    if (collider == nullptr) return nullptr;
    auto* unit = collider->GetSceneObject()->GetComponent<DamagableUnit>();
    return unit != nullptr ? unit->EffectsController() : nullptr;
}

} // namespace quarnis
