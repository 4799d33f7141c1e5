/*
 * Optionally turns the object at random, then gives its Unit a start delay and announces the
 * spawn; an object without a Unit only gets the turn.
 */
#include "combat/enemies/SpawnedUnitStart.h"

#include "combat/units/Unit.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace quarnis {

void SpawnedUnitStart::Apply(engine::SceneObject& object, bool randomRotation, float tilt) {
    engine::Transform* tr = object.GetTransform();
    if (randomRotation) {
        const engine::Quaternion back = engine::Quaternion::AngleAxis(tilt, tr->Right());
        const engine::Quaternion turn =
            engine::Quaternion::AngleAxis(engine::Random::Range(0.0f, 360.0f), engine::Vector3::Forward());
        // The right axis was read before this write, so the tilt uses the object's former
        // orientation; the product applies the turn first, then the tilt.
        tr->SetRotation(back * turn);
    }
    if (Unit* unit = object.GetComponent<Unit>()) {
        unit->SetBaseStartDelay(unit->BaseAnimationLength(SpawnClip));
        unit->UnitSpawned();
    }
}

} // namespace quarnis
