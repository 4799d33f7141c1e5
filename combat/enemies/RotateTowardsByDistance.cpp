/*
 * Chooses the wanted rotation and the step for the shared turn. While the target resolves, both
 * follow its position on each update; otherwise targetRotation is used.
 */
#include "combat/enemies/RotateTowardsByDistance.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace quarnis {

using platform::behaviour::TaskStatus;

float RotateTowardsByDistance::Step(float distance) const {
    const engine::Vector2 steps = MinMaxLookRotation.Value();
    const engine::Vector2 range = MinMaxDistance.Value();
    // With distances (2, 10) and steps (1, 5), a target 6 away is halfway along the range, so the
    // step is 3.
    return engine::Mathf::Lerp(steps.x, steps.y, engine::Mathf::InverseLerp(range.x, range.y, distance));
}

TaskStatus RotateTowardsByDistance::OnUpdate() {
    engine::SceneObject* object = target.Value().Get();
    if (!object) return TurnTowards(engine::Quaternion::Euler(targetRotation.Value()), Step(0.0f));
    const engine::Vector3 at = object->GetTransform()->Position();
    return TurnTowards(Facing(at), Step((at - GetTransform()->Position()).Magnitude()));
}

} // namespace quarnis
