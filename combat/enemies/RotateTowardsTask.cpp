/*
 * Facing computes a rotation towards a point and TurnTowards applies one bounded step of it, so a
 * derived task only supplies the goal and the step.
 */
#include "combat/enemies/RotateTowardsTask.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace quarnis {

using platform::behaviour::TaskStatus;

engine::Quaternion RotateTowardsTask::Facing(engine::Vector3 point) const {
    engine::Vector3 d = point - GetTransform()->Position();
    if (onlyY.Value()) d.y = 0.0f;
    // Passing x first measures the angle from +y, and the minus sign matches the direction of a z
    // turn: d = (1, 0) gives -90, which brings local +y onto +x.
    if (usePhysics2D) return engine::Quaternion::Euler(0.0f, 0.0f, -std::atan2(d.x, d.y) * engine::Mathf::Rad2Deg);
    return engine::Quaternion::LookRotation(d, engine::Vector3::Up());
}

TaskStatus RotateTowardsTask::TurnTowards(engine::Quaternion wanted, float step) {
    engine::Transform* own = GetTransform();
    const engine::Quaternion current = own->Rotation();
    // Tested before turning, so the update whose step lands on the goal still returns Running and
    // the next one succeeds.
    if (engine::Quaternion::Angle(current, wanted) < rotationEpsilon.Value()) return TaskStatus::Success;
    own->SetRotation(engine::Quaternion::RotateTowards(current, wanted, step));
    return TaskStatus::Running;
}

} // namespace quarnis
